// Geometry handed to the renderer once (Renderer::CreateMesh): triangles in the mesh's own space.
//
// Units are metres; +Y is up; triangles wind counter-clockwise seen from the side their normals face (back faces
// are culled unless the material is double-sided). Attributes other than positions may be left empty: normals
// then default to +Y, colours to white, uvs to (0, 0). Without indices, every three positions are a triangle.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <cstdint>
#include <vector>

namespace fw {

struct MeshData {
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<glm::vec4> colours;  // RGBA 0..1, multiplied with the material colour when it uses vertex colours
  std::vector<glm::vec2> uvs;      // texture coordinates, (0, 0) is the image's first (top) row
  std::vector<uint32_t> indices;
  // A large mesh is drawn in square cells of about this size (world units, along x and z): cells out of view are
  // left out, and cells no shadow can reach skip the shadow look-up. 0: the renderer's default (4). Finer cells
  // suit ground seen from close by, where every cell is large on screen; the mesh's own triangles set the limit.
  float cellSize = 0.0f;

  size_t TriangleCount() const { return (indices.empty() ? positions.size() : indices.size()) / 3; }
};

} // namespace fw
