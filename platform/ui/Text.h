// A text label of a widget.
//
// `fontSize` and `effectSize` are in reference units (scaled with the canvas). The text is placed inside the
// widget's rectangle by `alignment`; with `wrap` it breaks lines at the rectangle's width, else it runs on
// ("\n" always breaks). An outline (of width effectSize) or a drop shadow (offset by effectSize to the lower
// right) in effectColor keeps a label readable over the 3D view. Labels do not catch the pointer unless
// `raycastTarget` is set, so a caption never blocks its own button. With `shrinkToFit` a text too long for the
// rectangle is drawn smaller (down to `minFontSize`) instead of running past it: one line no wider than the
// rectangle, or wrapped lines no taller (captions that are longer in one language than in another).
//
// Named operation: "SetText" (text).
#pragma once

#include "platform/core/Component.h"

#include <glm/vec4.hpp>
#include <string>

namespace fw {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

enum class TextEffect { None, Outline, Shadow };

class Text : public Behaviour<Text> {
public:
  std::string text;
  float fontSize = 24.0f;
  glm::vec4 color{1.0f};
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wrap = false;
  TextEffect effect = TextEffect::None;
  glm::vec4 effectColor{0.0f, 0.0f, 0.0f, 1.0f};
  float effectSize = 2.0f;
  bool raycastTarget = false;
  bool shrinkToFit = false;
  float minFontSize = 12.0f;

  void SetText(std::string value) { text = std::move(value); }

  static void DeclareMessages(MessageTableBuilder<Text>& t) { t.Add("SetText", &Text::SetText); }
};

} // namespace fw
