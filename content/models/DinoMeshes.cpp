/*
 * Builds the low-poly geometry of a dinosaur species, normal or boss, as separate meshes per bone,
 * each modelled in its bone's own space with +Z forward and +Y up. DinoMeshesFor looks in a cache
 * and on a miss calls Build, which lays out the rig, runs the part methods of a Builder and turns
 * what they gathered into parts with materials. The part methods share only the Builder's three
 * per-bone maps (painted hide, dark eyes, glowing marks) and append to them without reading each
 * other's pieces, so sizes must agree by formula where two bones meet. Colours are settled first,
 * by DinoPaint, and baked into the vertices.
 */
#include "content/models/DinoMeshes.h"

#include "content/models/LowPolyMesh.h"
#include "platform/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <map>

namespace content {

namespace {

using fw::MeshBuilder;
using fw::MeshData;

// Alpha is forced to 1, and t is not clamped: a t above 1 would overshoot b, so callers that may
// exceed it clamp first, as the casque does.
glm::vec4 Mix(glm::vec4 a, glm::vec4 b, float t) { return glm::vec4(glm::vec3(a) * (1.0f - t) + glm::vec3(b) * t, 1.0f); }
// A factor above 1 lightens; each channel is clamped on its own, so a strong factor can shift the
// hue once one channel reaches 1.
glm::vec4 Shade(glm::vec4 c, float f) { return glm::vec4(glm::clamp(glm::vec3(c) * f, 0.0f, 1.0f), 1.0f); }

glm::mat4 Translate(glm::vec3 t) { return glm::translate(glm::mat4(1.0f), t); }
glm::mat4 Turn(glm::quat q) { return glm::mat4_cast(q); }
// Left is +X and right is -X, so negating x turns a left-side piece into its right-side twin.
const glm::mat4 kMirrorX = glm::scale(glm::mat4(1.0f), glm::vec3(-1.0f, 1.0f, 1.0f));

const glm::vec4 kEye{0.08f, 0.07f, 0.06f, 1.0f};
const glm::vec4 kTooth{0.96f, 0.94f, 0.86f, 1.0f};
const glm::vec4 kGlow{1.0f, 0.42f, 0.12f, 1.0f};
const glm::vec3 kGlowEmission{1.0f, 0.32f, 0.06f};

// Everything that the pieces of one model are made from, gathered once.
struct Builder {
  // Both references are kept, not copied, so the species and the layout must outlive the Builder;
  // Build holds the layout in a local declared before it.
  const DinoSpeciesDef& s;
  const DinoRigLayout& rig;
  // Already the boss palette when `boss` is set, so the part methods use these colours without
  // asking which variant they build.
  DinoColours c;
  bool boss;
  float hw, hh; // body half-width and half-height
  // Keyed by bone name. Build looks up only the names in the rig's bone list, so a piece filed
  // under any other name never reaches the model.
  std::map<std::string, MeshData> pieces;     // per bone
  std::map<std::string, MeshData> glowPieces; // per bone, drawn glowing (boss markings, boss eyes)
  std::map<std::string, MeshData> eyePieces;  // per bone (the head), dark eyes

  // Members initialise in the order they are declared, not the order written here; none of these
  // initialisers reads another member, so either order works.
  Builder(const DinoSpeciesDef& species, const DinoRigLayout& layout, bool isBoss)
      : s(species), rig(layout), c(DinoPaint(species, isBoss)), boss(isBoss), hw(0.5f * species.bodyWidth),
        hh(0.5f * species.bodyHeight) {}

  LoftPaint Paint() const { return {c.main, c.belly, c.accent}; }
  void Add(const std::string& bone, const MeshData& part, const glm::mat4& t = glm::mat4(1.0f)) {
    // The first piece for a bone creates its entry; later ones join the same mesh, so a bone's
    // hide ends up as a single part however many shapes it has.
    MeshBuilder::Append(pieces[bone], part, t);
  }
  // Adds the piece on a left bone and its mirror image on the matching right bone.
  void AddPair(const std::string& leftBone, const std::string& rightBone, const MeshData& part) {
    // Model the part for the left side, relative to the left bone. Anything off its middle, such
    // as an inner claw, then lands mirrored on the right.
    Add(leftBone, part);
    Add(rightBone, part, kMirrorX);
  }
  // Adds a piece on one bone twice, mirrored across the body's middle.
  void AddMirrored(const std::string& bone, const MeshData& part, std::map<std::string, MeshData>* into = nullptr) {
    // There is no transform argument, so a piece that needs placing must have it baked in
    // beforehand. A piece centred on x = 0 would be laid over itself, which is why noses and
    // ridges use Add.
    auto& target = into ? *into : pieces;
    MeshBuilder::Append(target[bone], part);
    MeshBuilder::Append(target[bone], part, kMirrorX);
  }

