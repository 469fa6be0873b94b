// An on/off widget: a press and release on it (or Flip) switches it and runs its change listeners with the
// new state, in the order added.
//
// `graphic` (for example a check mark or a "sound on" icon) is shown while the toggle is on and `offGraphic`
// while it is off; the toggle shows and hides them when it starts and on every change. Press feedback and the
// interactable flag work as on a Button.
#pragma once

#include "platform/core/Component.h"

#include <functional>
#include <glm/vec4.hpp>
#include <vector>

namespace fw {

class Toggle : public Behaviour<Toggle> {
public:
  using Listener = std::function<void(bool isOn)>;

  bool interactable = true;
  ObjectRef graphic;
  ObjectRef offGraphic;
  glm::vec4 pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
  glm::vec4 disabledTint{0.7f, 0.7f, 0.7f, 0.6f};

  bool isOn() const { return isOn_; }
  // Sets the state; when it changes, updates the graphics and runs the listeners (listeners read isOn()
  // already switched).
  void SetIsOn(bool on);
  // Sets the state and the graphics without running listeners (a panel showing stored settings).
  void SetIsOnWithoutNotify(bool on);
  // Switches the state when active, enabled and interactable; returns whether it did.
  bool Flip();

  int AddListener(Listener listener);
  bool RemoveListener(int id);
  void RemoveAllListeners() { listeners_.clear(); }

  bool isPressed() const { return pressed_ && interactable; }
  glm::vec4 CurrentTint() const;

  void Start() override { ShowGraphics(); }
  void OnDisable() override { pressed_ = false; }

private:
  friend class UiSystem;
  void ShowGraphics();
  struct Entry {
    int id;
    Listener call;
  };
  std::vector<Entry> listeners_;
  int nextId_ = 1;
  bool isOn_ = false;
  bool pressed_ = false;
};

} // namespace fw
