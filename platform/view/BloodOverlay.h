// The full-screen blood effect: red edges whose strength is the larger of `bloodAmount` and
// `minBloodAmount` (0 clear, 1 strongest). The game writes both values; the overlay draws through a
// FullScreenOverlay on the same object with the "vignette_blood" sprite.
#pragma once

#include "platform/core/Component.h"

namespace fw {

class BloodOverlay : public Behaviour<BloodOverlay> {
public:
  float bloodAmount = 0.0f;    // rises with each hit, fades by itself
  float minBloodAmount = 0.0f; // a floor held while the player is hurt
  float fadeSpeed = 1.5f;      // bloodAmount lost per second
  float maxAlpha = 0.85f;

  void Awake() override;
  void Update() override;
  float strength() const;
};

} // namespace fw
