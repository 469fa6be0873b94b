// The Home screen's display stand: it turns while a turn button is held or the stand is dragged, and a tap
// on it makes the dinosaur change between standing, running on the spot and attacking.
//
// The stand's tree: child 0 the mount, its child 0 the model shown, whose child 0 carries the model's
// Animator (flags "Run" and "Attack"). The model is replaced whenever the character changes, so the Animator
// is looked up again whenever the one held is gone; the index then follows the new model's flags (a model
// put up running counts as index 1), so every tap changes what the player sees.
//
// Hooks: FixedUpdate turns `baseModel` by ±kTurnDegreesPerSecond × the physics step while a flag is set
// (both at once cancel out); Update follows a drag of `dragArea`; OnTap (a tap on the stand's collider, or
// the automation's `tap`) runs SetNextAnimation.
//
// Named operations: "StartRotateClockWise", "StopRotateClockWise", "StartRotateAntiClockWise",
// "StopRotateAntiClockWise", "SetNextAnimation".
#pragma once

#include "platform/core/Component.h"

#include <glm/vec2.hpp>

namespace fw {
class Animator;
class Joystick;
} // namespace fw

class DinoHome_BaseController : public fw::Behaviour<DinoHome_BaseController> {
public:
  fw::ObjectRef baseModel;           // the object that turns (absent: the stand itself)
  fw::Ref<fw::Animator> myAnimator;  // found at first use (see above)
  int animationIndex = 0;            // 0 idle, 1 run, 2 attack
  bool isRotateClockwise = false;
  bool isRotateAntiClockwise = false;

  // A touch area over the stand (a Joystick widget): while it is dragged the stand turns with the pointer,
  // `dragDegreesPerUnit` degrees per unit of the stick's horizontal axis; a press released having moved less
  // than `tapTravel` (axis units, both axes) counts as a tap on the stand. Absent: no dragging.
  fw::Ref<fw::Joystick> dragArea;
  float dragDegreesPerUnit = 180.0f;
  float tapTravel = 0.04f;

  static constexpr float kTurnDegreesPerSecond = 40.0f;

  void StartRotateClockWise() { isRotateClockwise = true; }
  void StopRotateClockWise() { isRotateClockwise = false; }
  void StartRotateAntiClockWise() { isRotateAntiClockwise = true; }
  void StopRotateAntiClockWise() { isRotateAntiClockwise = false; }
  // index = (index + 1) mod 3, then the flags: 0 "Run" off "Attack" off, 1 "Run" on, 2 "Attack" on.
  void SetNextAnimation();

  void FixedUpdate() override;
  void Update() override;
  void OnTap() override { SetNextAnimation(); }
  void OnDisable() override;

  static void DeclareMessages(fw::MessageTableBuilder<DinoHome_BaseController>& t);

private:
  fw::Animator* FindAnimator();
  fw::GameObject& Turning();

  bool dragging_ = false;
  glm::vec2 lastAxes_{0.0f};
  float travel_ = 0.0f;
};
