// A pressable widget: a press and release on it (or Click) runs its click listeners in the order added.
//
// The button needs a rectangle (a UiRect, usually with an Image as its face); a pointer press anywhere on it,
// or on a child of it that catches the pointer, presses it. While pressed it is drawn tinted by pressedTint
// and scaled by pressedScale (children included); a button that is not interactable is drawn tinted by
// disabledTint, still catches presses (it blocks what lies below) and ignores them.
//
// Listeners are copied with the button when a template is copied; a listener should reach other objects
// through references (Ref, ObjectRef), which a copy remaps, never through raw pointers.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Message.h"

#include <functional>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace fw {

class Button : public Behaviour<Button> {
public:
  using Listener = std::function<void()>;

  bool interactable = true;
  glm::vec4 pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
  glm::vec4 disabledTint{0.7f, 0.7f, 0.7f, 0.6f};
  float pressedScale = 0.94f;

  // Adds a listener; returns its id (never 0) for RemoveListener.
  int AddListener(Listener listener);
  // A listener that sends the named message `operation` (with `arg`) to `target`; dropped while it is absent.
  int AddMessageListener(ObjectRef target, std::string operation, MessageArg arg = {});
  // False when no listener has that id.
  bool RemoveListener(int id);
  void RemoveAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }

  // Runs the listeners when the button is active, enabled and interactable; returns whether it did. A listener
  // removed by an earlier one in the same click does not run; one added during the click runs from the next.
  bool Click();

  // Held down by a pointer that is still over it.
  bool isPressed() const { return pressed_ && interactable; }
  // What the press feedback does to the drawing now.
  glm::vec4 CurrentTint() const;
  float CurrentScale() const { return isPressed() ? pressedScale : 1.0f; }

  void OnDisable() override { pressed_ = false; }

private:
  friend class UiSystem;
  struct Entry {
    int id;
    Listener call;
  };
  std::vector<Entry> listeners_;
  int nextId_ = 1;
  bool pressed_ = false;
};

} // namespace fw
