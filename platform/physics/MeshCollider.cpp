/*
 * Builds collision meshes from raw triangle lists, keeping only triangles that can be looked up.
 * SetMesh makes a new mesh each time, whose new version changes the collider's shape description.
 */
#include "platform/physics/MeshCollider.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <atomic>
#include <string>

namespace fw {

std::shared_ptr<const CollisionMesh> MakeCollisionMesh(std::vector<glm::vec3> positions, std::vector<uint32_t> indices,
                                                       const std::string& who) {
  // Raised before use, so the first mesh gets 1 and 0 remains for a collider without a mesh.
  static std::atomic<uint64_t> versions{0};
  auto mesh = std::make_shared<CollisionMesh>();
  mesh->positions = std::move(positions);
  // Counts indices, not triangles: 8 indices drop 2 here, and a bad triangle adds 3 more.
  size_t dropped = indices.size() % 3;
  mesh->indices.reserve(indices.size() - dropped);
  const size_t count = mesh->positions.size();
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    if (indices[i] >= count || indices[i + 1] >= count || indices[i + 2] >= count) {
      dropped += 3;
      continue;
    }
    mesh->indices.insert(mesh->indices.end(), {indices[i], indices[i + 1], indices[i + 2]});
  }
  if (dropped > 0)
    LogErrorOnce("physics", "the collision mesh of " + who + " has indices out of range or a partial triangle; " +
                                std::to_string(dropped) + " indices dropped");
  mesh->version = ++versions;
  return mesh;
}

void MeshCollider::SetMesh(std::vector<glm::vec3> positions, std::vector<uint32_t> indices) {
  // The object's name is read only when the handle is not null.
  const std::string who = !handle().IsNull() ? "\"" + gameObject().name + "\"" : std::string("a mesh collider");
  mesh_ = MakeCollisionMesh(std::move(positions), std::move(indices), who);
}

} // namespace fw
