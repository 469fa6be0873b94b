/*
 * Mirrors the boost timer on the button and fill image, skipping whichever is absent.
 */
#include "channel/ShowCountDown.h"

#include "channel/Powerful.h"
#include "platform/core/GameObject.h"

void ShowCountDown::Start() { button = gameObject().GetComponent<fw::Button>(); }

void ShowCountDown::Update() {
  const float x = Powerful::Timer / Powerful::kMaxTimer;
  // The exact comparison works because Powerful clamps the timer to exactly 0.
  if (fw::Button* b = button.get()) b->interactable = x == 0.0f;
  if (fw::Image* fill = image.get()) fill->SetFillAmount(1.0f - x);
}
