// Everything the autopilot may do to the game, and nothing more: press a button, flip a toggle, tap a key,
// hold the joystick. Each goes the way of the automation's own commands (click, toggle, key, stick), so the
// game's rules for a press (active, interactable, cool-down, lock, energy) apply to it as to a player's.
//
// The hands keep count of what they did (for the dump and for tests) and write the stick only when it
// changes, so a script that holds the stick while the autopilot is off is left alone.
#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <string_view>

class AutopilotHands {
public:
  // Presses the first active, interactable button whose object path ends with `path` (whole names).
  // False when there is none; nothing happens then.
  bool Press(std::string_view path);
  // Flips the control at `path`: a toggle is switched, a button (a toggle made of a button) pressed. False
  // when no active, interactable control ends with `path`.
  bool Flip(std::string_view path);
  // The key goes down during the next frame and up after it.
  void Key(std::string_view name);
  // Holds the joystick at `axes` (each -1..1) until changed.
  void Stick(glm::vec2 axes);
  // Lets go of the joystick, if these hands hold it.
  void ReleaseStick();

  bool holdingStick() const { return holding_; }
  glm::vec2 stick() const { return stick_; }
  int presses() const { return presses_; }
  const std::string& lastPress() const { return lastPress_; }

private:
  glm::vec2 stick_{0.0f};
  bool holding_ = false;
  int presses_ = 0;
  std::string lastPress_;
};
