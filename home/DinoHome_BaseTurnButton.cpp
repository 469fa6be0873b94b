/*
 * Turns the button's polled pressed state into one start or stop operation per change; held_ keeps
 * the state of the last frame, so a steady hold sends nothing more.
 */
#include "home/DinoHome_BaseTurnButton.h"

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"

void DinoHome_BaseTurnButton::Send(bool start) {
  fw::Component* stand = baseController.get();
  if (!stand) return;
  const char* operation = clockwise ? (start ? "StartRotateClockWise" : "StopRotateClockWise")
                                    : (start ? "StartRotateAntiClockWise" : "StopRotateAntiClockWise");
  fw::Engine::CallOperation(*stand, operation, {});
}

void DinoHome_BaseTurnButton::Update() {
  const fw::Button* button = gameObject().GetComponent<fw::Button>();
  // A missing, disabled or inactive button counts as released, so a turn under way is stopped.
  const bool held = button && button->isActiveAndEnabled() && button->isPressed();
  if (held != held_) Send(held);
  held_ = held;
}

void DinoHome_BaseTurnButton::OnDisable() {
  // Hidden while held (the selection view takes over): the release never comes, so stop here.
  if (held_) Send(false);
  held_ = false;
}
