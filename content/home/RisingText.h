// The animation of a flying text: each time its object is shown, it pops in, rises and fades out over
// `lifetime` seconds of game time. Every Text and Image of the subtree fades together; the object's UiRect
// moves up by `riseDistance` reference units. Whoever shows the object removes it (the effect components
// remove their copies after a fixed time, which should not be shorter than the lifetime).
#pragma once

#include "platform/core/Component.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace content::home {

class RisingText : public fw::Behaviour<RisingText> {
public:
  float lifetime = 1.2f;       // seconds from appearing to fully faded
  float riseDistance = 80.0f;  // reference units, upwards
  float popSeconds = 0.15f;    // the first part of the life, in which it grows from popScale to 1
  float popScale = 0.5f;
  float fadeFrom = 0.55f;      // fraction of the life after which it starts fading

  void OnEnable() override;
  void Update() override;

private:
  void Apply(float t);

  float elapsed_ = 0.0f;
  glm::vec2 start_{0.0f};
  std::vector<glm::vec4> colours_; // the subtree's own colours, in walk order
};

} // namespace content::home
