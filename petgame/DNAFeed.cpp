/*
 * Once SetTarget has activated it, the morsel homes in on the pet's current position until it is
 * within 0.6.
 */
#include "petgame/DNAFeed.h"

#include "petgame/MT_Motion.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

#include <algorithm>

void DNAFeed::Update() {
  if (!isActive) return;
  fw::GameObject* pet = player.get();
  if (!pet) return;
  fw::Transform& t = transform();
  target = pet->transform().position();
  if (glm::distance(t.position(), target) < 0.6f) {
    mt::PlaySound(sound);
    fw::Engine& engine = fw::Engine::Current();
    if (fw::GameObject* e = effect.get()) engine.Destroy(engine.Instantiate(*e, target, e->transform().rotation()), 2.0f);
    isActive = false;
    engine.Destroy(gameObject());
    return;
  }
  // Covers 3 × dt of the remaining gap, 5% at 1/60 s; the cap prevents overshooting on long
  // frames.
  t.SetPosition(t.position() + (target - t.position()) * std::min(1.0f, 3.0f * fw::Time::deltaTime()));
}
