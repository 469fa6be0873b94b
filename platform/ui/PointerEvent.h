// One pointer event for the interface, as the window reports it: the mouse (kMousePointerId) or a finger (its
// touch id, kept from down to up). Positions are window pixels, origin top-left, y down. Mouse events that the
// system synthesises from touches should be dropped by the window, or a tap would arrive twice.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>

namespace fw {

inline constexpr int64_t kMousePointerId = -1;

enum class PointerPhase { Down, Move, Up, Cancel };

struct PointerEvent {
  PointerPhase phase = PointerPhase::Down;
  int64_t pointerId = kMousePointerId;
  glm::vec2 position{0.0f};
};

} // namespace fw
