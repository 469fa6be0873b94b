/*
 * Resolves several input sources into one vector on each axes() call, with the gamepad value
 * shared by every instance. PointerDown claims the stick and fixes the rectangle, PointerMove
 * turns positions into stored axes, and PointerUp frees it; HandleOffset maps whichever axes win
 * back to pixels.
 */
#include "platform/ui/Joystick.h"

#include "platform/input/Input.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace fw {

namespace {
glm::vec2 gamepadAxes{0.0f};

glm::vec2 ClampToCircle(glm::vec2 v) {
  const float length = glm::length(v);
  return length > 1.0f ? v / length : v;
}
} // namespace

void Joystick::SetGamepadAxes(glm::vec2 axes) { gamepadAxes = glm::clamp(axes, glm::vec2(-1.0f), glm::vec2(1.0f)); }
glm::vec2 Joystick::GamepadAxes() { return gamepadAxes; }

glm::vec2 Joystick::axes() const {
  if (!isActiveAndEnabled()) return glm::vec2(0.0f);
  if (dragging()) return dragAxes_;
  if (Input::ScriptStickHeld()) return Input::ScriptStick();
  const float pad = glm::length(gamepadAxes);
  // The zero test matters with a negative dead zone, where a centred pad would otherwise divide by
  // zero below.
  if (pad > gamepadDeadZone && pad > 0.0f) {
    // Rescale past the dead zone so a small push gives a small value instead of jumping to the zone's edge.
    const float live = std::min(1.0f, (pad - gamepadDeadZone) / (1.0f - std::min(gamepadDeadZone, 0.99f)));
    // With a zone of 0.15, a push of 0.575 gives 0.425 / 0.85 = 0.5, direction unchanged.
    return gamepadAxes / pad * live;
  }
  if (!keyboard) return glm::vec2(0.0f);
  auto held = [](const char* a, const char* b) { return Input::GetKey(a) || Input::GetKey(b); };
  glm::vec2 keys{0.0f};
  keys.x = (held("D", "Right") ? 1.0f : 0.0f) - (held("A", "Left") ? 1.0f : 0.0f);
  keys.y = (held("W", "Up") ? 1.0f : 0.0f) - (held("S", "Down") ? 1.0f : 0.0f);
  return ClampToCircle(keys);
}

float Joystick::Radius(const ScreenRect& area, float range) {
  const glm::vec2 size = area.size();
  return std::max(0.0f, std::min(size.x, size.y) * 0.5f * range);
}

void Joystick::PointerDown(int64_t pointerId, glm::vec2 position, const ScreenRect& area) {
  if (dragging()) return; // a second finger does not take the stick from the first
  // PointerMove checks the id and reads the area, so both are set before that call.
  pointer_ = pointerId;
  dragArea_ = area;
  dragAxes_ = glm::vec2(0.0f);
  PointerMove(pointerId, position);
}

void Joystick::PointerMove(int64_t pointerId, glm::vec2 position) {
  if (pointer_ != pointerId) return;
  const float radius = Radius(dragArea_, handleRange);
  // An empty rectangle leaves the axes unchanged and avoids dividing by zero.
  if (radius <= 0.0f) return;
  const glm::vec2 d = (position - dragArea_.center()) / radius;
  // Window y grows downward: at radius 50, a pointer 25 pixels above centre gives y = 0.5.
  dragAxes_ = ClampToCircle({d.x, -d.y});
}

void Joystick::PointerUp(int64_t pointerId) {
  if (pointer_ != pointerId) return;
  pointer_.reset();
  dragAxes_ = glm::vec2(0.0f);
}

glm::vec2 Joystick::HandleOffset(const ScreenRect& area) const {
  const glm::vec2 a = axes();
  return glm::vec2(a.x, -a.y) * Radius(area, handleRange);
}

} // namespace fw
