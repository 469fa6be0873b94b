/*
 * A change of state goes through SetIsOnWithoutNotify, which stores the flag and then shows or
 * hides the two graphics; SetIsOn adds the listener calls after that, and Flip puts the checks for
 * user input before it.
 */
#include "platform/ui/Toggle.h"

#include "platform/core/GameObject.h"

#include <algorithm>

namespace fw {

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  // Iterates over a copy because a listener may add or remove listeners. One removed during the
  // run is skipped, one added waits for the next change, and ids are not reused, so a match is the
  // same listener.
  const std::vector<Entry> snapshot = listeners_;
  for (const Entry& e : snapshot) {
    const bool present =
        std::any_of(listeners_.begin(), listeners_.end(), [&](const Entry& l) { return l.id == e.id; });
    if (present && e.call) e.call(isOn_);
  }
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowGraphics();
}

bool Toggle::Flip() {
  if (!interactable || !isActiveAndEnabled() || IsRemoved()) return false;
  SetIsOn(!isOn_);
  return true;
}

int Toggle::AddListener(Listener listener) {
  const int id = nextId_++;
  listeners_.push_back({id, std::move(listener)});
  return id;
}

bool Toggle::RemoveListener(int id) {
  auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](const Entry& e) { return e.id == id; });
  if (it == listeners_.end()) return false;
  listeners_.erase(it);
  return true;
}

glm::vec4 Toggle::CurrentTint() const {
  if (!interactable) return disabledTint;
  return isPressed() ? pressedTint : glm::vec4(1.0f);
}

void Toggle::ShowGraphics() {
  // Before the toggle has started (still being built), its graphics may not exist yet; Start catches up.
  if (GameObject* g = graphic.get(); g && g->activeSelf() != isOn_) g->SetActive(isOn_);
  if (GameObject* g = offGraphic.get(); g && g->activeSelf() == isOn_) g->SetActive(!isOn_);
}

} // namespace fw
