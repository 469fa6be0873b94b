#include "behaviours/ParticleController.h"

#include "platform/core/Engine.h"
#include "platform/view/ParticleEmitter.h"

namespace {

// Handles are only meaningful within the engine that gave them out (tests make a fresh one each), so the
// instance is remembered with its engine, and what its handle finds is checked to be a spawner: an engine
// made later at the same address may hand the same handle to something else.
struct Registered {
  fw::Ref<fw::Component> controller;
  const fw::Engine* engine = nullptr;
};
Registered& Slot() {
  static Registered slot;
  return slot;
}

ParticleController* Current() {
  Registered& s = Slot();
  if (!s.engine || !fw::Engine::HasCurrent() || &fw::Engine::Current() != s.engine) return nullptr;
  fw::Component* found = s.controller.get();
  ParticleController* c = found ? found->As<ParticleController>() : nullptr;
  return c && !c->gameObject().IsPendingDestroy() ? c : nullptr;
}

} // namespace

void ParticleController::Register(ParticleController& controller) {
  fw::GameObject& o = controller.gameObject();
  // Only scene roots survive a scene change.
  if (o.parent()) o.SetParent(nullptr, true);
  o.DontDestroyOnLoad();
  Slot() = {fw::Ref<fw::Component>(controller), &o.engine()};
}

ParticleController* ParticleController::Instance() {
  if (ParticleController* c = Current()) return c;
  if (!fw::Engine::HasCurrent()) return nullptr;
  ParticleController* found = fw::Engine::Current().FindObjectOfType<ParticleController>();
  if (found) Register(*found);
  return found;
}

void ParticleController::Awake() {
  ParticleController* registered = Current();
  if (!registered) {
    Register(*this);
  } else if (registered != this) {
    gameObject().engine().Destroy(gameObject());
  }
}

void ParticleController::OnDestroy() {
  if (Current() == this) Slot() = {};
}

fw::GameObject* ParticleController::CreateParticle(fw::GameObject* parent, const fw::GameObject* particleTemplate) {
  if (!parent || !particleTemplate) return nullptr;
  fw::Engine& engine = gameObject().engine();
  fw::GameObject& copy = engine.Instantiate(*particleTemplate, parent);
  copy.transform().SetLocalPosition(glm::vec3(0.0f, 0.0f, -1.0f));
  if (!copy.activeSelf()) copy.SetActive(true);
  float duration = 0.0f;
  if (fw::ParticleEmitter* emitter = copy.GetComponent<fw::ParticleEmitter>()) {
    if (!emitter->playOnStart) {
      if (emitter->def.rate > 0.0f)
        emitter->Play();
      else
        emitter->Burst();
    }
    duration = emitter->def.duration;
  }
  engine.Destroy(copy, duration + kExtraLifetime);
  return &copy;
}
