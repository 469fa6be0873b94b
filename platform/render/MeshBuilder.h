// Procedural geometry: the primitives that low-poly models are assembled from.
//
// Every shape is centred on the origin unless noted, +Y up, metres, counter-clockwise outward-facing triangles,
// unit normals, uvs 0..1 and one vertex colour. Smooth shapes share normals between faces; Faceted() turns any
// mesh into flat-shaded facets, the low-poly look.
#pragma once

#include "platform/render/MeshData.h"

#include <functional>
#include <glm/mat4x4.hpp>

namespace fw {

class MeshBuilder {
public:
  // An axis-aligned box of the given full size.
  static MeshData Box(glm::vec3 size, glm::vec4 colour = glm::vec4(1.0f));
  // A UV sphere: `segments` around (>= 3), `rings` from pole to pole (>= 2).
  static MeshData Sphere(float radius, int segments = 16, int rings = 10, glm::vec4 colour = glm::vec4(1.0f));
  // A closed cylinder standing on the origin's height centre (from -height/2 to +height/2).
  static MeshData Cylinder(float radius, float height, int segments = 16, glm::vec4 colour = glm::vec4(1.0f));
  // A closed cone, base at -height/2, tip at +height/2.
  static MeshData Cone(float radius, float height, int segments = 16, glm::vec4 colour = glm::vec4(1.0f));
  // A capsule along Y: total height includes the caps (at least 2 * radius).
  static MeshData Capsule(float radius, float height, int segments = 16, int capRings = 4,
                          glm::vec4 colour = glm::vec4(1.0f));
  // A grid in the XZ plane, width along X and depth along Z, `cellsX` by `cellsZ` cells, each vertex raised to
  // height(x, z) and coloured by colour(x, z, y) when given.
  using HeightFn = std::function<float(float x, float z)>;
  using ColourFn = std::function<glm::vec4(float x, float z, float y)>;
  static MeshData Plane(float width, float depth, int cellsX = 1, int cellsZ = 1, const HeightFn& height = {},
                        const ColourFn& colour = {});

  // Appends `part` to `into`, transformed by `transform` (normals by its inverse transpose).
  static void Append(MeshData& into, const MeshData& part, const glm::mat4& transform = glm::mat4(1.0f));
  // Flat shading: every triangle gets its own three vertices with the face normal.
  static MeshData Faceted(const MeshData& mesh);
  // Sets every vertex colour.
  static void SetColour(MeshData& mesh, glm::vec4 colour);
};

} // namespace fw
