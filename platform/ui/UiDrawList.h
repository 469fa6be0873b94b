// What the interface draws this frame, in painter's order (draw items[0] first), produced by UiSystem.
//
// Everything is in window pixels (origin top-left, y down), already scaled, faded and tinted; the drawer
// only maps sprite names to textures and lays out text runs with the font. The list holds no pointers: it
// stays valid until the next UiSystem::OnDraw (or RefreshLayout) rebuilds it.
#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/Text.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <variant>
#include <vector>

namespace fw {

// A sprite (or, with an empty name, a plain colour) stretched over `rect`. Horizontal and vertical fills
// arrive already cut (rect and uv shrunk); a pie fill arrives as the whole quad with its sweep.
struct UiQuad {
  ScreenRect rect;
  std::string sprite;
  glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f}; // u0, v0 (top-left), u1, v1 (bottom-right)
  glm::vec4 tint{1.0f};                 // multiplies the sprite's colour
  bool radial = false;                  // show only a pie of radialAmount (0..1) of the quad ...
  float radialAmount = 1.0f;
  int radialOrigin = 0;                 // ... swept from the bottom (0), right (1), top (2) or left (3)
  bool radialClockwise = true;
  ObjectRef source;                     // the widget it came from
};

// A text label laid out inside `rect`.
struct UiTextRun {
  std::string text; // UTF-8
  float size = 24.0f; // pixels (em size)
  glm::vec4 colour{1.0f};
  TextAnchor alignment = TextAnchor::MiddleCenter;
  ScreenRect rect;
  bool wrap = false;
  TextEffect effect = TextEffect::None;
  glm::vec4 effectColour{0.0f, 0.0f, 0.0f, 1.0f};
  float effectSize = 0.0f; // pixels: outline width, or the shadow's offset to the lower right
  float minimumSize = 0.0f; // pixels: when > 0, a text too big for `rect` is drawn smaller, down to this
  ObjectRef source;
};

using UiDrawItem = std::variant<UiQuad, UiTextRun>;

struct UiDrawList {
  glm::vec2 screenSize{0.0f};
  std::vector<UiDrawItem> items;

  void Clear() { items.clear(); }
};

} // namespace fw
