/*
 * Ties a particle simulation to an object: Start may set it off, and Update moves it with the
 * object and steps it. The simulation is built on first Burst or Play, from `def`, so `def` must
 * be filled in before then.
 */
#include "platform/view/ParticleEmitter.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace fw {

ParticleSystem& ParticleEmitter::System() {
  // Each emitter gets its own seed from the game's random source, so a seeded run repeats.
  if (!system_) system_.emplace(def, static_cast<uint32_t>(Random::Range(1, 1 << 30)));
  return *system_;
}

void ParticleEmitter::Start() {
  if (!playOnStart) return;
  if (def.rate > 0.0f) {
    Play();
  } else {
    Burst();
  }
}

void ParticleEmitter::Update() {
  // An emitter that has never played has no system, so destroyWhenDone doesn't remove it before
  // its effect.
  if (!system_) return;
  system_->SetPosition(transform().position());
  system_->Update(Time::deltaTime());
  if (destroyWhenDone && !system_->IsAlive()) gameObject().engine().Destroy(gameObject());
}

void ParticleEmitter::Burst(int count) {
  // Set here as well as in Update, so that a burst fired before the next Update starts at the
  // object's present place.
  System().SetPosition(transform().position());
  System().Burst(count);
}

void ParticleEmitter::Play() {
  System().SetPosition(transform().position());
  System().Play();
}

void ParticleEmitter::Stop() {
  if (system_) system_->Stop();
}

} // namespace fw
