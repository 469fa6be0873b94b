// Components: the behaviour attached to a GameObject.
//
// A game component derives from fw::Behaviour<Itself> (below), overrides the hooks it needs and, if it offers
// operations by name, declares them in `static void DeclareMessages(fw::MessageTableBuilder<Itself>&)`.
//
// Hooks and when they run (the frame order itself is declared once, in Engine::RunFrame):
//   Awake            once, when the component first becomes part of an active object: after the whole scene
//                    (or template copy) it belongs to was built, so every object of a loading scene has
//                    awoken before any Start runs.
//   OnEnable         each time it becomes active and enabled (right after Awake the first time).
//   Start            once, before its first FixedUpdate or Update.
//   FixedUpdate      each physics step (0.02 s of game time; none at time scale 0).
//   Update           each frame.
//   LateUpdate       each frame, after animation.
//   OnDisable        when its object is hidden, it is disabled, or before OnDestroy.
//   OnDestroy        when it is removed (end of the frame of Destroy, or when its scene is left).
//   OnTriggerEnter/OnTriggerExit/OnCollisionEnter  physics events with the other body's object, computed
//                    once per physics step.
//   OnTap            the player tapped its object's collider.
//   OnApplicationPause/OnApplicationQuit  the application is paused/resumed or is closing.
// Hooks of inactive objects and disabled components do not run (Awake/OnDestroy aside).
#pragma once

#include "platform/core/Message.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

#include <cstdint>
#include <memory>
#include <type_traits>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace fw {

class GameObject;
class Transform;
class Engine;

namespace detail {
// A number from 1 for each component class, in the order they are first asked about.
uint32_t ComponentClassIndex(const std::type_info& type);
} // namespace detail

class Component {
public:
  Component() = default;
  // A copy (template instantiation) is a new component with the same settings; identity, pending calls and
  // routines are not copied.
  Component(const Component& other) : enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  // --- hooks ------------------------------------------------------------------------------------------
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(GameObject& /*other*/) {}
  virtual void OnTriggerExit(GameObject& /*other*/) {}
  virtual void OnCollisionEnter(GameObject& /*other*/) {}
  virtual void OnTap() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // --- identity -----------------------------------------------------------------------------------------
  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  const std::string& name() const;
  bool enabled() const { return enabled_; }
  // Enabling or disabling runs OnEnable/OnDisable when the object is active.
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;  // defined in GameObject.h (needs the owner's state)
  bool IsRemoved() const { return removed_; }
  Handle handle() const { return handle_; }

  // This component as a T (its own class or a base of it), else nullptr. The answer is kept per class: the
  // look-ups by type run every frame, and dynamic_cast compares class names along the way.
  template <class T>
  T* As();

  // Which of the per-frame hooks (Update, LateUpdate, FixedUpdate) this class overrides: the engine only calls
  // those, so the many components without them cost nothing per frame. Behaviour answers exactly.
  enum Hook : unsigned { kUpdateHook = 1u, kLateUpdateHook = 2u, kFixedUpdateHook = 4u };
  virtual unsigned OverriddenHooks() const { return kUpdateHook | kLateUpdateHook | kFixedUpdateHook; }

  virtual std::unique_ptr<Component> Clone() const = 0;
  virtual const MessageTable& Messages() const = 0;
  static const MessageTable& StaticMessages();

  // --- delayed calls by name (game time) ------------------------------------------------------------
  // Calls the named operation of this component after `delay` game seconds.
  void Invoke(std::string_view name, float delay);
  // Calls it after `delay`, then every `interval` game seconds until cancelled.
  void InvokeRepeating(std::string_view name, float delay, float interval);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;
  bool IsInvoking() const;

  // --- routines ---------------------------------------------------------------------------------------
  // Runs `routine` now up to its first wait, then from the game loop; owned by this component.
  void StartRoutine(Routine routine);
  // Starts the named routine operation of this component, with an optional argument.
  void StartRoutine(std::string_view name, const MessageArg& arg = {});
  void StopAllRoutines();

  // --- messages ---------------------------------------------------------------------------------------
  // Calls the named operation on every component of this component's object that declares it.
  void SendMessage(std::string_view name, const MessageArg& arg = {}) const;

private:
  friend class Engine;
  friend class GameObject;
  GameObject* owner_ = nullptr;
  Handle handle_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false; // OnEnable ran and OnDisable has not since
  bool removed_ = false;
  uint32_t classIndex_ = 0;  // this object's class, numbered from 1 on first use (0: not yet)
  uint64_t serial_ = 0;      // creation order within the engine
  uint32_t ClassIndex() {
    if (classIndex_ == 0) classIndex_ = detail::ComponentClassIndex(typeid(*this));
    return classIndex_;
  }
};

namespace detail {
// For casts to T: per class number, -1 unknown, 0 not a T, 1 a T.
template <class T>
std::vector<int8_t>& CastTable() {
  static std::vector<int8_t> table;
  return table;
}
// The class numbers that may be a T (a T, or not yet known), ascending, below `seen`: look-ups by type walk
// these instead of every class there is.
struct CandidateClasses {
  std::vector<uint32_t> classes;
  size_t seen = 1; // class numbers start at 1
};
template <class T>
CandidateClasses& CandidatesOf() {
  static CandidateClasses candidates;
  return candidates;
}
} // namespace detail

template <class T>
T* Component::As() {
  if constexpr (std::is_base_of_v<Component, T>) {
    ClassIndex();
    std::vector<int8_t>& table = detail::CastTable<T>();
    if (classIndex_ >= table.size()) table.resize(classIndex_ + 1, int8_t(-1));
    int8_t& known = table[classIndex_];
    if (known < 0) known = dynamic_cast<T*>(this) ? 1 : 0;
    return known ? static_cast<T*>(this) : nullptr;
  } else {
    return dynamic_cast<T*>(this);
  }
}

// Base of every concrete component: supplies cloning and the message table of `Derived`.
template <class Derived, class Base = Component>
class Behaviour : public Base {
public:
  using Base::Base;

  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
  unsigned OverriddenHooks() const override {
    // A hook the class (or a base between it and Component) declares has a member pointer of that class.
    using Plain = void (Component::*)();
    unsigned hooks = 0;
    if constexpr (!std::is_same_v<decltype(&Derived::Update), Plain>) hooks |= Component::kUpdateHook;
    if constexpr (!std::is_same_v<decltype(&Derived::LateUpdate), Plain>) hooks |= Component::kLateUpdateHook;
    if constexpr (!std::is_same_v<decltype(&Derived::FixedUpdate), Plain>) hooks |= Component::kFixedUpdateHook;
    return hooks;
  }
  const MessageTable& Messages() const override { return Derived::StaticMessages(); }
  static const MessageTable& StaticMessages() {
    static const MessageTable table = [] {
      MessageTable t(&Base::StaticMessages());
      if constexpr (requires(MessageTableBuilder<Derived>& b) { Derived::DeclareMessages(b); }) {
        MessageTableBuilder<Derived> builder(t);
        Derived::DeclareMessages(builder);
      }
      return t;
    }();
    return table;
  }
};

} // namespace fw
