// The geometry of steering the battle dinosaur through its joystick.
//
// The dinosaur reads the stick as a direction on the ground (DinoPlay_CharacterController::MoveVector: the
// stick's up is the world's forward, +Z, and its right the world's right, -X, whatever the camera does), and
// these functions use that same reading backwards. Any deflection moves it at full speed along its own
// facing while it turns toward the stick's direction, so it cannot turn on the spot: a goal close beside it
// would be circled for ever. HeadingToward therefore drives straight on first when the goal lies too far to
// the side for the turning circle, and turns back once it has room.
//
// Everything here works on the ground plane (y is ignored); angles are radians, positive to the dinosaur's
// right (clockwise seen from above).
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

class AutopilotSteering {
public:
  // The stick (unit length) that asks for the world direction `direction`; (0, 0) for a zero direction.
  static glm::vec2 StickFor(const glm::vec3& direction);
  // The world direction on the ground that the stick `axes` asks for (unit length, or zero).
  static glm::vec3 DirectionOf(const glm::vec2& axes);
  // The signed angle from `facing` to `direction` on the ground, in -pi..pi, positive to the right.
  static float AngleTo(const glm::vec3& facing, const glm::vec3& direction);
  // Distance on the ground.
  static float GroundDistance(const glm::vec3& a, const glm::vec3& b);
  // `direction` turned by `radians` to the right about the vertical.
  static glm::vec3 TurnRight(const glm::vec3& direction, float radians);

  // The direction to push for a body at `position` facing `facing` to reach `goal`, given the radius of its
  // turning circle: toward the goal, or straight ahead while the goal lies inside the turning circle on
  // either side (it drives on until the goal can be reached by turning).
  static glm::vec3 HeadingToward(const glm::vec3& position, const glm::vec3& facing, const glm::vec3& goal,
                                 float turnRadius);
};
