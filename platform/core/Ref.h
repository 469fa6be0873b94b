// Checked weak references between objects and components.
//
// Every reference one object or component keeps to another is one of these, never a raw pointer: a removed
// object (or component, or the object of a scene that was left) reads as absent, and a call through an absent
// reference is dropped:
//
//   fw::Ref<DinoPlay_CharacterStatusController> status;
//   status.Call(&DinoPlay_CharacterStatusController::KillEnemy);   // nothing happens when it is absent
//   if (auto* s = status.get()) s->GetDamageFromEnemy(12.0);
//
// Copying a template remaps references that point inside the template to the copy (see Engine::Instantiate);
// that happens in the copy constructor, so references held in any member (also in containers) are remapped.
#pragma once

#include "platform/core/Handle.h"

#include <type_traits>
#include <unordered_map>
#include <utility>

namespace fw {

class GameObject;
class Component;

namespace detail {
// Old-to-new handle maps in force while a template copy runs; null otherwise.
struct RemapTable {
  std::unordered_map<Handle, Handle, HandleHash> objects;
  std::unordered_map<Handle, Handle, HandleHash> components;
};
// Everything runs on the game-loop thread, so one process-wide slot suffices.
const RemapTable* ActiveRemap();
void SetActiveRemap(const RemapTable* table);

Handle RemapObject(Handle h);
Handle RemapComponent(Handle h);
GameObject* ResolveObject(Handle h);
Component* ResolveComponent(Handle h);
Handle HandleOf(const GameObject& object);
Handle HandleOf(const Component& component);
} // namespace detail

// A weak reference to a GameObject.
class ObjectRef {
public:
  ObjectRef() = default;
  ObjectRef(std::nullptr_t) {}
  ObjectRef(const GameObject* object) : handle_(object ? detail::HandleOf(*object) : Handle{}) {}
  ObjectRef(const GameObject& object) : handle_(detail::HandleOf(object)) {}
  ObjectRef(const ObjectRef& other) : handle_(detail::RemapObject(other.handle_)) {}
  ObjectRef& operator=(const ObjectRef& other) = default;

  // The object, or nullptr when it was removed (or never set). Do not keep the pointer beyond this call.
  GameObject* get() const { return detail::ResolveObject(handle_); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const ObjectRef& other) const { return handle_ == other.handle_; }
  Handle handle() const { return handle_; }

private:
  Handle handle_;
};

// A weak reference to a component of type T.
template <class T>
class Ref {
public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(const T* component) : handle_(component ? detail::HandleOf(*component) : Handle{}) {}
  Ref(const T& component) : handle_(detail::HandleOf(component)) {}
  Ref(const Ref& other) : handle_(detail::RemapComponent(other.handle_)) {}
  Ref& operator=(const Ref& other) = default;
  template <class U>
    requires std::is_base_of_v<T, U>
  Ref(const Ref<U>& other) : handle_(detail::RemapComponent(other.handle())) {}

  // The component, or nullptr when it (or its object) was removed. Do not keep the pointer.
  T* get() const { return static_cast<T*>(detail::ResolveComponent(handle_)); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return handle_ == other.handle_; }
  Handle handle() const { return handle_; }

  // Calls `method` on the component when it is present; otherwise the call is dropped.
  template <class Method, class... Args>
  void Call(Method method, Args&&... args) const {
    if (T* target = get()) (target->*method)(std::forward<Args>(args)...);
  }

private:
  Handle handle_;
};

} // namespace fw
