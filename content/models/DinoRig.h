// The skeleton of a dinosaur: bone names, parents and rest poses, worked out from a species' proportions.
//
// The same layout serves the model builder (which makes one object per bone) and the clip maker (whose keys
// are the rest pose turned by the clip's offsets), so the two always agree. Positions are in rig units (the rig
// object is scaled by the species' size); rotations are local to the parent bone. At rest the soles stand at
// rig height `groundOffset` (0 for every species but the one that flies, whose rig the battle lowers by that
// much when it takes the model: see DinoModelBuilder).
//
// Bones (left is +X, the model's left):
//   Hips ─ Spine ─ Chest ─ Neck [─ Neck2] ─ Head ─ Jaw
//        │               ├ ArmL_Upper ─ ArmL_Lower [─ ArmL_Foot]    front limbs: arms, or forelegs (with feet)
//        │               ├ ArmR_...
//        │               └ WingL ─ WingL_Tip, WingR ─ WingR_Tip     winged species only
//        ├ Tail1 ─ Tail2 ─ Tail3 [─ Tail4]
//        ├ LegL_Upper ─ LegL_Lower ─ LegL_Foot
//        └ LegR_Upper ─ LegR_Lower ─ LegR_Foot
#pragma once

#include "content/models/DinoSpecies.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace content {

namespace DinoBones {
inline constexpr const char* kHips = "Hips";
inline constexpr const char* kSpine = "Spine";
inline constexpr const char* kChest = "Chest";
inline constexpr const char* kNeck = "Neck";
inline constexpr const char* kNeck2 = "Neck2";
inline constexpr const char* kHead = "Head";
inline constexpr const char* kJaw = "Jaw";
// "Tail1" … "TailN", "LegL_Upper", "ArmR_Lower", "WingL_Tip" …: see the helpers below.
std::string Tail(int index);                                  // 1-based
std::string Leg(bool left, const char* part);                 // part: "Upper", "Lower", "Foot"
std::string Arm(bool left, const char* part);
std::string Wing(bool left, bool tip);
} // namespace DinoBones

struct DinoBoneDef {
  std::string name{};
  int parent = -1; // index of the parent bone; -1 is the rig object itself
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  float length = 0.0f; // how far the bone's part reaches (along the bone's own direction)
};

struct DinoRigLayout {
  std::vector<DinoBoneDef> bones{};
  float hipHeight = 1.0f;     // hips above the soles at rest (rig units)
  float spineLength = 1.0f;   // hips to shoulders
  float rumpLength = 0.5f;    // hips to the tail root
  float bodyPitch = 0.0f;     // degrees, nose up
  float upperLeg = 0.4f, lowerLeg = 0.4f, footHeight = 0.1f;
  float upperArm = 0.3f, lowerArm = 0.3f, armFootHeight = 0.0f;
  float tailSegment = 0.6f;
  float neckSegment = 0.5f;
  float wingSpan = 0.0f;      // shoulder to wing tip, 0 without wings
  float groundOffset = 0.0f;  // rig units from the rig's origin up to the soles

  int Find(std::string_view name) const;
  const DinoBoneDef* Bone(std::string_view name) const;
};

DinoRigLayout MakeDinoRigLayout(const DinoSpeciesDef& species);

// Turns about the bone's X axis so that its +Z rises by `degrees` (and its -Y swings forward).
glm::quat PitchUp(float degrees);
// Turns about Y so that +Z swings toward +X (the model's left) by `degrees`.
glm::quat YawLeft(float degrees);
// Turns about Z so that +X rises by `degrees`.
glm::quat RollLeftUp(float degrees);

} // namespace content
