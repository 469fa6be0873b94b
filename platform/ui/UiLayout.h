// Lays out every canvas: the widgets in draw order with their rectangles in window pixels.
//
// Pure geometry over the object tree: no drawing and no input. UiSystem builds the draw list and hit-tests
// pointers from the result. Inactive objects (and their subtrees) are left out; disabled components add
// nothing. Effects that move a widget without changing its layout are applied here: the object's scale, the
// panel animation (scale, slide, fade), the animated text's pop, the press feedback of buttons and toggles and
// the joystick's knob. Each widget's UiRect::screenRect() is updated on the way.
#pragma once

#include "platform/ui/ScreenRect.h"

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <vector>

namespace fw {

class Engine;
class GameObject;

// Window pixel of a world point, or nothing when the point is not in view (behind the camera).
using WorldToScreen = std::function<std::optional<glm::vec2>(glm::vec3)>;

struct UiNode {
  GameObject* object = nullptr; // valid only until the object tree changes: use the list at once
  ScreenRect rect;               // where it is drawn
  ScreenRect hitRect;            // where it catches the pointer: as drawn, less the press feedback's shrink,
                                 // so a press near a button's edge still ends on the button
  glm::vec2 unitScale{1.0f};    // window pixels per reference unit for this widget's content (text size)
  glm::vec4 tint{1.0f};         // colour multiplier inherited from its parents (press feedback, fades)
};

class UiLayout {
public:
  // Every widget of every active canvas, in draw order (last is topmost). World-space canvases are placed
  // through `project`; without it they are left out.
  static std::vector<UiNode> Build(const Engine& engine, glm::vec2 screenSize, const WorldToScreen& project);
};

} // namespace fw
