#include "home/DinoHome_BaseController.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Joystick.h"

#include <glm/geometric.hpp>

void DinoHome_BaseController::DeclareMessages(fw::MessageTableBuilder<DinoHome_BaseController>& t) {
  t.Add("StartRotateClockWise", &DinoHome_BaseController::StartRotateClockWise);
  t.Add("StopRotateClockWise", &DinoHome_BaseController::StopRotateClockWise);
  t.Add("StartRotateAntiClockWise", &DinoHome_BaseController::StartRotateAntiClockWise);
  t.Add("StopRotateAntiClockWise", &DinoHome_BaseController::StopRotateAntiClockWise);
  t.Add("SetNextAnimation", &DinoHome_BaseController::SetNextAnimation);
}

fw::GameObject& DinoHome_BaseController::Turning() {
  fw::GameObject* turning = baseModel.get();
  return turning ? *turning : gameObject();
}

fw::Animator* DinoHome_BaseController::FindAnimator() {
  if (fw::Animator* held = myAnimator.get()) return held;
  fw::GameObject* mount = gameObject().child(0);
  fw::GameObject* model = mount ? mount->child(0) : nullptr;
  fw::GameObject* rig = model ? model->child(0) : nullptr;
  fw::Animator* animator = rig ? rig->GetComponent<fw::Animator>() : nullptr;
  if (!animator) return nullptr;
  myAnimator = *animator;
  // A new model: count from what it is doing, so the next tap shows the next look.
  animationIndex = animator->GetBool("Attack") ? 2 : animator->GetBool("Run") ? 1 : 0;
  return animator;
}

void DinoHome_BaseController::SetNextAnimation() {
  fw::Animator* animator = FindAnimator();
  animationIndex = (animationIndex + 1) % 3;
  if (!animator) return;
  animator->SetBool("Run", animationIndex == 1);
  animator->SetBool("Attack", animationIndex == 2);
}

void DinoHome_BaseController::FixedUpdate() {
  const float direction = (isRotateClockwise ? 1.0f : 0.0f) - (isRotateAntiClockwise ? 1.0f : 0.0f);
  if (direction != 0.0f) Turning().transform().RotateYaw(direction * kTurnDegreesPerSecond * fw::Time::fixedDeltaTime());
}

void DinoHome_BaseController::Update() {
  FindAnimator(); // keeps the index in step with a model put up since the last frame
  fw::Joystick* area = dragArea.get();
  const bool held = area && area->isActiveAndEnabled() && area->dragging();
  if (held) {
    const glm::vec2 axes = area->axes();
    if (dragging_) {
      // The front of the stand follows the pointer: a drag to the right turns it anticlockwise seen from above.
      Turning().transform().RotateYaw(-(axes.x - lastAxes_.x) * dragDegreesPerUnit);
      travel_ += glm::length(axes - lastAxes_);
    } else {
      travel_ = 0.0f;
    }
    lastAxes_ = axes;
  } else if (dragging_ && travel_ < tapTravel) {
    SetNextAnimation(); // pressed and let go on the spot: a tap on the stand
  }
  dragging_ = held;
}

void DinoHome_BaseController::OnDisable() {
  isRotateClockwise = isRotateAntiClockwise = false;
  dragging_ = false;
}
