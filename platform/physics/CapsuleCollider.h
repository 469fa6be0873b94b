// A capsule: a cylinder with hemispherical ends along one local axis (Y by default).
// Scale: the height follows the scale along the axis, the radius the larger of the other two.
#pragma once

#include "platform/physics/Collider.h"

namespace fw {

class CapsuleCollider : public Behaviour<CapsuleCollider, Collider> {
public:
  float radius = 0.5f;
  // Full height including both ends; a height below 2 × radius makes a sphere.
  float height = 2.0f;
  // 0 = X, 1 = Y, 2 = Z.
  int direction = 1;

  ColliderShapeDesc shapeDesc() const override {
    return {ColliderShapeDesc::Kind::Capsule, {radius, height, 0.0f}, direction, 0};
  }
};

} // namespace fw