  void Torso();
  void Neck();
  void Head();
  void Tail();
  void Legs();
  void Arms();
  void Wings();
  void BackFeatures();
  void BossMarks();
  // Returns the mesh instead of filing it, because Legs and the four-legged branch of Arms put it
  // on different bones with different heights.
  MeshData Foot(float height, float thickness, bool toes) const;
};

void Builder::Torso() {
  const float rump = rig.rumpLength, spine = rig.spineLength;
  const float tw = 0.5f * s.tailWidth;
  const bool stripes = s.features.stripes;
  // The hips run backwards from the joint with the spine at z = 0. The rear ring takes the larger
  // of the tail's half-width and a share of the body, so a thick tail never meets a narrower rump;
  // the front ring is full body size and reaches 0.02 past the joint to hide the seam.
  Add(DinoBones::kHips, LowPolyMesh::Loft({{.z = -rump - 0.02f, .w = std::max(tw, 0.55f * hw), .h = std::max(tw, 0.6f * hh), .y = 0.12f * hh, .stripe = stripes},
                                           {.z = -0.5f * rump, .w = 0.92f * hw, .h = 0.92f * hh, .y = 0.04f * hh},
                                           {.z = 0.02f, .w = hw, .h = hh, .y = 0.0f}},
                                          6, Paint()));
  std::vector<LoftRing> body;
  // Stripes sit on odd rings, so a striped body needs five rings to carry two of them (1 and 3);
  // three rings are enough for the plain bulge.
  const int rings = stripes ? 5 : 3;
  for (int i = 0; i < rings; ++i) {
    const float t = float(i) / float(rings - 1);
    // The sine is zero at both ends, so the bulge leaves the joints alone. With t = 0 the ring is
    // hw by hh, like the front of the hips; at t = 0.5 the width is 1.06 * 0.925 = 0.98 hw; at t =
    // 1 it is 0.85 hw by 0.88 hh, the size the chest starts with.
    const float bulge = 1.0f + 0.06f * std::sin(t * 3.14159f);
    body.push_back({.z = t * spine, .w = hw * bulge * (1.0f - 0.15f * t), .h = hh * bulge * (1.0f - 0.12f * t),
                    .y = -0.04f * hh * std::sin(t * 3.14159f), .stripe = stripes && i % 2 == 1});
  }
  Add(DinoBones::kSpine, LowPolyMesh::Loft(body, 6, Paint()));
  // Shoulders narrowing into the neck root.
  const float nw = 0.5f * s.neckWidth;
  // Starts at the spine's end size, slightly behind the joint. The far ring is a little wider than
  // the neck but never below about half the body, so a thin neck still grows out of real
  // shoulders. It is raised by 0.22 hh because the neck leaves from the upper chest.
  Add(DinoBones::kChest, LowPolyMesh::Loft({{.z = -0.04f, .w = 0.85f * hw, .h = 0.88f * hh},
                                            {.z = 0.16f * s.bodyLength, .w = std::max(1.3f * nw, 0.45f * hw),
                                             .h = std::max(1.3f * nw, 0.5f * hh), .y = 0.22f * hh}},
                                           6, Paint()));
  if (s.features.armour) {
    // A wide, low shell over the back, studded along the sides.
    const LoftPaint shell{Shade(c.accent, 1.1f), c.belly, c.accent};
    // The shell is split between hips and spine so that it bends with the back. Both halves have
    // the same ring at the joint (1.15 hw, 0.55 hh, raised 0.5 hh); change one and the other must
    // follow or a step shows.
    Add(DinoBones::kHips, LowPolyMesh::Loft({{.z = -rump, .w = 0.8f * hw, .h = 0.4f * hh, .y = 0.55f * hh},
                                             {.z = 0.02f, .w = 1.15f * hw, .h = 0.55f * hh, .y = 0.5f * hh}},
                                            8, shell));
    Add(DinoBones::kSpine, LowPolyMesh::Loft({{.z = 0.0f, .w = 1.15f * hw, .h = 0.55f * hh, .y = 0.5f * hh},
                                              {.z = spine, .w = 0.85f * hw, .h = 0.45f * hh, .y = 0.45f * hh}},
                                             8, shell));
    for (int i = 0; i < 3; ++i) {
      // The rows of studs stand at 0.15, 0.47 and 0.79 of the spine's length. Their roots lie near
      // the body's surface, as fractions of hw and hh, and so follow the species' girth.
      const float z = (0.15f + 0.32f * float(i)) * spine;
      AddMirrored(DinoBones::kSpine, LowPolyMesh::Spike({1.05f * hw, 0.35f * hh, z}, {1.55f * hw, 0.25f * hh, z - 0.08f},
                                                        0.1f, 4, c.horn));
      AddMirrored(DinoBones::kSpine, LowPolyMesh::Spike({0.45f * hw, 0.98f * hh, z}, {0.5f * hw, 1.25f * hh, z},
                                                        0.07f, 4, c.horn));
    }
    for (int i = 0; i < 2; ++i) {
      // Two more pairs carry the side row on behind the joint, at 0.2 and 0.6 of the rump.
      const float z = -(0.2f + 0.4f * float(i)) * rump;
      AddMirrored(DinoBones::kHips, LowPolyMesh::Spike({1.0f * hw, 0.35f * hh, z}, {1.45f * hw, 0.25f * hh, z - 0.1f},
                                                       0.1f, 4, c.horn));
    }
  }
}

void Builder::Neck() {
  const float nw = 0.5f * s.neckWidth, n = rig.neckSegment;
  const LoftPaint paint = Paint();
  if (s.neckSegments >= 2) {
    // Every neck loft begins behind its bone and ends past the next joint, so neighbours overlap
    // and no gap opens when the neck bends. This one tapers to 1.05 nw by 1.1 nw, just where the
    // second segment starts.
    Add(DinoBones::kNeck, LowPolyMesh::Loft({{.z = -0.1f, .w = 1.35f * nw, .h = 1.4f * nw}, {.z = n + 0.05f, .w = 1.05f * nw, .h = 1.1f * nw}},
                                            6, paint));
    Add(DinoBones::kNeck2, LowPolyMesh::Loft({{.z = -0.05f, .w = 1.05f * nw, .h = 1.1f * nw}, {.z = n + 0.05f, .w = 0.8f * nw, .h = 0.9f * nw}},
                                             6, paint));
  } else {
    // With one segment the whole taper has to happen here, from 1.25 to 0.95 of the half-width.
    Add(DinoBones::kNeck, LowPolyMesh::Loft({{.z = -0.12f, .w = 1.25f * nw, .h = 1.35f * nw}, {.z = n + 0.06f, .w = 0.95f * nw, .h = 1.1f * nw}},
                                            6, paint));
  }
}

void Builder::Head() {
  // L is the full length but W and H are halves, so a point at x = W lies on the side of the skull
  // and y = H on its top.
  const float L = s.headLength, W = 0.5f * s.headWidth, H = 0.5f * s.headHeight;
  const std::string head = DinoBones::kHead, jaw = DinoBones::kJaw;
  const auto& f = s.features;
  std::vector<LoftRing> skull;
  // Both shapes are widest at 0.22 L, where the eyes go. The long snout drops to half width by
  // 0.45 L and then stays thin; the other keeps 0.75 W as far as 0.65 L.
  if (f.longSnout) {
    skull = {{.z = -0.1f * L, .w = 0.8f * W, .h = 0.85f * H, .y = 0.05f * H},
             {.z = 0.22f * L, .w = W, .h = H, .y = 0.1f * H},
             {.z = 0.45f * L, .w = 0.5f * W, .h = 0.55f * H, .y = -0.15f * H},
             {.z = L, .w = 0.38f * W, .h = 0.35f * H, .y = -0.3f * H}};
  } else {
    skull = {{.z = -0.1f * L, .w = 0.75f * W, .h = 0.8f * H, .y = 0.05f * H},
             {.z = 0.22f * L, .w = W, .h = H, .y = 0.1f * H},
             {.z = 0.65f * L, .w = 0.75f * W, .h = 0.65f * H, .y = -0.05f * H},
             {.z = L, .w = 0.45f * W, .h = 0.4f * H, .y = -0.18f * H}};
  }
  Add(head, LowPolyMesh::Loft(skull, 6, {c.main, c.belly, c.accent}));
  // The lower jaw hangs from a hinge under the back of the skull (the Jaw bone sits 0.64 H below the axis).
  const float jawLength = 0.92f * L;
  // Coordinates here are relative to the Jaw bone, not the skull, so y = 0.1 H is just above the
  // hinge and the piece swings with it.
  Add(jaw, LowPolyMesh::Loft({{.z = -0.05f * L, .w = 0.72f * W, .h = 0.32f * H, .y = 0.1f * H},
                              {.z = jawLength, .w = 0.36f * W, .h = 0.16f * H, .y = 0.12f * H}},
                             6, {Shade(c.main, 0.9f), c.belly, c.accent}));

  const glm::vec4 eyeColour = boss ? kGlow : kEye;
  // Close to the skull's widest ring and at 0.9 W, so the ball is partly sunk in and its outer
  // side stands proud.
  const glm::vec3 eyeAt(0.9f * W, 0.38f * H, 0.24f * L);
  MeshData eye = LowPolyMesh::Ball(eyeAt, glm::vec3(0.17f * H), 5, 3, eyeColour);
  // The map decides the material: a boss's eyes go among the glowing pieces and get the emissive
  // one, others get the plain eye part.
  AddMirrored(head, eye, boss ? &glowPieces : &eyePieces);

  if (f.beak) {
    const glm::vec4 beakColour = Shade(c.horn, 0.55f);
    // The upper half starts inside the snout and hooks down past its tip, to 1.18 L; the lower
    // half belongs to the Jaw bone so that the beak can open.
    Add(head, LowPolyMesh::Spike({0.0f, -0.2f * H, 0.85f * L}, {0.0f, -0.45f * H, 1.18f * L}, 0.32f * W, 5, beakColour));
    Add(jaw, LowPolyMesh::Spike({0.0f, 0.1f * H, 0.75f * jawLength}, {0.0f, 0.05f * H, 1.08f * jawLength}, 0.2f * W, 4,
                                beakColour));
  } else {
    // Teeth along both jaws: what makes a hunter read as one.
    for (int i = 0; i < 4; ++i) {
      // The four pairs stand at 0.38, 0.54, 0.70 and 0.86 of L, while x shrinks from 0.62 W to
      // 0.32 W to follow the narrowing snout. They are on the Head bone, so they stay with the
      // skull when the jaw drops.
      const float z = (0.38f + 0.16f * float(i)) * L;
      const float x = (0.62f - 0.1f * float(i)) * W;
      const float y = (-0.42f - 0.06f * float(i)) * H;
      // The root is 0.1 H up inside the skull so that no gap shows, and the added 0.012 keeps
      // teeth visible on a narrow head.
      AddMirrored(head, LowPolyMesh::Spike({x, y + 0.1f * H, z}, {x, y - 0.18f * H, z + 0.02f}, 0.05f * W + 0.012f, 3, kTooth));
    }
  }

  switch (f.crest) {
    case DinoCrest::None: break;
    case DinoCrest::BrowHorns:
      AddMirrored(head, LowPolyMesh::Spike({0.55f * W, 0.85f * H, 0.22f * L}, {0.55f * W, 1.45f * H, 0.08f * L}, 0.14f * H, 4, c.accent));
      Add(head, LowPolyMesh::Loft({{.z = 0.3f * L, .w = 0.12f * W, .h = 0.1f * H, .y = 0.9f * H},
                                   {.z = 0.85f * L, .w = 0.08f * W, .h = 0.05f * H, .y = 0.45f * H}},
                                  4, {c.accent, c.accent, c.accent}));
      break;
    case DinoCrest::TwinCrests: {
      std::vector<glm::vec2> outline;
      for (int i = 0; i <= 6; ++i) {
        // A sine arch from 0.05 L to 0.85 L: height 0 at both ends and 1.2 H at i = 3, halfway
        // along.
        const float t = float(i) / 6.0f;
        outline.push_back({(0.05f + 0.8f * t) * L, 1.2f * H * std::sin(t * 3.14159f)});
      }
      MeshData crest = LowPolyMesh::Slab(outline, {0, 0, 1}, {0, 1, 0}, 0.035f,
                                         [&](float v) { return v > 0.5f ? c.accent : Shade(c.accent, 0.8f); });
      MeshData placed;
      // The lean and the offset are baked in before mirroring, so the second crest leans the
      // opposite way. The matrix turns the crest about its base first and then moves it out to
      // 0.35 W.
      MeshBuilder::Append(placed, crest, Translate({0.35f * W, 0.75f * H, 0.0f}) * Turn(RollLeftUp(-12.0f)));
      AddMirrored(head, placed);
      break;
    }
    case DinoCrest::Casque: {
      std::vector<glm::vec2> outline;
      for (int i = 0; i <= 7; ++i) {
        // Half an ellipse, running from 0.65 L at the front back to 0.05 L. Its base is at 0.7 H,
        // inside the skull, and the highest points reach about 2.06 H.
        const float a = 3.14159f * float(i) / 7.0f;
        outline.push_back({(0.35f + 0.3f * std::cos(a)) * L, 0.7f * H + 1.4f * H * std::sin(a)});
      }
      // The blend starts at 0.3 accent and would pass 1 once v exceeds 0.7; the min stops Mix from
      // overshooting the accent colour.
      Add(head, LowPolyMesh::Slab(outline, {0, 0, 1}, {0, 1, 0}, 0.5f * W,
                                  [&](float v) { return Mix(c.main, c.accent, std::min(1.0f, 0.3f + v)); }));
      break;
    }
    case DinoCrest::Tube:
      // Runs back from above the eyes to 1.3 L behind the head's origin, thinning slightly on the
      // way.
      Add(head, LowPolyMesh::Segment({0.0f, 0.7f * H, 0.35f * L}, {0.0f, 2.2f * H, -1.3f * L}, 0.5f * H, 0.36f * H, 5,
                                     c.accent, Shade(c.accent, 0.8f)));
      break;
    case DinoCrest::BullHorns:
      AddMirrored(head, LowPolyMesh::Spike({0.6f * W, 0.75f * H, 0.15f * L}, {1.65f * W, 1.35f * H, 0.18f * L}, 0.26f * H, 5, c.horn));
      break;
    case DinoCrest::DragonHorns:
      AddMirrored(head, LowPolyMesh::Spike({0.45f * W, 0.8f * H, 0.08f * L}, {0.85f * W, 1.55f * H, -0.85f * L}, 0.22f * H, 5, c.horn));
      AddMirrored(head, LowPolyMesh::Spike({0.85f * W, 0.3f * H, 0.0f}, {1.4f * W, 0.45f * H, -0.5f * L}, 0.14f * H, 4, c.horn));
      break;
  }

  if (f.frillHorns) {
    std::vector<glm::vec2> outline;
    const float R = 2.1f * W;
    for (int i = 0; i <= 9; ++i) {
      // Ten points over 220 degrees, from -20 to 200 with 90 straight up, so the fan dips a little
      // below the horizontal on both sides.
      const float a = glm::radians(-20.0f + 220.0f * float(i) / 9.0f);
      outline.push_back({R * std::cos(a), R * std::sin(a)});
    }
    MeshData frill = LowPolyMesh::Slab(outline, {1, 0, 0}, {0, 1, 0}, 0.06f,
                                       [&](float v) { return v > 0.55f ? c.accent : Mix(c.main, c.accent, 0.4f); });
    Add(head, frill, Translate({0.0f, 0.35f * H, -0.02f * L}) * Turn(PitchUp(40.0f)));
    // Knobs along the frill's rim.
    for (int i = 1; i < 9; i += 2) {
      // The same angle formula as the outline, taken at i = 1, 3, 5 and 7, puts each knob exactly
      // on a corner of the rim.
      const float a = glm::radians(-20.0f + 220.0f * float(i) / 9.0f);
      MeshData knob = LowPolyMesh::Spike({R * std::cos(a), R * std::sin(a), 0.0f}, {1.2f * R * std::cos(a), 1.2f * R * std::sin(a), 0.0f},
                                         0.07f, 3, c.horn);
      // Must be the same transform as the frill's, or the knobs float off the rim.
      Add(head, knob, Translate({0.0f, 0.35f * H, -0.02f * L}) * Turn(PitchUp(40.0f)));
    }
    // The brow horns are a mirrored pair; the nose horn after them sits on the middle line and is
    // added once.
    AddMirrored(head, LowPolyMesh::Spike({0.45f * W, 0.8f * H, 0.3f * L}, {0.6f * W, 1.9f * H, 1.25f * L}, 0.16f * H, 5, c.horn));
    Add(head, LowPolyMesh::Spike({0.0f, 0.3f * H, 0.78f * L}, {0.0f, 1.0f * H, 0.98f * L}, 0.15f * H, 4, c.horn));
  }
  if (f.armour) {
    AddMirrored(head, LowPolyMesh::Spike({0.85f * W, 0.5f * H, 0.0f}, {1.35f * W, 0.65f * H, -0.3f * L}, 0.2f * H, 4, c.horn));
  }
}

void Builder::Tail() {
  const int n = s.tailSegments;
  const float T = rig.tailSegment, w0 = 0.5f * s.tailWidth;
  const auto& f = s.features;
  for (int i = 1; i <= n; ++i) {
    // The start width of a segment equals the end width of the one before. With four segments the
    // scales run 1.0, 0.8, 0.6, 0.4 and end at 0.2.
    const float a = 1.0f - 0.8f * float(i - 1) / float(n), b = 1.0f - 0.8f * float(i) / float(n);
    // The last ring is pinched to a quarter so the tail ends in a point: with four segments, 0.2 *
    // 0.25 = 0.05 of the root width.
    const float tip = i == n ? 0.25f : 1.0f;
    std::vector<LoftRing> rings = {{.z = 0.06f, .w = a * w0, .h = a * w0 * 1.12f, .stripe = f.stripes && i % 2 == 1},
                                   {.z = -T, .w = b * w0 * tip, .h = b * w0 * 1.12f * tip}};
    Add(DinoBones::Tail(i), LowPolyMesh::Loft(rings, 6, Paint()));
  }
  const std::string last = DinoBones::Tail(n);
  // A rough half-thickness near the tail's end, used to root the spikes in the flesh.
  const float lw = w0 * 0.3f;
  if (f.clubTail) {
    // Width and height come from the body rather than the tail, so the club stays heavy however
    // thin the tail has become.
    Add(last, LowPolyMesh::Ball({0.0f, 0.0f, -T}, {0.75f * hw * 0.9f, 0.35f * hh, 0.38f}, 6, 3, c.horn));
  }
  if (f.tailSpikes) {
    for (float z : {-0.55f * T, -0.9f * T})
      AddMirrored(last, LowPolyMesh::Spike({0.5f * lw, 0.6f * lw, z}, {0.55f + lw, 0.55f, z - 0.3f}, 0.07f, 4, c.horn));
  }
}

// Limb pieces are lofts along +Z turned to hang down the bone (-Y).
const glm::mat4 kDown = glm::mat4_cast(PitchUp(-90.0f));

void Builder::Legs() {
  // After the turn by kDown, a ring's z is the distance down the bone, its h is front-to-back
  // depth and a positive y pushes it forward.
  const float t = s.legThickness;
  const LoftPaint limb{c.main, Shade(c.main, 0.85f), c.main};
  const std::string upperL = DinoBones::Leg(true, "Upper"), upperR = DinoBones::Leg(false, "Upper");
  const std::string lowerL = DinoBones::Leg(true, "Lower"), lowerR = DinoBones::Leg(false, "Lower");
  const std::string footL = DinoBones::Leg(true, "Foot"), footR = DinoBones::Leg(false, "Foot");
  const bool biped = !s.quadruped;
  // Thigh: a muscle bulge at the hip (bigger on walkers on two legs), narrowing to the knee.
  const float thigh = biped ? 1.35f : 1.1f;
  MeshData upper;
  // Begins 0.1 above the hip, inside the body, and ends 0.04 below the knee at 0.6 t, the width
  // the shin starts with, so the knee stays closed when it bends.
  MeshBuilder::Append(upper, LowPolyMesh::Loft({{.z = -0.1f, .w = thigh * t, .h = 1.25f * thigh * t, .y = 0.1f * t},
                                               {.z = 0.4f * rig.upperLeg, .w = 0.95f * thigh * t, .h = 1.1f * thigh * t},
                                               {.z = rig.upperLeg + 0.04f, .w = 0.6f * t, .h = 0.65f * t}},
                                              6, limb),
                      kDown);
  AddPair(upperL, upperR, upper);
  MeshData lower;
  MeshBuilder::Append(lower, LowPolyMesh::Loft({{.z = -0.03f, .w = 0.6f * t, .h = 0.62f * t},
                                               {.z = rig.lowerLeg + 0.03f, .w = 0.42f * t, .h = 0.45f * t}},
                                              5, limb),
                      kDown);
  AddPair(lowerL, lowerR, lower);
  // Two-legged species get toes and four-legged ones a pillar foot; the front feet are chosen
  // separately in Arms.
  AddPair(footL, footR, Foot(rig.footHeight, t, biped));
}

MeshData Builder::Foot(float height, float t, bool toes) const {
  MeshData foot;
  const LoftPaint paint{Shade(c.main, 0.9f), Shade(c.main, 0.8f), c.main};
  if (toes) {
    // A short upright metatarsal and three clawed toes pointing forward.
    MeshBuilder::Append(foot, LowPolyMesh::Loft({{.z = -0.02f, .w = 0.42f * t, .h = 0.45f * t}, {.z = height, .w = 0.38f * t, .h = 0.4f * t}},
                                               5, paint),
                        kDown);
    // Toe length follows the leg, with a fixed 0.1 added so short-legged species still get
    // readable feet.
    const float toe = 0.32f * s.legLength + 0.1f;
    for (int i = -1; i <= 1; ++i) {
      const float x = 0.32f * t * float(i);
      // The sole is at y = -height. Toes start behind the ankle, end 0.03 above the sole and
      // spread to 1.6 times their starting x; the outer two are 0.8 as long as the middle one.
      const glm::vec3 from(x, -0.8f * height, -0.05f), to(x * 1.6f, -height + 0.03f, toe * (i == 0 ? 1.0f : 0.8f));
      MeshBuilder::Append(foot, LowPolyMesh::Segment(from, to, 0.16f * t + 0.02f, 0.1f * t + 0.015f, 4, paint.main, paint.belly));
      MeshBuilder::Append(foot, LowPolyMesh::Spike(to, to + glm::vec3(0.0f, -0.03f, 0.08f + 0.12f * t), 0.08f * t + 0.015f, 3, c.horn));
    }
    // Chosen by the species' name, so renaming that species drops the claw. It is off-centre, and
    // AddPair's mirroring puts it on the matching side of the other foot.
    if (s.name == "RAPTOR") // the sickle claw, held up off the ground
      MeshBuilder::Append(foot, LowPolyMesh::Spike({0.3f * t, -0.5f * height, 0.1f}, {0.32f * t, 0.05f, 0.32f}, 0.05f, 3, c.horn));
  } else {
    // A round pillar foot with a few nails.
    MeshBuilder::Append(foot, LowPolyMesh::Loft({{.z = -0.03f, .w = 0.5f * t, .h = 0.52f * t}, {.z = height, .w = 0.66f * t, .h = 0.66f * t, .y = 0.08f * t}},
                                               6, paint),
                        kDown);
    for (int i = -1; i <= 1; ++i)
      MeshBuilder::Append(foot, LowPolyMesh::Spike({0.35f * t * float(i), -height + 0.04f, 0.45f * t},
                                                   {0.45f * t * float(i), -height + 0.02f, 0.75f * t}, 0.06f * t + 0.02f, 3, c.horn));
  }
  return foot;
}

void Builder::Arms() {
  const std::string upperL = DinoBones::Arm(true, "Upper"), upperR = DinoBones::Arm(false, "Upper");
  const std::string lowerL = DinoBones::Arm(true, "Lower"), lowerR = DinoBones::Arm(false, "Lower");
  const LoftPaint limb{c.main, Shade(c.main, 0.85f), c.main};
  if (s.quadruped) {
    // A four-legged species' arms are forelegs: sized from the leg thickness, ending in the arm's
    // own foot bone, and finished by the return below. armThickness plays no part.
    const float t = s.legThickness * 0.95f;
    MeshData upper, lower;
    MeshBuilder::Append(upper, LowPolyMesh::Loft({{.z = -0.12f, .w = 1.05f * t, .h = 1.2f * t},
                                                 {.z = rig.upperArm + 0.04f, .w = 0.62f * t, .h = 0.66f * t}},
                                                6, limb),
                        kDown);
    MeshBuilder::Append(lower, LowPolyMesh::Loft({{.z = -0.03f, .w = 0.62f * t, .h = 0.64f * t},
                                                 {.z = rig.lowerArm + 0.03f, .w = 0.46f * t, .h = 0.48f * t}},
                                                5, limb),
                        kDown);
    AddPair(upperL, upperR, upper);
    AddPair(lowerL, lowerR, lower);
    // Front feet get toes only on sprawling species; the rest stand on pillars.
    AddPair(DinoBones::Arm(true, "Foot"), DinoBones::Arm(false, "Foot"), Foot(rig.armFootHeight, t, s.features.sprawling));
    return;
  }
  const float t = s.armThickness;
  MeshData upper, lower;
  MeshBuilder::Append(upper, LowPolyMesh::Loft({{.z = -0.04f, .w = 1.2f * t, .h = 1.3f * t}, {.z = rig.upperArm + 0.02f, .w = 0.8f * t, .h = 0.85f * t}},
                                              5, limb),
                      kDown);
  MeshBuilder::Append(lower, LowPolyMesh::Loft({{.z = -0.02f, .w = 0.8f * t, .h = 0.85f * t}, {.z = rig.lowerArm, .w = 0.6f * t, .h = 0.65f * t}},
                                              5, limb),
                      kDown);
  // Two or three claws at the hand.
  for (int i = -1; i <= 1; i += 2) {
    // The step of 2 skips the middle, so i is -1 and then 1: two claws, half a thickness to each
    // side of the forearm's end.
    const glm::vec3 at(0.5f * t * float(i), -rig.lowerArm, 0.0f);
    MeshBuilder::Append(lower, LowPolyMesh::Spike(at, at + glm::vec3(0.0f, -0.1f - 1.2f * t, 0.08f), 0.45f * t, 3, c.horn));
  }
  // The beak flag also stands for feathers here. The outline's first coordinate runs along Z and
  // is mostly negative, which puts the fan behind the arm.
  if (s.features.beak) {
    // Feathered forearms: a fan of accent feathers trailing behind the arm.
    MeshBuilder::Append(lower, LowPolyMesh::Slab({{0.0f, 0.05f}, {-0.05f, -rig.lowerArm - 0.1f}, {-0.35f, -rig.lowerArm * 0.6f}, {-0.3f, 0.0f}},
                                                 {0, 0, 1}, {0, 1, 0}, 0.03f, [&](float) { return c.accent; }));
  }
  AddPair(upperL, upperR, upper);
  AddPair(lowerL, lowerR, lower);
}

void Builder::Wings() {
  if (!s.features.wings) return;
  // The outer part is what remains after the inner, so the two always add up to the full span.
  const float inner = rig.wingSpan * 0.45f, outer = rig.wingSpan - inner;
  const glm::vec4 membrane = Mix(Shade(c.main, 1.35f), glm::vec4(0.55f, 0.3f, 0.7f, 1.0f), 0.35f);
  const glm::vec4 bone = Shade(c.accent, 0.9f);
  auto paint = [&](float v) { return Mix(membrane, Shade(membrane, 1.25f), v); };
  MeshData w;
  MeshBuilder::Append(w, LowPolyMesh::Segment({0.0f, 0.0f, 0.0f}, {inner, 0.0f, 0.08f}, 0.09f, 0.06f, 4, bone, bone));
  // The edge at x = inner runs from z = 0.08 to -0.75, and the tip's membrane has the same edge at
  // its own x = 0, so the sheet looks unbroken across the wing joint. Keep the two in step.
  MeshBuilder::Append(w, LowPolyMesh::Slab({{0.0f, 0.1f}, {inner, 0.08f}, {inner, -0.75f}, {0.2f * inner, -1.25f}, {0.0f, -0.85f}},
                                           {1, 0, 0}, {0, 0, 1}, 0.04f, paint));
  MeshData tip;
  MeshBuilder::Append(tip, LowPolyMesh::Segment({0.0f, 0.0f, 0.0f}, {outer, 0.0f, -0.2f}, 0.06f, 0.025f, 4, bone, bone));
  MeshBuilder::Append(tip, LowPolyMesh::Spike({0.0f, 0.0f, 0.05f}, {0.05f, 0.05f, 0.3f}, 0.05f, 3, c.horn));
  MeshBuilder::Append(tip, LowPolyMesh::Slab({{0.0f, 0.08f}, {outer, -0.2f}, {0.65f * outer, -1.0f}, {0.15f * outer, -0.9f}, {0.0f, -0.75f}},
                                             {1, 0, 0}, {0, 0, 1}, 0.04f, paint));
  AddPair(DinoBones::Wing(true, false), DinoBones::Wing(false, false), w);
  AddPair(DinoBones::Wing(true, true), DinoBones::Wing(false, true), tip);
}

void Builder::BackFeatures() {
  const auto& f = s.features;
  const float rump = rig.rumpLength, spine = rig.spineLength;
  if (f.sail) {
    // One tall curved fin over hips and back, split where the two bones meet; the colour warms toward the top.
    const float height = (s.name == "DIMETRODON" ? 2.6f : 2.1f) * hh;
    // Hips and spine share their origin, so one z axis serves both: negative over the rump,
    // positive over the back. The fin covers 0.75 of the first and 0.9 of the second.
    const float z0 = -0.75f * rump, z1 = 0.9f * spine, mid = 0.5f * (z0 + z1), half = 0.5f * (z1 - z0);
    // Half an ellipse on top of 0.8 hh. Both slabs ask it for z = 0, so they meet at one height:
    // with rump 1 and spine 2, mid is 0.525, half is 1.275 and the curve there is 0.91 of
    // `height`. The max keeps rounding at the ends from giving sqrt a negative number.
    auto top = [&](float z) { return hh * 0.8f + height * std::sqrt(std::max(0.0f, 1.0f - std::pow((z - mid) / half, 2.0f))); };
    auto paint = [&](float v) { return Mix(Shade(c.accent, 0.75f), c.accent, v); };
    auto outline = [&](float from, float to) {
      std::vector<glm::vec2> points{{from, 0.6f * hh}};
      for (int i = 0; i <= 5; ++i) {
        const float z = from + (to - from) * float(i) / 5.0f;
        points.push_back({z, std::max(top(z), 0.65f * hh)});
      }
      points.push_back({to, 0.6f * hh});
      return points;
    };
    Add(DinoBones::kHips, LowPolyMesh::Slab(outline(z0, 0.0f), {0, 0, 1}, {0, 1, 0}, 0.05f, paint));
    Add(DinoBones::kSpine, LowPolyMesh::Slab(outline(0.0f, z1), {0, 0, 1}, {0, 1, 0}, 0.05f, paint));
  }
  if (f.backPlates) {
    // Plates in two staggered rows, tallest over the hips; the winged character carries a single low ridge.
    const bool ridge = f.wings;
    const float scale = ridge ? 0.35f : 1.0f;
    auto plate = [&](const std::string& bone, float z, float height, float x) {
      const float w = 0.55f * height;
      std::vector<glm::vec2> outline{{z - w, 0.0f}, {z + w, 0.0f}, {z + 0.6f * w, 0.6f * height}, {z + 0.1f * w, height},
                                     {z - 0.6f * w, 0.6f * height}};
      MeshData p = LowPolyMesh::Slab(outline, {0, 0, 1}, {0, 1, 0}, 0.05f,
                                     [&](float v) { return v > 0.7f ? Mix(c.accent, c.horn, 0.4f) : c.accent; });
      // Lifted to 0.82 hh, below the top of the body, so the flat base is buried in the back.
      Add(bone, p, Translate({x, 0.82f * hh, 0.0f}));
    };
    const int hipPlates = 3, spinePlates = 4;
    for (int i = 0; i < hipPlates; ++i) {
      const float z = -rump * (0.15f + 0.8f * float(i) / float(hipPlates));
      // Heights fall away from the joint, 1.4, 1.15 and 0.9 hh. Even plates go to one side and odd
      // ones to the other, while a ridge stays on the middle line.
      plate(DinoBones::kHips, z, scale * hh * (1.4f - 0.25f * float(i)), ridge ? 0.0f : (i % 2 ? 0.12f : -0.12f) * hw);
    }
    for (int i = 0; i < spinePlates; ++i) {
      const float z = spine * (0.08f + 0.85f * float(i) / float(spinePlates));
      // The signs are the reverse of the hips', so the first plate here and the first hip plate,
      // which are neighbours across the joint, stand on opposite sides and the stagger carries on.
      plate(DinoBones::kSpine, z, scale * hh * (1.3f - 0.22f * float(i)), ridge ? 0.0f : (i % 2 ? -0.12f : 0.12f) * hw);
    }
    if (!ridge) {
      // At most two small plates, and none on the last segment: a tail of one segment gets none,
      // since the limit is then 0.
      for (int i = 1; i <= std::min(2, s.tailSegments - 1); ++i) {
        MeshData p = LowPolyMesh::Slab({{-0.25f, 0.0f}, {0.2f, 0.0f}, {0.0f, 0.5f * hh}}, {0, 0, 1}, {0, 1, 0}, 0.05f,
                                       [&](float) { return c.accent; });
        Add(DinoBones::Tail(i), p, Translate({0.0f, 0.25f * s.tailWidth, -0.4f * rig.tailSegment}));
      }
    }
  }
}

void Builder::BossMarks() {
  if (!boss) return;
  // Glowing spikes down both sides of the back and a glowing mark on the brow: the boss reads at a glance.
  for (int i = 0; i < 3; ++i) {
    const float z = rig.spineLength * (0.15f + 0.3f * float(i));
    // Filed with the glowing pieces rather than the hide, because emission belongs to a whole
    // material and cannot be set per vertex here.
    AddMirrored(DinoBones::kSpine,
                LowPolyMesh::Spike({0.45f * hw, 0.75f * hh, z}, {0.62f * hw, 0.75f * hh + 0.45f, z - 0.15f}, 0.09f, 4, kGlow),
                &glowPieces);
  }
  for (int i = 0; i < 2; ++i) {
    const float z = -rig.rumpLength * (0.2f + 0.45f * float(i));
    AddMirrored(DinoBones::kHips,
                LowPolyMesh::Spike({0.45f * hw, 0.72f * hh, z}, {0.6f * hw, 0.72f * hh + 0.38f, z - 0.15f}, 0.08f, 4, kGlow),
                &glowPieces);
  }
  const float H = 0.5f * s.headHeight, L = s.headLength;
  // Appended directly: it sits on the middle line, so AddMirrored would double it, and Add writes
  // only to the hide map.
  MeshBuilder::Append(glowPieces[DinoBones::kHead],
                      LowPolyMesh::Ball({0.0f, 1.0f * H, 0.3f * L}, {0.12f, 0.05f, 0.2f}, 4, 2, kGlow));
}

size_t Triangles(const MeshData& m) { return m.TriangleCount(); }

DinoMeshSet Build(const DinoSpeciesDef& species, bool boss) {
  // Declared before the Builder, which keeps a reference to it.
  const DinoRigLayout rig = MakeDinoRigLayout(species);
  Builder b(species, rig, boss);
  b.Torso();
  b.Neck();
  b.Head();
  b.Tail();
  b.Legs();
  b.Arms();
  b.Wings();
  b.BackFeatures();
  b.BossMarks();

  DinoMeshSet set;
  fw::Material body;
  body.vertexColours = true;
  // Bones in rig order, so a model's parts draw in a stable order.
  for (const DinoBoneDef& bone : rig.bones) {
    // The mesh is moved out of the Builder, so each entry can be taken once and the Builder is
    // spent after this loop. Entries without triangles are left out.
    if (auto it = b.pieces.find(bone.name); it != b.pieces.end() && Triangles(it->second) > 0)
      set.parts.push_back({bone.name, "", std::make_shared<const MeshData>(std::move(it->second)), body});
    if (auto it = b.eyePieces.find(bone.name); it != b.eyePieces.end()) {
      fw::Material eyes = body;
      eyes.castShadows = false;
      // A bone can yield up to three parts; the suffix tells the extra ones apart from the hide on
      // the same bone.
      set.parts.push_back({bone.name, bone.name + "_Eyes", std::make_shared<const MeshData>(std::move(it->second)), eyes});
    }
    if (auto it = b.glowPieces.find(bone.name); it != b.glowPieces.end()) {
      fw::Material glow = body;
      // Added on top of the baked vertex colour, and only on this copy, so the hide's material
      // stays unlit by it.
      glow.emission = kGlowEmission;
      glow.castShadows = false;
      set.parts.push_back({bone.name, bone.name + "_Glow", std::make_shared<const MeshData>(std::move(it->second)), glow});
    }
  }
  return set;
}

} // namespace

size_t DinoMeshSet::TriangleCount() const {
  size_t n = 0;
  // A part without a mesh counts as zero.
  for (const DinoMeshPart& p : parts) n += p.mesh ? p.mesh->TriangleCount() : 0;
  return n;
}

DinoColours DinoPaint(const DinoSpeciesDef& species, bool boss) {
  DinoColours c = species.colours;
  if (!boss) return c;
  // Darker hide with a red cast, crimson accents, bone-white spikes.
  c.main = Mix(Shade(c.main, 0.62f), glm::vec4(0.32f, 0.06f, 0.05f, 1.0f), 0.3f);
  c.belly = Mix(Shade(c.belly, 0.7f), glm::vec4(0.5f, 0.25f, 0.2f, 1.0f), 0.25f);
  // Accent and horn are replaced outright, so every boss shares them whatever its species' own
  // colours.
  c.accent = glm::vec4(0.78f, 0.08f, 0.06f, 1.0f);
  c.horn = glm::vec4(0.95f, 0.92f, 0.85f, 1.0f);
  return c;
}

// The returned reference lasts until a later call for another species or variant finds the set
// unused and erases it. To keep meshes longer, hold a copy of their shared pointers, which also
// keeps the entry cached.
const DinoMeshSet& DinoMeshesFor(const DinoSpeciesDef& species, bool boss) {
  static std::map<std::pair<std::string, bool>, DinoMeshSet> cache;
  // Only the name and the variant identify a set: a definition with changed sizes but the same
  // name gets the cached meshes while they last.
  const auto key = std::make_pair(species.name, boss);
  // A set whose meshes only the cache still holds belongs to a model that is gone (the battle of a species
  // the player has left): it goes, so a long session keeps the sets of what is on show, not of all it met.
  std::erase_if(cache, [&key](const auto& entry) {
    // The set being asked for is kept even if nothing uses it at the moment, which saves
    // rebuilding it. For the others, one mesh still held elsewhere is enough to keep the whole
    // set.
    if (entry.first == key) return false;
    for (const DinoMeshPart& part : entry.second.parts)
      if (part.mesh.use_count() > 1) return false;
    return true;
  });
  auto it = cache.find(key);
  // Erasing and inserting in a std::map leave references to other entries valid, so sets handed
  // out earlier and still in use are not disturbed.
  if (it == cache.end()) it = cache.emplace(key, Build(species, boss)).first;
  return it->second;
}

} // namespace content
