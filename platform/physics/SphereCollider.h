// A sphere; its radius follows the largest scale of the object.
#pragma once

#include "platform/physics/Collider.h"

namespace fw {

class SphereCollider : public Behaviour<SphereCollider, Collider> {
public:
  float radius = 0.5f;

  ColliderShapeDesc shapeDesc() const override {
    return {ColliderShapeDesc::Kind::Sphere, {radius, 0.0f, 0.0f}, 1, 0};
  }
};

} // namespace fw
