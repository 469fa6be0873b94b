/*
 * Window events go in and game input comes out, with both the player and the automation taking the
 * same path. Drive turns a command into synthetic events in the window's queue, and OnInput later
 * polls that queue, converts positions to drawable pixels and passes each event to Input, the
 * interface, the joystick or a callback. Held state outlives a single call: the driver's button,
 * the mouse button, the primary finger and the stick's two axes are members because their later
 * events depend on them.
 */
#include "platform/view/WindowInput.h"

#include "platform/input/Input.h"
#include "platform/os/ApplicationFlags.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/UiSystem.h"
#include "platform/view/ViewSystem.h"
#include "platform/window/Window.h"

#include <optional>
#include <vector>

namespace fw {

namespace {
// The window's key names, in the names the game reads.
std::string GameKeyName(const std::string& key) {
  // Names missing from the table pass through unchanged, so "J" or "Escape" is the same on both
  // sides.
  if (key == "Return") return "Enter";
  if (key == "Left Shift") return "LeftShift";
  if (key == "Right Shift") return "RightShift";
  if (key == "Left Alt") return "LeftAlt";
  if (key == "Left Ctrl") return "LeftCtrl";
  if (key == "Right Alt") return "RightAlt";
  if (key == "Right Ctrl") return "RightCtrl";
  return key;
}
// The game's key names back to the window's.
std::string WindowKeyName(const std::string& key) {
  if (key == "Enter") return "Return";
  if (key == "LeftShift") return "Left Shift";
  if (key == "RightShift") return "Right Shift";
  if (key == "LeftAlt") return "Left Alt";
  if (key == "LeftCtrl") return "Left Ctrl";
  return key;
}
// The pointer's horizontal offset from the window's centre, -1 at the left edge and +1 at the right.
float CentreOffset(float x, float width) { return width > 0.0f ? (2.0f * x - width) / width : 0.0f; }
} // namespace

// `ui` and `view` may be null, and each use below tests for it; `window` is kept by reference and
// must outlive this object.
WindowInput::WindowInput(Window& window, UiSystem* ui, ViewSystem* view) : window_(window), ui_(ui), view_(view) {
  gamepadButtonKeys = {{"a", "J"}, {"b", "K"}, {"x", "L"}, {"y", "LeftShift"}, {"start", "Escape"}};
}

std::string WindowInput::Drive(const std::string& verb, const std::vector<std::string>& args) {
  if (verb == "keydown" || verb == "keyup") {
    if (args.size() != 1) return "'" + verb + "' needs a key name";
    if (!window_.PushKey(WindowKeyName(args[0]), verb == "keydown")) return "the window has no key named " + args[0];
    return {};
  }
  if (verb == "release") {
    if (!pointerHeld_) return "no button is held";
    window_.PushMouseButton(pointerAt_, false);
    pointerHeld_ = false;
    return {};
  }
  if (verb != "press" && verb != "drag") return "unknown driver command '" + verb + "'";
  if (args.empty() || !ui_) return "needs the path of a widget";
  const std::optional<ScreenRect> rect = ui_->ScreenRectOf(args[0]);
  if (!rect) return "no widget on the screen ends with " + args[0];
  // A previous drag leaves the button down, so it goes up at its old place first; otherwise two
  // downs would arrive with no up between them.
  if (pointerHeld_) window_.PushMouseButton(pointerAt_, false);
  pointerAt_ = rect->center();
  window_.PushMouseMotion(pointerAt_);
  window_.PushMouseButton(pointerAt_, true);
  if (verb == "press") {
    window_.PushMouseButton(pointerAt_, false);
    pointerHeld_ = false;
    return {};
  }
  const float dx = args.size() > 1 ? std::stof(args[1]) : 0.0f, dy = args.size() > 2 ? std::stof(args[2]) : 0.0f;
  // Screen y grows downward, hence the minus. With a 200 by 100 widget centred at (300, 400), DX 1
  // and DY 0.5 move the pointer by (100, -25) to (400, 375).
  pointerAt_ += glm::vec2(dx, -dy) * rect->size() * 0.5f;
  window_.PushMouseMotion(pointerAt_);
  pointerHeld_ = true;
  return {};
}

void WindowInput::OnInput() {
  std::vector<WindowEvent> events;
  window_.PollEvents(events);
  const glm::vec2 drawable(window_.DrawableSize());
  for (const WindowEvent& e : events) {
    switch (e.type) {
      case WindowEventType::KeyDown:
        // Auto-repeat is dropped, so a held key queues a single down.
        if (e.repeat) break;
        if (e.key == "F11" || (e.key == "Return" && e.alt)) {
          window_.ToggleFullscreen();
          break;
        }
        Input::QueueKeyDown(GameKeyName(e.key));
        break;
      case WindowEventType::KeyUp: Input::QueueKeyUp(GameKeyName(e.key)); break;
      case WindowEventType::MouseDown:
        if (e.button != 1) break;
        mouseHeld_ = true;
        Input::SetPointer({e.x, e.y}, true, drawable);
        // On a 1280 pixel wide drawable, a press at x = 960 gives (1920 - 1280) / 1280 = 0.5.
        Input::SetPointerTilt(CentreOffset(e.x, drawable.x), true);
        if (ui_) ui_->QueuePointer({PointerPhase::Down, kMousePointerId, {e.x, e.y}});
        if (onWorldPress && (!ui_ || !ui_->Raycast({e.x, e.y}))) onWorldPress({e.x, e.y});
        break;
      case WindowEventType::MouseUp:
        if (e.button == 1) {
          mouseHeld_ = false;
          Input::SetPointer({e.x, e.y}, false, drawable);
          Input::SetPointerTilt(0.0f, false);
        }
        if (ui_ && e.button == 1) ui_->QueuePointer({PointerPhase::Up, kMousePointerId, {e.x, e.y}});
        break;
      case WindowEventType::MouseMove:
        Input::SetPointer({e.x, e.y}, mouseHeld_, drawable);
        if (ui_) ui_->QueuePointer({PointerPhase::Move, kMousePointerId, {e.x, e.y}});
        if (mouseHeld_) Input::SetPointerTilt(CentreOffset(e.x, drawable.x), true);
        break;
      case WindowEventType::FingerDown:
      case WindowEventType::FingerMove:
      case WindowEventType::FingerUp: {
        if (!ui_) break;
        const PointerPhase phase = e.type == WindowEventType::FingerDown ? PointerPhase::Down
                                   : e.type == WindowEventType::FingerUp ? PointerPhase::Up
                                                                          : PointerPhase::Move;
        // Finger positions arrive as fractions of the window, unlike the mouse's pixels: 0.25
        // across 1280 pixels is 320.
        const glm::vec2 at(e.x * drawable.x, e.y * drawable.y);
        // The first finger down is the primary pointer until it lifts.
        if (phase == PointerPhase::Down && !fingerHeld_) {
          fingerHeld_ = true;
          primaryFinger_ = e.fingerId;
        }
        // Other fingers still reach the interface below but leave Input's pointer alone. When the
        // primary lifts, a finger already down does not take over; the next one to land does.
        if (fingerHeld_ && e.fingerId == primaryFinger_) {
          Input::SetPointer(at, phase != PointerPhase::Up, drawable);
          if (phase == PointerPhase::Up) fingerHeld_ = false;
        }
        // The finger's own id serves as the pointer id, which keeps simultaneous touches apart.
        ui_->QueuePointer({phase, e.fingerId, at});
        if (phase == PointerPhase::Down && onWorldPress && !ui_->Raycast(at)) onWorldPress(at);
        break;
      }
      case WindowEventType::Close: RequestQuit(); break;
      case WindowEventType::Resize:
        if (ui_) ui_->SetScreenSize(glm::vec2(e.width, e.height));
        if (view_) view_->SetDrawableSize({e.width, e.height});
        break;
      case WindowEventType::GamepadAxis:
        // An event carries one axis, so leftStick_ remembers the other and listeners get the
        // complete pair.
        if (e.control == "leftx") leftStick_.x = e.value;
        if (e.control == "lefty") leftStick_.y = -e.value; // the pad reports down as positive
        if (e.control == "leftx" || e.control == "lefty") {
          Joystick::SetGamepadAxes(leftStick_);
          Input::SetGamepadStick(leftStick_);
          if (onLeftStick) onLeftStick(leftStick_);
        }
        break;
      case WindowEventType::GamepadButtonDown:
        // The release looks its key up afresh, so the map must stay unchanged while a button is
        // held for down and up to name the same key.
        if (auto it = gamepadButtonKeys.find(e.control); it != gamepadButtonKeys.end()) Input::QueueKeyDown(it->second);
        break;
      case WindowEventType::GamepadButtonUp:
        if (auto it = gamepadButtonKeys.find(e.control); it != gamepadButtonKeys.end()) Input::QueueKeyUp(it->second);
        break;
      case WindowEventType::GamepadRemoved:
        // Centres the stick, as its last deflection would otherwise persist after the pad is gone.
        leftStick_ = glm::vec2(0.0f);
        Joystick::SetGamepadAxes(leftStick_);
        Input::SetGamepadStick(leftStick_);
        break;
      default: break;
    }
  }
}

} // namespace fw
