// A particle effect at its object's position: bursts and streams (see ParticleDef). It simulates in game time
// (it stops while the game is paused) and removes its object when `destroyWhenDone` and nothing is left.
#pragma once

#include "platform/core/Component.h"
#include "platform/render/ParticleSystem.h"

#include <optional>
#include <string>

namespace fw {

class ParticleEmitter : public Behaviour<ParticleEmitter> {
public:
  ParticleDef def;
  bool playOnStart = false;     // a stream starts, or a burst fires when the stream rate is 0
  bool destroyWhenDone = false; // one-shot effects clean up after themselves
  std::string texture = "soft_dot"; // a sprite of the sprite library

  void Start() override;
  void Update() override;

  void Burst(int count = -1);
  void Play();
  void Stop();
  const ParticleSystem* system() const { return system_ ? &*system_ : nullptr; }

private:
  ParticleSystem& System();
  std::optional<ParticleSystem> system_;
};

} // namespace fw
