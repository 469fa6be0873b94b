// An axis-aligned rectangle in window pixels: origin at the top-left of the window, x to the right, y down.
#pragma once

#include <glm/vec2.hpp>

namespace fw {

struct ScreenRect {
  glm::vec2 min{0.0f}; // top-left corner
  glm::vec2 max{0.0f}; // bottom-right corner

  glm::vec2 size() const { return max - min; }
  glm::vec2 center() const { return (min + max) * 0.5f; }
  // Half-open, so two rectangles that share an edge never both contain a point of it.
  bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  bool operator==(const ScreenRect&) const = default;
};

} // namespace fw
