// Keyboard, pointer and device input as the game reads it, one consistent state per frame.
//
// Sources (the window's event pump, the automation script) queue what happened; InputSystem turns the queue
// into this frame's state at the start of the frame, so every hook of a frame sees the same keys. Key names
// are short texts: "A".."Z", "0".."9", "Space", "Escape", "Enter", "Delete", "Left", "Right", "Up", "Down",
// "LeftShift", "F11", ...
#pragma once

#include "platform/core/Engine.h"

#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace fw::Input {

// The key went down during this frame.
bool GetKeyDown(std::string_view key);
// The key is held.
bool GetKey(std::string_view key);
// The key went up during this frame.
bool GetKeyUp(std::string_view key);

// The keys that went down during this frame, in name order (a recorder writes them down).
std::vector<std::string> KeysDownThisFrame();

// --- sources -------------------------------------------------------------------------------------------
void QueueKeyDown(std::string_view key);
void QueueKeyUp(std::string_view key);
// Down during the next frame and up after it (the automation's `key NAME`).
void QueueKeyTap(std::string_view key);
// Whether `name` is a key the keyboard can report: "A".."Z", "0".."9", "F1".."F12", "Space", "Escape",
// "Enter", "Tab", "Backspace", "Delete", "Left", "Right", "Up", "Down" and the left and right "Shift",
// "Ctrl" and "Alt" ("LeftShift", "RightCtrl", ...). Names are case-sensitive, as the game reads them.
bool IsKeyName(std::string_view name);

// The scripted stick (the automation's `stick X Y`): held until changed; (0, 0) releases it.
void SetScriptStick(glm::vec2 axes);
glm::vec2 ScriptStick();
bool ScriptStickHeld();

// Device sideways acceleration, about -1..1 (1 is the device on its side). Sources, first that is not 0 wins:
//   1. the automation's `tilt X` (or an accelerometer), SetTilt;
//   2. A/D or the left/right arrows: while held the tilt ramps from 0 by kKeyTiltRamp per real second up to
//      kDesktopTiltMax, so a tap nudges and a hold steers hard; released, it drops to 0 at once;
//   3. the mouse button held: the pointer's horizontal offset from the window's centre (-1 at the left edge,
//      +1 at the right) × kDesktopTiltMax, SetPointerTilt;
//   4. the gamepad's left stick: its x axis × kDesktopTiltMax.
// The desktop sources stop short of a device on its side, which would steer faster than a player can follow.
inline constexpr float kDesktopTiltMax = 0.6f;
inline constexpr float kKeyTiltRamp = 1.5f;
void SetTilt(float x);
float Tilt();
// The mouse's part (the window's event pump): `offset` -1..1 from the centre, `held` while the button is down.
void SetPointerTilt(float offset, bool held);
// Advances the key ramp by `realSeconds` (InputSystem calls it each frame after BeginFrame).
void AdvanceTilt(float realSeconds);

// The gamepad's left stick, x right and y up, -1..1 (the window's event pump sets it).
void SetGamepadStick(glm::vec2 axes);
glm::vec2 GamepadStick();

// The primary pointer (the mouse's left button or the first finger) as the world sees it: where it is (drawable
// pixels, origin top-left, y down), whether it is held, and whether it moved during this frame. The window's
// event pump reports it; the drawable's size comes with it so that positions can be turned into world points.
void SetPointer(glm::vec2 position, bool held, glm::vec2 drawableSize);
glm::vec2 PointerPosition();
glm::vec2 PointerDrawableSize();
bool PointerHeld();
bool PointerMoved();
// Forgets every key, queued or held (a new engine, a test).
void Reset();
// Turns the queue into this frame's state (InputSystem calls it first thing in the frame).
void BeginFrame();

} // namespace fw::Input

namespace fw {

// Makes the queued input this frame's state; add it to the engine before any system that reads input.
class InputSystem final : public EngineSystem {
public:
  void OnInput() override;
};

} // namespace fw
