// NavSurface: marks its object's triangles as walkable ground for the scene's navigation mesh.
//
// The triangles are in the object's local frame; the mesh is built from them moved by the object's world
// matrix when the scene has loaded (NavigationSystem), so later moves of the object do not change the mesh
// until NavigationSystem::Rebuild. Front faces wind counter-clockwise seen from above, as GL draws them; a
// mirroring scale (negative determinant) is allowed, the winding is turned back when the mesh is built.
// Triangles with an index out of range are dropped (reported once). Hidden objects and disabled
// components add nothing.
//
// Copies of the component (template instances) share the triangle data.
#pragma once

#include "platform/core/Component.h"

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

namespace fw {

struct NavSurfaceMesh {
  std::vector<glm::vec3> positions; // local frame of the object
  std::vector<uint32_t> indices;    // three per triangle, into `positions`
};

class NavSurface : public Behaviour<NavSurface> {
public:
  std::shared_ptr<const NavSurfaceMesh> mesh;

  void SetMesh(std::vector<glm::vec3> positions, std::vector<uint32_t> indices) {
    mesh = std::make_shared<const NavSurfaceMesh>(NavSurfaceMesh{std::move(positions), std::move(indices)});
  }
  // A flat rectangle [minX, maxX] x [minZ, maxZ] at local height `y`, as two triangles facing up.
  void SetRect(float minX, float minZ, float maxX, float maxZ, float y = 0.0f) {
    SetMesh({{minX, y, minZ}, {minX, y, maxZ}, {maxX, y, maxZ}, {maxX, y, minZ}}, {0, 1, 2, 0, 2, 3});
  }
};

} // namespace fw
