// An oriented box of `size` (full edge lengths, local units) around `center`, scaled with the object.
#pragma once

#include "platform/physics/Collider.h"

namespace fw {

class BoxCollider : public Behaviour<BoxCollider, Collider> {
public:
  glm::vec3 size{1.0f};

  ColliderShapeDesc shapeDesc() const override { return {ColliderShapeDesc::Kind::Box, size, 1, 0}; }
};

} // namespace fw
