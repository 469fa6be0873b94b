// The on-screen stick: two axes in −1..1, right and up positive.
//
// Sources, first that is active wins:
//   1. a pointer (mouse or finger) dragging it: pressed inside the widget's rectangle, the axes are the
//      pointer's offset from the rectangle's centre over the radius (half the shorter side × handleRange),
//      clamped to the unit circle (screen up is +Vertical);
//   2. the scripted stick (Input::ScriptStick, the automation's `stick X Y`), as given;
//   3. the gamepad's left stick (SetGamepadAxes), past a radial dead zone;
//   4. the keys W/A/S/D and the arrow keys, a diagonal scaled to length 1 like a stick pushed to its rim.
// The axes are read at the moment of the call, so physics steps and frame hooks see the same value.
// `handle` (a child object, the knob) is drawn moved to the axes' position on the base.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/ScreenRect.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>

namespace fw {

class Joystick : public Behaviour<Joystick> {
public:
  ObjectRef handle;
  float handleRange = 1.0f;
  float gamepadDeadZone = 0.15f;
  bool keyboard = true;

  float Horizontal() const { return axes().x; }
  float Vertical() const { return axes().y; }
  glm::vec2 axes() const;
  bool dragging() const { return pointer_.has_value(); }

  // The gamepad's left stick, right and up positive (a window's y-down value must be negated). Process-wide:
  // one gamepad steers every joystick.
  static void SetGamepadAxes(glm::vec2 axes);
  static glm::vec2 GamepadAxes();

  // Pointer input (from UiSystem). `area` is the widget's rectangle at the press, in window pixels.
  void PointerDown(int64_t pointerId, glm::vec2 position, const ScreenRect& area);
  void PointerMove(int64_t pointerId, glm::vec2 position);
  void PointerUp(int64_t pointerId);

  // Where the knob sits, from the base's centre, in window pixels (y down), for the rectangle `area`.
  glm::vec2 HandleOffset(const ScreenRect& area) const;

  void OnDisable() override { pointer_.reset(); }

private:
  static float Radius(const ScreenRect& area, float range);
  std::optional<int64_t> pointer_; // the pointer dragging the stick
  ScreenRect dragArea_;
  glm::vec2 dragAxes_{0.0f};
};

} // namespace fw
