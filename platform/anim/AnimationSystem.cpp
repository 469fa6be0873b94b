#include "platform/anim/AnimationSystem.h"

#include "platform/anim/Animator.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <utility>

namespace fw {

namespace {

// Animators find the system of their engine here when they are enabled. Entries live exactly as long as their
// system, so a stale engine address never serves.
std::vector<std::pair<const Engine*, AnimationSystem*>>& Systems() {
  static std::vector<std::pair<const Engine*, AnimationSystem*>> systems;
  return systems;
}

} // namespace

AnimationSystem::AnimationSystem(Engine& engine) : engine_(engine) {
  auto& systems = Systems();
  auto it = std::find_if(systems.begin(), systems.end(), [&](const auto& e) { return e.first == &engine; });
  if (it != systems.end()) {
    LogError("anim", "a second animation system for one engine; the newer one takes over");
    it->second = this;
  } else {
    systems.emplace_back(&engine, this);
  }
  for (Animator* a : engine.FindObjectsOfType<Animator>())
    if (a->isActiveAndEnabled()) Register(*a);
}

AnimationSystem::~AnimationSystem() {
  engine_.RemoveSystem(this);
  std::erase_if(Systems(), [this](const auto& e) { return e.second == this; });
}

AnimationSystem* AnimationSystem::Of(const Engine& engine) {
  for (const auto& [e, system] : Systems())
    if (e == &engine) return system;
  return nullptr;
}

void AnimationSystem::Register(const Animator& animator) {
  const Handle h = animator.handle();
  if (std::find(animators_.begin(), animators_.end(), h) == animators_.end()) animators_.push_back(h);
}

void AnimationSystem::Unregister(const Animator& animator) {
  const Handle h = animator.handle();
  animators_.erase(std::remove(animators_.begin(), animators_.end(), h), animators_.end());
}

void AnimationSystem::OnAnimate(float dt) {
  // Clip events run game code, which may show, hide or create animators: walk a copy, and check each one
  // through its handle before stepping it.
  pass_ = animators_;
  for (const Handle h : pass_) {
    auto* animator = static_cast<Animator*>(engine_.ResolveComponent(h));
    if (animator && animator->isActiveAndEnabled()) animator->Advance(dt, posing_);
  }
}

} // namespace fw
