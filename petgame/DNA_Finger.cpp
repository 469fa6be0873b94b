/*
 * FixedUpdate moves the object towards the held pointer, and Update switches the glow to match.
 */
#include "petgame/DNA_Finger.h"

#include "petgame/MT_Motion.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/view/Camera.h"
#include "platform/view/SpriteRenderer.h"

void DNA_Finger::FixedUpdate() {
  if (!fw::Input::PointerHeld()) return;
  fw::Camera* camera = fw::Camera::main();
  if (!camera) return;
  auto at = camera->ScreenPointToPlaneZ(fw::Input::PointerPosition(), fw::Input::PointerDrawableSize());
  if (!at) return;
  // The step is capped at 100 units per second: 2 units for a deltaTime of 0.02.
  transform().SetPosition(mt::MoveTowards(transform().position(), *at, 100.0f * fw::Time::deltaTime()));
}

void DNA_Finger::Update() {
  if (auto* g = glow.get()) g->SetEnabled(fw::Input::PointerHeld());
}
