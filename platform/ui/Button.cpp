#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"

#include <algorithm>

namespace fw {

int Button::AddListener(Listener listener) {
  const int id = nextId_++;
  listeners_.push_back({id, std::move(listener)});
  return id;
}

int Button::AddMessageListener(ObjectRef target, std::string operation, MessageArg arg) {
  return AddListener([target, operation = std::move(operation), arg = std::move(arg)] {
    if (GameObject* o = target.get()) o->SendMessage(operation, arg);
  });
}

bool Button::RemoveListener(int id) {
  auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](const Entry& e) { return e.id == id; });
  if (it == listeners_.end()) return false;
  listeners_.erase(it);
  return true;
}

bool Button::Click() {
  if (!interactable || !isActiveAndEnabled() || IsRemoved()) return false;
  // Listeners may add or remove listeners (a reward button removes its own when it hides itself), so run a
  // snapshot and check each entry is still registered before calling it.
  const std::vector<Entry> snapshot = listeners_;
  for (const Entry& e : snapshot) {
    const bool present =
        std::any_of(listeners_.begin(), listeners_.end(), [&](const Entry& l) { return l.id == e.id; });
    if (present && e.call) e.call();
  }
  return true;
}

glm::vec4 Button::CurrentTint() const {
  if (!interactable) return disabledTint;
  return isPressed() ? pressedTint : glm::vec4(1.0f);
}

} // namespace fw
