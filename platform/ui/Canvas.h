// The root of a tree of interface widgets.
//
// A screen-space canvas covers the whole window. Its widgets are laid out in reference units: a 1280×720
// reference scaled to the window by a factor between the width ratio and the height ratio (`match` 0 follows
// the width, 1 the height, 0.5 the geometric mean of both), so a layout keeps its proportions on any window.
// A world-space canvas is a small screen-space panel pinned to a point of the 3D world (its object's world
// position plus `worldOffset`): the interface system projects that point with its worldToScreen hook and
// places the canvas object's UiRect pivot there (a hidden point hides the canvas); its widgets keep the
// screen-space scale, so labels over the world read at the same size as the rest of the interface.
//
// Draw order: world-space canvases first (they belong to the world view), then screen-space canvases by
// ascending sortOrder (ties in creation order). Inside a canvas a child draws above its parent and a later
// sibling above an earlier one. A Canvas below another canvas is treated as an ordinary widget of it.
#pragma once

#include "platform/core/Component.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace fw {

enum class CanvasMode { ScreenSpace, WorldSpace };

class Canvas : public Behaviour<Canvas> {
public:
  CanvasMode mode = CanvasMode::ScreenSpace;
  int sortOrder = 0;
  glm::vec2 referenceResolution{1280.0f, 720.0f};
  float match = 0.5f;           // 0: scale by width, 1: by height
  glm::vec3 worldOffset{0.0f};  // world-space canvases: added to the object's world position (metres)

  // Window pixels per reference unit for a window of `screen` pixels (1 at the reference size).
  float ScaleFactor(glm::vec2 screen) const;
};

} // namespace fw
