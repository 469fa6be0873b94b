#include "bot/AutopilotSteering.h"

#include "battle/player/DinoPlay_CharacterController.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace {

glm::vec3 Flat(const glm::vec3& v) { return {v.x, 0.0f, v.z}; }

glm::vec3 FlatUnit(const glm::vec3& v) {
  const glm::vec3 f = Flat(v);
  const float length = glm::length(f);
  return length > 1e-6f ? f / length : glm::vec3(0.0f);
}

} // namespace

glm::vec2 AutopilotSteering::StickFor(const glm::vec3& direction) {
  // The dinosaur's own reading of the stick gives the two ground directions its axes stand for.
  const glm::vec3 right = FlatUnit(DinoPlay_CharacterController::MoveVector({1.0f, 0.0f}));
  const glm::vec3 up = FlatUnit(DinoPlay_CharacterController::MoveVector({0.0f, 1.0f}));
  const glm::vec3 d = FlatUnit(direction);
  const glm::vec2 axes{glm::dot(d, right), glm::dot(d, up)};
  const float length = glm::length(axes);
  return length > 1e-6f ? axes / length : glm::vec2(0.0f);
}

glm::vec3 AutopilotSteering::DirectionOf(const glm::vec2& axes) {
  return FlatUnit(DinoPlay_CharacterController::MoveVector(axes));
}

float AutopilotSteering::AngleTo(const glm::vec3& facing, const glm::vec3& direction) {
  const glm::vec3 f = FlatUnit(facing);
  const glm::vec3 d = FlatUnit(direction);
  // Forward +Z, right -X: the right-hand turn from f to d is the negative of the usual counter-clockwise
  // angle measured in (z, x).
  const float cross = f.z * d.x - f.x * d.z; // > 0: d lies toward +X of f, which is left of a +Z facing
  const float dot = f.x * d.x + f.z * d.z;
  return -std::atan2(cross, dot);
}

float AutopilotSteering::GroundDistance(const glm::vec3& a, const glm::vec3& b) { return glm::length(Flat(b - a)); }

glm::vec3 AutopilotSteering::TurnRight(const glm::vec3& direction, float radians) {
  // Turning right about +Y is a negative rotation in the usual sense (forward +Z toward -X).
  const float c = std::cos(-radians), s = std::sin(-radians);
  return {direction.x * c + direction.z * s, direction.y, -direction.x * s + direction.z * c};
}

glm::vec3 AutopilotSteering::HeadingToward(const glm::vec3& position, const glm::vec3& facing,
                                           const glm::vec3& goal, float turnRadius) {
  const glm::vec3 toGoal = Flat(goal - position);
  if (glm::length(toGoal) < 1e-4f) return glm::vec3(0.0f);
  const glm::vec3 f = FlatUnit(facing);
  if (turnRadius > 0.0f && glm::length(f) > 0.0f) {
    // The two turning circles touch the body at its side: their centres lie one radius to the left and right.
    const glm::vec3 rightSide = TurnRight(f, 1.5707964f);
    const glm::vec3 rightCentre = Flat(position) + rightSide * turnRadius;
    const glm::vec3 leftCentre = Flat(position) - rightSide * turnRadius;
    const glm::vec3 g = Flat(goal);
    if (glm::length(g - rightCentre) < turnRadius || glm::length(g - leftCentre) < turnRadius) return f;
  }
  return FlatUnit(toGoal);
}
