#include "content/models/DinoRig.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace content {

namespace DinoBones {
std::string Tail(int index) { return "Tail" + std::to_string(index); }
std::string Leg(bool left, const char* part) { return std::string(left ? "LegL_" : "LegR_") + part; }
std::string Arm(bool left, const char* part) { return std::string(left ? "ArmL_" : "ArmR_") + part; }
std::string Wing(bool left, bool tip) { return std::string(left ? "WingL" : "WingR") + (tip ? "_Tip" : ""); }
} // namespace DinoBones

glm::quat PitchUp(float degrees) { return glm::angleAxis(glm::radians(-degrees), glm::vec3(1, 0, 0)); }
glm::quat YawLeft(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }
glm::quat RollLeftUp(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)); }

int DinoRigLayout::Find(std::string_view name) const {
  for (size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == name) return int(i);
  return -1;
}

const DinoBoneDef* DinoRigLayout::Bone(std::string_view name) const {
  const int i = Find(name);
  return i < 0 ? nullptr : &bones[size_t(i)];
}

namespace {

// The right side is the left mirrored across x = 0: positions flip x, rotations keep their x part.
glm::quat MirrorRotation(glm::quat q) { return glm::quat(q.w, q.x, -q.y, -q.z); }

float Cos(float degrees) { return std::cos(glm::radians(degrees)); }

int Add(DinoRigLayout& rig, std::string name, int parent, glm::vec3 position, glm::quat rotation, float length) {
  rig.bones.push_back({std::move(name), parent, position, rotation, length});
  return int(rig.bones.size() - 1);
}

// A three-part limb hanging from `parent` at `root` (left side), plus its mirror on the right.
// Angles are PitchUp degrees of the upper part (relative to the parent), the lower part and the foot.
void AddLimbPair(DinoRigLayout& rig, bool hind, int parent, glm::vec3 root, glm::quat upperRest, float lower,
                 float foot, float upperLength, float lowerLength, float footLength, float sprawl) {
  for (bool left : {true, false}) {
    auto name = [&](const char* part) { return hind ? DinoBones::Leg(left, part) : DinoBones::Arm(left, part); };
    const float side = left ? 1.0f : -1.0f;
    glm::quat upper = upperRest * RollLeftUp(sprawl);
    glm::quat lowerRot = PitchUp(lower) * RollLeftUp(-sprawl);
    glm::quat footRot = PitchUp(foot);
    if (!left) {
      upper = MirrorRotation(upper);
      lowerRot = MirrorRotation(lowerRot);
      footRot = MirrorRotation(footRot);
    }
    const int u = Add(rig, name("Upper"), parent, {side * root.x, root.y, root.z}, upper, upperLength);
    const int l = Add(rig, name("Lower"), u, {0.0f, -upperLength, 0.0f}, lowerRot, lowerLength);
    if (footLength > 0.0f) Add(rig, name("Foot"), l, {0.0f, -lowerLength, 0.0f}, footRot, footLength);
  }
}

} // namespace

