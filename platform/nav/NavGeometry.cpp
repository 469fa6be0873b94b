/*
 * Gathers triangle pieces into the shared walkable or obstacle arrays, renumbering the indices of
 * each appended piece so that separately authored lists can be added one after another.
 */
#include "platform/nav/NavGeometry.h"

namespace fw {

namespace {
void Append(std::vector<glm::vec3>& toPoints, std::vector<uint32_t>& toIndices, const std::vector<glm::vec3>& points,
            const std::vector<uint32_t>& triangleIndices) {
  // Taken before the insert, since it must count only the vertices already there: with 4 present,
  // an incoming index 2 becomes 6.
  const auto base = static_cast<uint32_t>(toPoints.size());
  toPoints.insert(toPoints.end(), points.begin(), points.end());
  toIndices.reserve(toIndices.size() + triangleIndices.size());
  for (uint32_t i : triangleIndices) toIndices.push_back(base + i);
}
} // namespace

void NavGeometry::AddWalkable(const std::vector<glm::vec3>& points, const std::vector<uint32_t>& triangleIndices) {
  Append(vertices, indices, points, triangleIndices);
}

void NavGeometry::AddObstacle(const std::vector<glm::vec3>& points, const std::vector<uint32_t>& triangleIndices) {
  Append(obstacleVertices, obstacleIndices, points, triangleIndices);
}

void NavGeometry::AddWalkableRect(float minX, float minZ, float maxX, float maxZ, float y) {
  // Counter-clockwise seen from above: (minX,minZ) -> (minX,maxZ) -> (maxX,maxZ) faces +y.
  AddWalkable({{minX, y, minZ}, {minX, y, maxZ}, {maxX, y, maxZ}, {maxX, y, minZ}}, {0, 1, 2, 0, 2, 3});
}

} // namespace fw
