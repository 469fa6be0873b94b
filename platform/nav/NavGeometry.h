// The geometry a navigation mesh is built from, in world units (y up).
//
// Walkable triangles are the ground (terrain, floors, ramps): their front faces wind counter-clockwise seen
// from above (the usual GL winding), and a triangle steeper than the mesh's slope limit, or facing down, is not
// walked on. Obstacle triangles are solid and never walked on (trunks, rock meshes); an obstacle lower than a
// step is stepped over. Obstacle boxes block everything inside them from their bottom (and a step below, so a
// box set on uneven ground still blocks) to their top; a closed obstacle mesh is better given as boxes, because a
// mesh only blocks where it has surfaces and could leave a walkable pocket inside a tall hollow shape.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

namespace fw {

// A solid box turned by `yaw` radians about the vertical axis (positive turns +x toward -z, as a rotation
// about +y does).
struct NavBox {
  glm::vec3 center{0.0f};
  glm::vec3 halfExtents{0.5f};
  float yaw = 0.0f;
  bool operator==(const NavBox&) const = default;
};

struct NavGeometry {
  std::vector<glm::vec3> vertices;
  std::vector<uint32_t> indices; // three per walkable triangle, into `vertices`
  std::vector<glm::vec3> obstacleVertices;
  std::vector<uint32_t> obstacleIndices; // three per obstacle triangle, into `obstacleVertices`
  std::vector<NavBox> obstacleBoxes;

  // Appends a walkable triangle list; `triangleIndices` index `points` and are offset here.
  void AddWalkable(const std::vector<glm::vec3>& points, const std::vector<uint32_t>& triangleIndices);
  // Appends a solid triangle list (same convention).
  void AddObstacle(const std::vector<glm::vec3>& points, const std::vector<uint32_t>& triangleIndices);
  void AddObstacleBox(const NavBox& box) { obstacleBoxes.push_back(box); }
  // Appends a flat walkable rectangle at height `y` spanning [minX, maxX] x [minZ, maxZ], as two triangles.
  void AddWalkableRect(float minX, float minZ, float maxX, float maxZ, float y);

  bool operator==(const NavGeometry&) const = default;
};

} // namespace fw
