// Blinks its object's text label: each frame the label's alpha moves by `speed` in the current direction
// (`toggle`, −1 fading out first), and the direction turns once the new alpha is at or past 0 or 1. The new
// alpha is written even then, so it may step just past a bound for one frame. The step is per frame, not per
// second: the blink follows the frame rate, as it always has. Red, green and blue are kept.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class Text;
}

class TextWink : public fw::Behaviour<TextWink> {
public:
  fw::Ref<fw::Text> word; // the object's own label, taken at start
  float speed = 0.0f;     // alpha per frame
  int toggle = -1;

  void Start() override;
  void Update() override;
};
