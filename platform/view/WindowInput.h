// Turns the window's events into the game's input: keys (Input), pointer and touch events (the interface),
// the gamepad (the joystick's stick axes and named buttons), window resizes, fullscreen (F11, Alt+Enter) and
// the close button (a quit request).
#pragma once

#include "platform/core/Engine.h"

#include <glm/vec2.hpp>
#include <functional>
#include <map>
#include <string>

namespace fw {

class Window;
class UiSystem;
class ViewSystem;

class WindowInput final : public EngineSystem {
public:
  WindowInput(Window& window, UiSystem* ui, ViewSystem* view);

  void OnInput() override;

  // Gamepad buttons map to keys the game already reads ("a" -> "J", ...); content sets the map.
  std::map<std::string, std::string> gamepadButtonKeys;
  // Called with the left stick's axes (x right, y up) after every change.
  std::function<void(glm::vec2)> onLeftStick;
  // Called with the pointer position (drawable pixels) when a press lands on no interface widget: the world
  // was tapped.
  std::function<void(glm::vec2)> onWorldPress;

private:
  Window& window_;
  UiSystem* ui_;
  ViewSystem* view_;
  glm::vec2 leftStick_{0.0f};
  bool mouseHeld_ = false; // the left button is down (its horizontal offset tilts)
};

} // namespace fw