DinoRigLayout MakeDinoRigLayout(const DinoSpeciesDef& s) {
  DinoRigLayout rig;
  const float hw = 0.5f * s.bodyWidth, hh = 0.5f * s.bodyHeight;
  const float L = s.legLength;
  rig.groundOffset = s.fliesWhenRunning ? 0.54f / std::max(s.size, 0.01f) : 0.0f;
  rig.rumpLength = 0.35f * s.bodyLength;
  rig.spineLength = 0.65f * s.bodyLength;

  // Hind legs: a digitigrade zig-zag for walkers on two legs, straighter pillars for those on four, and a
  // splayed elbow-out stance for the sprawlers. The segment lengths follow from the standing height.
  const bool sprawl = s.features.sprawling;
  const float a1 = sprawl ? 0.0f : (s.quadruped ? 12.0f : 32.0f);
  const float a2 = sprawl ? 0.0f : (s.quadruped ? -22.0f : -62.0f);
  const float sprawlAngle = sprawl ? 55.0f : 0.0f;
  rig.footHeight = 0.1f * L;
  const float legReach = Cos(a1) * Cos(sprawlAngle) + Cos(a1 + a2);
  rig.upperLeg = rig.lowerLeg = (L - rig.footHeight) / legReach;
  const glm::vec3 hindRoot(0.7f * hw, -0.25f * hh, -0.05f * s.bodyLength);
  rig.hipHeight = L - hindRoot.y;
  const float hipsY = rig.hipHeight + rig.groundOffset;

  // Body line: quadrupeds tilt it so that the shoulders sit on their forelegs; bipeds take the table's pitch.
  const glm::vec3 frontRoot(0.7f * hw, -0.3f * hh, 0.0f);
  float pitch = s.bodyPitch;
  if (s.quadruped) {
    float p = 0.0f;
    for (int i = 0; i < 6; ++i) {
      const float target = s.frontLegLength + rig.groundOffset - hipsY - frontRoot.y * Cos(p);
      p = glm::degrees(std::asin(std::clamp(target / rig.spineLength, -0.6f, 0.6f)));
    }
    pitch = p;
  }
  rig.bodyPitch = pitch;

  const int hips = Add(rig, DinoBones::kHips, -1, {0.0f, hipsY, 0.0f}, glm::quat(1, 0, 0, 0), rig.rumpLength);
  const int spine = Add(rig, DinoBones::kSpine, hips, glm::vec3(0.0f), PitchUp(pitch), rig.spineLength);
  const int chest = Add(rig, DinoBones::kChest, spine, {0.0f, 0.0f, rig.spineLength}, glm::quat(1, 0, 0, 0),
                        0.25f * s.bodyLength);

  // Neck and head: the neck rises from the shoulders relative to the body line; the head is brought back to
  // a little below level, whatever the neck and body did.
  rig.neckSegment = s.neckLength / float(std::max(s.neckSegments, 1));
  int neck = Add(rig, DinoBones::kNeck, chest, {0.0f, 0.25f * hh, 0.12f * s.bodyLength}, PitchUp(s.neckPitch),
                 rig.neckSegment);
  float neckTotal = s.neckPitch;
  if (s.neckSegments >= 2) {
    neck = Add(rig, DinoBones::kNeck2, neck, {0.0f, 0.0f, rig.neckSegment}, PitchUp(8.0f), rig.neckSegment);
    neckTotal += 8.0f;
  }
  const float headDown = s.quadruped && s.neckPitch < 0.0f ? 12.0f : 6.0f;
  const int head = Add(rig, DinoBones::kHead, neck, {0.0f, 0.0f, rig.neckSegment},
                       PitchUp(-(pitch + neckTotal) - headDown), s.headLength);
  Add(rig, DinoBones::kJaw, head, {0.0f, -0.32f * s.headHeight, 0.02f * s.headLength}, glm::quat(1, 0, 0, 0),
      0.9f * s.headLength);

  // Tail: segments running back (-Z), drooping a little at the root and levelling out.
  rig.tailSegment = s.tailLength / float(std::max(s.tailSegments, 1));
  int parent = hips;
  for (int i = 1; i <= s.tailSegments; ++i) {
    const glm::vec3 at = i == 1 ? glm::vec3(0.0f, 0.12f * hh, -rig.rumpLength) : glm::vec3(0.0f, 0.0f, -rig.tailSegment);
    parent = Add(rig, DinoBones::Tail(i), parent, at, PitchUp(i == 1 ? 8.0f : -3.0f), rig.tailSegment);
  }

  AddLimbPair(rig, true, hips, hindRoot, PitchUp(a1), a2, -(a1 + a2), rig.upperLeg, rig.lowerLeg, rig.footHeight,
              sprawlAngle);

  if (s.quadruped) {
    // Forelegs: elbows a little back, standing straight down whatever the body's slope.
    const float f1 = sprawl ? 0.0f : -8.0f, f2 = sprawl ? 0.0f : 14.0f;
    rig.armFootHeight = 0.1f * s.frontLegLength;
    const float reach = Cos(f1) * Cos(sprawlAngle) + Cos(f1 + f2);
    rig.upperArm = rig.lowerArm = (s.frontLegLength - rig.armFootHeight) / reach;
    AddLimbPair(rig, false, chest, frontRoot, PitchUp(-pitch + f1), f2, -(f1 + f2), rig.upperArm, rig.lowerArm,
                rig.armFootHeight, sprawlAngle);
  } else {
    // Arms held forward under the chest.
    rig.upperArm = 0.5f * s.armLength;
    rig.lowerArm = 0.5f * s.armLength;
    AddLimbPair(rig, false, chest, {0.8f * hw, -0.35f * hh, 0.05f * s.bodyLength}, PitchUp(-pitch + 30.0f), 45.0f,
                0.0f, rig.upperArm, rig.lowerArm, 0.0f, 0.0f);
  }

  if (s.features.wings) {
    rig.wingSpan = 2.3f;
    for (bool left : {true, false}) {
      const float side = left ? 1.0f : -1.0f;
      // Folded half up and back at rest; the flap turns them about the body's long axis.
      glm::quat wingRest = RollLeftUp(40.0f) * YawLeft(-28.0f);
      glm::quat tipRest = RollLeftUp(-35.0f);
      if (!left) {
        wingRest = MirrorRotation(wingRest);
        tipRest = MirrorRotation(tipRest);
      }
      const float inner = 0.45f * rig.wingSpan;
      const int w = Add(rig, DinoBones::Wing(left, false), chest, {side * 0.55f * hw, 0.75f * hh, -0.15f * rig.spineLength},
                        wingRest, inner);
      Add(rig, DinoBones::Wing(left, true), w, {side * inner, 0.0f, 0.0f}, tipRest, rig.wingSpan - inner);
    }
  }
  return rig;
}

} // namespace content
