/*
 * Collects key, pointer, stick and tilt reports in one shared state and answers the game's queries
 * from it. Key events wait in a queue until BeginFrame replays them in order into the held, down
 * and up sets; the pointer's position and button are likewise copied over there. Stick, tilt and
 * gamepad values skip that step and are visible as soon as they are set. AdvanceTilt has to follow
 * BeginFrame, because it reads the held keys to grow the keyboard's tilt.
 */
#include "platform/input/Input.h"

#include "platform/core/Time.h"

#include <algorithm>
#include <set>
#include <vector>

namespace fw::Input {

namespace {
struct QueuedKey {
  std::string key;
  enum Kind { Down, Up, Tap } kind;
};

struct State {
  std::vector<QueuedKey> queue;
  std::vector<std::string> releaseNextFrame; // keys tapped last frame
  std::set<std::string, std::less<>> held, down, up;
  glm::vec2 stick{0.0f};
  bool stickHeld = false;
  float tilt = 0.0f;
  float keyTilt = 0.0f;
  float pointerTilt = 0.0f;
  bool pointerTiltHeld = false; // the button is down, so its offset tilts
  glm::vec2 gamepad{0.0f};
  // The pointer as last reported, and as this frame sees it.
  glm::vec2 reportedPointer{0.0f}, pointer{0.0f}, drawable{1280.0f, 720.0f};
  bool reportedHeld = false, pointerHeld = false, pointerMoved = false;
};

State& S() {
  static State state;
  return state;
}
} // namespace

bool GetKeyDown(std::string_view key) { return S().down.count(key) > 0; }
bool GetKey(std::string_view key) { return S().held.count(key) > 0; }
bool GetKeyUp(std::string_view key) { return S().up.count(key) > 0; }
std::vector<std::string> KeysDownThisFrame() { return {S().down.begin(), S().down.end()}; }

void QueueKeyDown(std::string_view key) { S().queue.push_back({std::string(key), QueuedKey::Down}); }
void QueueKeyUp(std::string_view key) { S().queue.push_back({std::string(key), QueuedKey::Up}); }
void QueueKeyTap(std::string_view key) { S().queue.push_back({std::string(key), QueuedKey::Tap}); }

bool IsKeyName(std::string_view name) {
  if (name.empty()) return false;
  if (name.size() == 1) return (name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9');
  // "F" alone has already passed as a letter, so at least one character follows here. At most two
  // digits are read, and a leading zero is refused: "F12" gives 12 and passes, "F13" and "F01" do
  // not.
  if (name.size() <= 3 && name[0] == 'F') { // F1..F12
    int n = 0;
    for (char c : name.substr(1)) {
      if (c < '0' || c > '9') return false;
      n = n * 10 + (c - '0');
    }
    return name[1] != '0' && n >= 1 && n <= 12;
  }
  static const std::set<std::string, std::less<>> named = {
      "Space",     "Escape",     "Enter",    "Tab",       "Backspace", "Delete",  "Left",    "Right",
      "Up",        "Down",       "LeftShift", "RightShift", "LeftCtrl", "RightCtrl", "LeftAlt", "RightAlt"};
  return named.count(name) > 0;
}

void SetScriptStick(glm::vec2 axes) {
  S().stick = glm::clamp(axes, glm::vec2(-1.0f), glm::vec2(1.0f));
  S().stickHeld = axes != glm::vec2(0.0f);
}
glm::vec2 ScriptStick() { return S().stick; }
bool ScriptStickHeld() { return S().stickHeld; }

void SetTilt(float x) { S().tilt = x; }

namespace {
// Opposite keys held together cancel to 0, which AdvanceTilt treats like a release.
float KeyDirection() {
  return (GetKey("D") || GetKey("Right") ? 1.0f : 0.0f) - (GetKey("A") || GetKey("Left") ? 1.0f : 0.0f);
}
} // namespace

float Tilt() {
  const State& s = S();
  if (s.tilt != 0.0f) return s.tilt;
  if (s.keyTilt != 0.0f) return s.keyTilt;
  // A held pointer exactly at the centre gives 0 and lets the gamepad through.
  if (s.pointerTiltHeld && s.pointerTilt != 0.0f) return s.pointerTilt * kDesktopTiltMax;
  return s.gamepad.x * kDesktopTiltMax;
}

void SetPointerTilt(float offset, bool held) {
  S().pointerTilt = std::clamp(offset, -1.0f, 1.0f);
  S().pointerTiltHeld = held;
}

void AdvanceTilt(float realSeconds) {
  State& s = S();
  const float direction = KeyDirection();
  // A key pressed the other way, or released, starts the ramp again from 0: steering never lags behind.
  if (direction == 0.0f || direction * s.keyTilt < 0.0f) s.keyTilt = 0.0f;
  // From 0, full tilt takes 0.6 / 1.5 = 0.4 real seconds; a frame of 0.1 s adds 0.15. A negative
  // time counts as 0.
  if (direction != 0.0f)
    s.keyTilt = std::clamp(s.keyTilt + direction * kKeyTiltRamp * std::max(realSeconds, 0.0f), -kDesktopTiltMax,
                           kDesktopTiltMax);
}

void SetGamepadStick(glm::vec2 axes) { S().gamepad = glm::clamp(axes, glm::vec2(-1.0f), glm::vec2(1.0f)); }
glm::vec2 GamepadStick() { return S().gamepad; }

void SetPointer(glm::vec2 position, bool held, glm::vec2 drawableSize) {
  S().reportedPointer = position;
  S().reportedHeld = held;
  S().drawable = drawableSize;
}
glm::vec2 PointerPosition() { return S().pointer; }
glm::vec2 PointerDrawableSize() { return S().drawable; }
bool PointerHeld() { return S().pointerHeld; }
bool PointerMoved() { return S().pointerMoved; }

void Reset() { S() = State{}; }

void BeginFrame() {
  State& s = S();
  s.down.clear();
  s.up.clear();
  // Last frame's taps are released before the queue is replayed, so a key tapped again now reports
  // both up and down in this frame.
  for (const std::string& key : s.releaseNextFrame) {
    s.held.erase(key);
    s.up.insert(key);
  }
  s.releaseNextFrame.clear();
  for (const QueuedKey& q : s.queue) {
    if (q.kind == QueuedKey::Up) {
      // Releasing a key that is not held reports nothing.
      if (s.held.erase(q.key)) s.up.insert(q.key);
      continue;
    }
    // A repeated press of a held key is not a new down. A press and release queued together report
    // both down and up, yet leave the key not held.
    if (!s.held.count(q.key)) s.down.insert(q.key);
    s.held.insert(q.key);
    if (q.kind == QueuedKey::Tap) s.releaseNextFrame.push_back(q.key);
  }
  s.queue.clear();
  // Compared before the old position is overwritten on the next line.
  s.pointerMoved = s.reportedPointer != s.pointer;
  s.pointer = s.reportedPointer;
  s.pointerHeld = s.reportedHeld;
}

} // namespace fw::Input

namespace fw {

void InputSystem::OnInput() {
  Input::BeginFrame();
  // Real time keeps the ramp independent of the time scale.
  Input::AdvanceTilt(Time::unscaledDeltaTime());
}

} // namespace fw
