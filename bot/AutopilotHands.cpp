/*
 * Turns the autopilot's decisions into real input through the UI system, the scene's controls and
 * the input layer. Press and Flip count and record a path only after a control has accepted it,
 * while Key records each tap it queues. Stick and ReleaseStick share holding_ and stick_, which
 * change together with what is written to the input layer.
 */
#include "bot/AutopilotHands.h"

#include "platform/automation/ObjectPath.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiSystem.h"

#include <cmath>

namespace {

bool Usable(const fw::Component* c) { return c && c->isActiveAndEnabled(); }

} // namespace

bool AutopilotHands::Press(std::string_view path) {
  // The automation's own click: the same search, the same rules.
  if (!fw::UiSystem::ClickPath(std::string(path)).empty()) return false;
  // An empty string from ClickPath is taken as success, so a refused click leaves the count and
  // last path as they were.
  ++presses_;
  lastPress_ = std::string(path);
  return true;
}

bool AutopilotHands::Flip(std::string_view path) {
  // The first matching control in tree order that can be used, as the automation's `toggle` looks for one.
  const std::vector<std::string_view> names = fw::SplitObjectPath(path);
  if (names.empty() || !fw::Engine::HasCurrent()) return false;
  fw::Engine& engine = fw::Engine::Current();
  for (fw::GameObject* o : engine.SceneObjects()) {
    if (!o->activeInHierarchy() || !fw::ObjectPathEndsWith(*o, names)) continue;
    if (fw::Toggle* t = o->GetComponent<fw::Toggle>(); Usable(t) && t->interactable) {
      // A refusal does not end the search: a later object with the same path ending may still
      // accept.
      if (!t->Flip()) continue;
    } else if (fw::Button* b = o->GetComponent<fw::Button>(); Usable(b) && b->interactable) {
      if (!b->Click()) continue;
    } else {
      continue;
    }
    ++presses_;
    lastPress_ = std::string(path);
    return true;
  }
  return false;
}

void AutopilotHands::Key(std::string_view name) {
  fw::Input::QueueKeyTap(name);
  ++presses_;
  lastPress_ = "key " + std::string(name);
}

void AutopilotHands::Stick(glm::vec2 axes) {
  axes = glm::vec2(std::fmax(-1.0f, std::fmin(1.0f, axes.x)), std::fmax(-1.0f, std::fmin(1.0f, axes.y)));
  // A centred stick counts as letting go, so holding_ is never true while stick_ is zero.
  if (axes == glm::vec2(0.0f)) {
    ReleaseStick();
    return;
  }
  if (holding_ && axes == stick_) return;
  stick_ = axes;
  holding_ = true;
  fw::Input::SetScriptStick(axes);
}

void AutopilotHands::ReleaseStick() {
  if (!holding_) return;
  holding_ = false;
  stick_ = glm::vec2(0.0f);
  fw::Input::SetScriptStick(stick_);
}
