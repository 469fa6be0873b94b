// The rectangle of a widget, relative to its parent's rectangle.
//
// Coordinates follow the screen: x to the right, y down; (0, 0) is the parent's top-left corner and (1, 1) its
// bottom-right. anchorMin/anchorMax mark a region of the parent (as fractions); anchoredPosition moves the
// pivot away from the anchors' reference point and sizeDelta adds to the anchored region's size, both in
// reference units (pixels of the canvas's 1280×720 reference). With both anchors at one point the widget has
// a fixed size (sizeDelta) placed relative to that point; with anchors at 0 and 1 it stretches with its parent
// (sizeDelta then shrinks or grows it). An object under a canvas without a UiRect takes its parent's rectangle.
//
// The object's transform localScale (x, y) scales the widget and its children about the pivot; rotation is
// not used by the interface.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/ScreenRect.h"

#include <glm/vec2.hpp>

namespace fw {

class UiRect : public Behaviour<UiRect> {
public:
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};            // 0..1 of the widget's own rectangle
  glm::vec2 anchoredPosition{0.0f}; // reference units
  glm::vec2 sizeDelta{100.0f};      // reference units

  // Fills the parent, inset by `inset` reference units on every side.
  void Stretch(float inset = 0.0f);
  // A fixed-size widget at anchor point `anchor` of the parent, with its pivot on that point moved by `offset`.
  void Place(glm::vec2 anchor, glm::vec2 size, glm::vec2 offset = glm::vec2(0.0f));

  // The rectangle inside `parent` (window pixels) when one reference unit is `unitScale` pixels; the
  // object's own scale is not applied.
  ScreenRect Compute(const ScreenRect& parent, glm::vec2 unitScale) const;

  // Where the widget was at the last layout (window pixels, scale and effects applied); empty before any.
  const ScreenRect& screenRect() const { return screenRect_; }
  // Called by the layout each time it places the widget.
  void SetScreenRect(const ScreenRect& rect) { screenRect_ = rect; }

private:
  ScreenRect screenRect_;
};

} // namespace fw
