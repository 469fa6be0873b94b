// Turns the window's events into the game's input: keys (Input), pointer and touch events (the interface),
// the gamepad (the joystick's stick axes and named buttons), window resizes, fullscreen (F11, Alt+Enter) and
// the close button (a quit request).
#pragma once

#include "platform/core/Engine.h"

#include <glm/vec2.hpp>
#include <functional>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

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

  // Plays a player's raw input into the window's event queue, for the automation's driver commands:
  //   press PATH        the left button goes down and up over the centre of the widget at PATH
  //   drag PATH DX DY   the button goes down over the widget's centre and moves DX, DY half-sizes of it
  //                     (right and up positive, so a joystick reads about DX, DY); it stays down
  //   release           the held button goes up where it is
  //   keydown NAME / keyup NAME   a key in the game's names ("J", "LeftShift", "Enter")
  // The events arrive in the next frame like any the system delivers. Empty on success, else what is wrong.
  std::string Drive(const std::string& verb, const std::vector<std::string>& args);

private:
  Window& window_;
  UiSystem* ui_;
  ViewSystem* view_;
  glm::vec2 leftStick_{0.0f};
  glm::vec2 pointerAt_{0.0f}; // where the driver's pointer is
  bool pointerHeld_ = false;
  bool mouseHeld_ = false; // the left button is down (its horizontal offset tilts)
  bool fingerHeld_ = false;
  int64_t primaryFinger_ = 0;
};

} // namespace fw
