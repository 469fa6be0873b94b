// One raw event from the window's event pump, in engine terms (no SDL types leak out).
//
// Positions of the mouse are in drawable pixels (the same pixels the renderer draws into, so they stay right on
// high-DPI screens), origin at the top-left. Finger positions are normalised to 0..1 over the window.
#pragma once

#include <cstdint>
#include <string>

namespace fw {

enum class WindowEventType {
  KeyDown,         // key (name), repeat
  KeyUp,           // key
  MouseDown,       // button, x, y
  MouseUp,         // button, x, y
  MouseMove,       // x, y, dx, dy
  MouseWheel,      // dx, dy (notches; positive y scrolls away from the user)
  FingerDown,      // fingerId, x, y (0..1)
  FingerMove,      // fingerId, x, y, dx, dy (0..1)
  FingerUp,        // fingerId, x, y
  Close,           // the user asked to close the window
  Resize,          // width, height: the new drawable size in pixels
  GamepadAdded,    // gamepadId, key = controller name
  GamepadRemoved,  // gamepadId
  GamepadAxis,     // gamepadId, control ("leftx", "lefty", "rightx", "righty", "lefttrigger", ...), value -1..1
  GamepadButtonDown, // gamepadId, control ("a", "b", "x", "y", "start", "back", "dpup", ...)
  GamepadButtonUp,   // gamepadId, control
};

struct WindowEvent {
  WindowEventType type = WindowEventType::Close;
  // Key name for key events: "A".."Z", "0".."9", "Space", "Escape", "Return", "Delete", "Left", "Right", "Up",
  // "Down", "F1".."F12", "Left Shift", ... (SDL's key names, letters in upper case).
  std::string key;
  bool repeat = false;     // key auto-repeat
  bool alt = false;        // an Alt key was held (key events)
  int button = 0;          // mouse: 1 left, 2 middle, 3 right
  float x = 0.0f, y = 0.0f;
  float dx = 0.0f, dy = 0.0f;
  int64_t fingerId = 0;
  int gamepadId = -1;      // stable per connected controller (SDL joystick instance id)
  std::string control;     // gamepad axis or button name
  float value = 0.0f;      // gamepad axis value, -1..1 (triggers 0..1)
  int width = 0, height = 0;
};

} // namespace fw
