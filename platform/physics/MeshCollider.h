// A static triangle mesh (terrain, rocks): positions in the object's local frame and three indices per
// triangle. Both faces of a triangle are solid for rays and contacts. A mesh cannot be a dynamic body: on an
// object with a dynamic Rigidbody it behaves as kinematic.
//
// Copies of the component (template instances) share the mesh data; SetMesh replaces it for this one only.
#pragma once

#include "platform/physics/Collider.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace fw {

// The physics world's search structure over a mesh, built at the mesh's first use and kept with it.
struct CollisionMeshTree;

struct CollisionMesh {
  std::vector<glm::vec3> positions;
  std::vector<uint32_t> indices; // 3 per triangle
  uint64_t version = 0;          // unique per mesh made
  mutable std::shared_ptr<CollisionMeshTree> tree;
};

// A mesh that colliders can share (terrain that every visit to a scene uses): triangles whose indices are out of
// range, and a trailing partial triangle, are dropped and reported once, naming `who`.
std::shared_ptr<const CollisionMesh> MakeCollisionMesh(std::vector<glm::vec3> positions, std::vector<uint32_t> indices,
                                                       const std::string& who = "a mesh collider");

class MeshCollider : public Behaviour<MeshCollider, Collider> {
public:
  // Triangles whose indices are out of range, and a trailing partial triangle, are dropped (reported once).
  void SetMesh(std::vector<glm::vec3> positions, std::vector<uint32_t> indices);
  // Uses a mesh made once for many colliders; its search structure is then built once too.
  void SetMesh(std::shared_ptr<const CollisionMesh> mesh) { mesh_ = std::move(mesh); }
  const std::shared_ptr<const CollisionMesh>& mesh() const { return mesh_; }
  size_t triangleCount() const { return mesh_ ? mesh_->indices.size() / 3 : 0; }

  ColliderShapeDesc shapeDesc() const override {
    return {ColliderShapeDesc::Kind::Mesh, glm::vec3(0.0f), 1, mesh_ ? mesh_->version : 0};
  }

private:
  std::shared_ptr<const CollisionMesh> mesh_;
};

} // namespace fw
