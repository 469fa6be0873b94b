// A picture of a widget: a sprite (by name) tinted by a colour, optionally filled only in part.
//
// The sprite is a text name ("panel_rounded", "icon_gold") that whoever draws resolves; an empty name draws a
// plain rectangle of `color`. Fill shows `fillAmount` (0..1) of the picture: horizontally from the left
// (origin 0) or right (1), vertically from the bottom (0) or top (1), or as a pie swept from the bottom (0),
// right (1), top (2) or left (3), clockwise unless told otherwise. The whole rectangle still receives the
// pointer. `raycastTarget` makes the picture catch pointer presses (and so block widgets under it).
#pragma once

#include "platform/core/Component.h"

#include <glm/vec4.hpp>
#include <string>

namespace fw {

enum class ImageFill { None, Horizontal, Vertical, Radial360 };

class Image : public Behaviour<Image> {
public:
  std::string sprite;
  glm::vec4 color{1.0f};
  glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f}; // u0, v0 (top-left), u1, v1 (bottom-right) of the sprite
  ImageFill fillMethod = ImageFill::None;
  float fillAmount = 1.0f;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool raycastTarget = true;

  // Sets fillAmount, clamped to 0..1 (a cool-down's remaining time over its length can step past 0).
  void SetFillAmount(float amount);
  void SetSprite(std::string name) { sprite = std::move(name); }
};

} // namespace fw
