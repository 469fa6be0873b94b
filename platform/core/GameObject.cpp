/*
 * Keeps a node's links in the object tree and its cached active flag in step, and passes named
 * messages down that tree. SetActive and SetParent both end in RefreshActive, which works from the
 * node downwards and has the engine activate or deactivate components where the flag flipped.
 * Attach and RemoveComponent hand over to the engine, which keeps its own component lists.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Engine.h"

#include <algorithm>

namespace fw {

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
  // A node switched on under an inactive parent still gets false here, so its components stay
  // inactive until the parent turns active.
  const bool now = parentActive && activeSelf_ && !inTemplate_ && !pendingDestroy_;
  if (now != activeInHierarchy_) {
    activeInHierarchy_ = now;
    // Inside a build scope only the handle is queued, because the tree may still be incomplete;
    // the cached flag is already true by then.
    if (now && engine_->buildDepth_ > 0) {
      engine_->pendingAwake_.push_back(handle_);
    } else if (now) {
      engine_->ActivateComponents(*this);
    } else {
      for (size_t i = 0; i < components_.size(); ++i) engine_->DeactivateComponent(*components_[i]);
    }
  }
  // Children follow even when this object's state did not change through this call (a re-parented subtree).
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive(activeInHierarchy_);
}

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
  if (parent == parent_ || parent == this) return;
  for (GameObject* p = parent; p; p = p->parent_)
    if (p == this) return; // would make a cycle
  // Read before relinking, since afterwards the world values follow the new parent's chain.
  const glm::vec3 worldPos = transform_.position();
  const glm::quat worldRot = transform_.rotation();
  // The list to leave depends on the old parent_, so it is picked before parent_ is overwritten.
  auto& fromList = parent_ ? parent_->children_ : (inTemplate_ ? engine_->templates_ : engine_->roots_);
  fromList.erase(std::remove(fromList.begin(), fromList.end(), this), fromList.end());
  parent_ = parent;
  transform_.Touch(); // its world values now follow another chain
  if (parent_) {
    parent_->children_.push_back(this);
  } else if (inScene_) {
    engine_->roots_.push_back(this);
  } else {
    engine_->templates_.push_back(this);
  }
  if (keepWorld) {
    transform_.SetPosition(worldPos);
    transform_.SetRotation(worldRot);
  }
  RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    // For "a/b", part is "a" and "b" remains for the next round; without a slash, part is the
    // whole rest. An empty path returns this object itself.
    const std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (GameObject* c : at->children_)
      if (c->name == part && !c->pendingDestroy_) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(at);
}

std::string GameObject::Path() const {
  std::string path = name;
  for (const GameObject* p = parent_; p; p = p->parent_) path = p->name + "/" + path;
  return path;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  components_.push_back(std::move(component));
  engine_->RegisterComponent(*this, c, Handle{});
}

void GameObject::RemoveComponent(Component& component) {
  if (component.owner_ != this || component.removed_) return;
  // Only queued: the component stays in components_ and still receives messages until removed_ is
  // set.
  engine_->pendingComponentRemovals_.push_back(component.handle_);
}

void GameObject::SendMessage(std::string_view name, const MessageArg& arg) {
  if (!activeInHierarchy_) return;
  // Index loop: an operation may add components to this object.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (!c.removed_) Engine::CallOperation(c, name, arg);
  }
}

void GameObject::BroadcastMessage(std::string_view name, const MessageArg& arg) {
  SendMessage(name, arg);
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->BroadcastMessage(name, arg);
}

} // namespace fw
