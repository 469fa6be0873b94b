// A static triangle mesh (terrain, rocks): positions in the object's local frame and three indices per
// triangle. Both faces of a triangle are solid for rays and contacts. A mesh cannot be a dynamic body: on an
// object with a dynamic Rigidbody it behaves as kinematic.
//
// Copies of the component (template instances) share the mesh data; SetMesh replaces it for this one only.
#pragma once

#include "platform/physics/Collider.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace fw {

struct CollisionMesh {
  std::vector<glm::vec3> positions;
  std::vector<uint32_t> indices; // 3 per triangle
  uint64_t version = 0;          // unique per SetMesh call
};

class MeshCollider : public Behaviour<MeshCollider, Collider> {
public:
  // Triangles whose indices are out of range, and a trailing partial triangle, are dropped (reported once).
  void SetMesh(std::vector<glm::vec3> positions, std::vector<uint32_t> indices);
  const std::shared_ptr<const CollisionMesh>& mesh() const { return mesh_; }
  size_t triangleCount() const { return mesh_ ? mesh_->indices.size() / 3 : 0; }

  ColliderShapeDesc shapeDesc() const override {
    return {ColliderShapeDesc::Kind::Mesh, glm::vec3(0.0f), 1, mesh_ ? mesh_->version : 0};
  }

private:
  std::shared_ptr<const CollisionMesh> mesh_;
};

} // namespace fw
