// A 2D picture standing in the world: a named sprite drawn as a quad at its object's position, facing the
// camera, for games played on a plane under an orthographic camera.
//
// The quad is `size` world units scaled by the object's scale. An object turned half round its vertical axis
// (its right pointing to -X) shows the picture mirrored, the way a 2D character faces left or right. Pictures
// at the same depth are drawn by ascending `sortingOrder` (a higher one in front); the order only moves the
// drawn quad a hair towards the camera, the object itself stays where it is. `color` tints (alpha fades).
#pragma once
#include "platform/core/Component.h"
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace fw {

class SpriteRenderer : public Behaviour<SpriteRenderer> {
public:
  std::string sprite;          // a SpriteLibrary name; empty draws a plain quad of `color`
  glm::vec4 color{1.0f};
  glm::vec2 size{1.0f, 1.0f};  // world units before the object's scale
  int sortingOrder = 0;
  void SetSprite(std::string name) { sprite = std::move(name); }
};

} // namespace fw
