// Low-poly, flat-shaded mesh pieces the dinosaurs and the island are assembled from.
//
// Every function here writes faceted triangles (three vertices of its own per triangle, the face normal, one
// colour per face), so pieces can be appended into one mesh per bone (fw::MeshBuilder::Append) and keep the
// faceted look. Units are rig
// units; +Z forward, +Y up, +X the model's left.
#pragma once

#include "platform/render/MeshData.h"

#include <functional>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace content {

// One cross-section of a loft: an ellipse-like polygon of half-width `w` and half-height `h` centred at
// (x, y) at position `z` along the loft.
struct LoftRing {
  float z = 0.0f;
  float w = 0.1f;
  float h = 0.1f;
  float y = 0.0f;
  float x = 0.0f;
  bool stripe = false; // faces from this ring to the next that look up take the stripe colour
};

struct LoftPaint {
  glm::vec4 main{1.0f};
  glm::vec4 belly{1.0f};  // faces looking down (normal y below -0.35)
  glm::vec4 stripe{1.0f}; // upward faces of rings marked `stripe`
};

class LowPolyMesh {
public:
  // A tube through `rings` (at least two, in any order along z) with `sides` faces around, closed at both
  // ends. Faces point outwards whatever the ring order.
  static fw::MeshData Loft(const std::vector<LoftRing>& rings, int sides, const LoftPaint& paint);
  // A flat slab: the convex outline `points` (u, v) placed at u * uAxis + v * vAxis, `thickness` thick along
  // the normal of that plane; `colour(v01)` colours the faces by the height (0..1 of the outline's v range).
  static fw::MeshData Slab(const std::vector<glm::vec2>& points, glm::vec3 uAxis, glm::vec3 vAxis, float thickness,
                           const std::function<glm::vec4(float v01)>& colour);
  // A pointed cone from `base` to `tip` with a base of `radius`, `sides` faces (horns, spikes, claws).
  static fw::MeshData Spike(glm::vec3 base, glm::vec3 tip, float radius, int sides, glm::vec4 colour);
  // A low faceted ball of radii `radii` at `centre` (eyes, clubs, knobs).
  static fw::MeshData Ball(glm::vec3 centre, glm::vec3 radii, int segments, int rings, glm::vec4 colour);
  // A cuboid between `from` and `to` (a limb segment) with a square section of `from`/`to` half-widths.
  static fw::MeshData Segment(glm::vec3 from, glm::vec3 to, float fromRadius, float toRadius, int sides,
                              glm::vec4 colour, glm::vec4 bellyColour);

  // Adds one triangle with its face normal and colour.
  static void Triangle(fw::MeshData& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 colour);
};

} // namespace content
