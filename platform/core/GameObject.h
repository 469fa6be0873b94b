// GameObject: a named node of a scene (or of a template) with a tag, a layer, an active flag, a parent, an
// ordered list of children, a transform and its components.
//
// Objects are owned by the engine; create them with Engine::CreateObject or Instantiate, remove them with
// Destroy. Keep references to them as ObjectRef, never as raw pointers beyond the current call.
// Child order matters: the game addresses "child number 1".
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace fw {

class Engine;

class GameObject {
public:
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  std::string name;
  std::string tag = "Untagged";
  int layer = 0; // 0..31

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  ObjectRef ref() const { return ObjectRef(this); }
  Engine& engine() const { return *engine_; }
  Handle handle() const { return handle_; }

  // --- active state -------------------------------------------------------------------------------------
  bool activeSelf() const { return activeSelf_; }
  // Active itself and every parent active (and not a template object).
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Showing or hiding runs OnEnable/OnDisable (and first Awake) over the subtree whose state changes.
  void SetActive(bool active);
  // Kept across scene loads (only for objects without a parent).
  void DontDestroyOnLoad() { survivesLoad_ = true; }
  bool IsTemplate() const { return inTemplate_; }
  bool IsPendingDestroy() const { return pendingDestroy_; }
  // Destroy was called for it (it goes at the end of this frame) or it is going now.
  bool IsDestroyScheduled() const { return destroyScheduled_ || pendingDestroy_; }

  // --- hierarchy ------------------------------------------------------------------------------------------
  GameObject* parent() const { return parent_; }
  // Re-parents, keeping the world position when `keepWorld` (a null parent makes it a scene root).
  void SetParent(GameObject* parent, bool keepWorld = false);
  size_t childCount() const { return children_.size(); }
  GameObject* child(size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
  const std::vector<GameObject*>& children() const { return children_; }
  // A descendant by a path of names "a/b/c" relative to this object (inactive ones included), or nullptr.
  GameObject* Find(std::string_view path) const;
  // Names from the scene root joined by "/".
  std::string Path() const;

  // --- components ---------------------------------------------------------------------------------------
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& result = *component;
    Attach(std::move(component));
    return result;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = c->template As<T>(); t && !c->removed_) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = c->template As<T>(); t && !c->removed_) out.push_back(t);
    return out;
  }
  // This object or the first descendant (depth first) holding a T; inactive ones only if asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_ && !inTemplate_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (GameObject* c : children_)
      if (T* t = c->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Removes one component at the end of the frame.
  void RemoveComponent(Component& component);

  // Calls the named operation on every component of this object that declares it (active objects only).
  void SendMessage(std::string_view name, const MessageArg& arg = {});
  // The same, on this object and every descendant.
  void BroadcastMessage(std::string_view name, const MessageArg& arg = {});

private:
  friend class Engine;
  explicit GameObject(Engine& engine) : transform_(*this), engine_(&engine) {}
  void Attach(std::unique_ptr<Component> component);
  void RefreshActive(bool parentActive);

  Transform transform_;
  Engine* engine_;
  Handle handle_;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool inTemplate_ = false;
  bool inScene_ = false;
  bool survivesLoad_ = false;
  bool sceneTemplate_ = false; // a template made while a scene was built: it leaves with that scene
  bool pendingDestroy_ = false;
  bool destroyScheduled_ = false;
  uint64_t creationOrder_ = 0;
};

inline bool Component::isActiveAndEnabled() const {
  return enabled_ && !removed_ && owner_ && owner_->activeInHierarchy();
}

} // namespace fw
