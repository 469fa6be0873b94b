// A text label that floats at its object's position, facing the camera (names, levels, damage numbers).
// Drawn on top of the scene at a fixed pixel size, scaled with the interface.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace fw {

class WorldLabel : public Behaviour<WorldLabel> {
public:
  std::string text;
  float size = 22.0f;            // reference pixels
  glm::vec4 colour{1.0f};
  glm::vec3 offset{0.0f};        // added to the object's world position (metres)
  TextEffect effect = TextEffect::Outline;
  glm::vec4 effectColour{0.0f, 0.0f, 0.0f, 0.85f};
  float maxDistance = 80.0f;     // hidden beyond this distance from the camera

  void SetText(std::string value) { text = std::move(value); }
  static void DeclareMessages(MessageTableBuilder<WorldLabel>& t) { t.Add("SetText", &WorldLabel::SetText); }
};

} // namespace fw
