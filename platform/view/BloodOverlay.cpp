/*
 * Turns a fading hit amount and a held floor into the alpha of a FullScreenOverlay on the same
 * object, once per frame.
 */
#include "platform/view/BloodOverlay.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/view/FullScreenOverlay.h"

#include <algorithm>

namespace fw {

void BloodOverlay::Awake() {
  // An overlay already on the object keeps its own sprite and settings; from then on only its
  // alpha is driven.
  if (!gameObject().GetComponent<FullScreenOverlay>()) {
    FullScreenOverlay& o = gameObject().AddComponent<FullScreenOverlay>();
    o.sprite = "vignette_blood";
    o.aboveInterface = false;
    o.colour = glm::vec4(1.0f, 1.0f, 1.0f, 0.0f);
  }
}

float BloodOverlay::strength() const { return std::clamp(std::max(bloodAmount, minBloodAmount), 0.0f, 1.0f); }

void BloodOverlay::Update() {
  // A value of 1 at the default 1.5 per second is gone in about 0.67 s; the max stops it at 0.
  bloodAmount = std::max(0.0f, bloodAmount - fadeSpeed * Time::deltaTime());
  if (FullScreenOverlay* o = gameObject().GetComponent<FullScreenOverlay>()) o->colour.a = strength() * maxAlpha;
}

} // namespace fw
