// The shared particle spawner: one per process, kept across scene changes. The first one created becomes the
// instance; any later one (a scene that carries its own, entered again) destroys its object at once, so the
// first goes on serving. CreateParticle copies a particle template under a parent, one unit in front of it
// (local (0, 0, −1)), starts it unless it starts by itself, and removes it after its duration plus
// kExtraLifetime seconds.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class Engine;
}

class ParticleController : public fw::Behaviour<ParticleController> {
public:
  static constexpr float kExtraLifetime = 1.5f; // game seconds after the effect's own duration

  // Templates set in the scene (objects with a ParticleEmitter, usually hidden).
  fw::ObjectRef buttonEffect, buttonEffect2, useItemEffect, fullFillEffect;

  // The registered instance; when none is, the first one found in the scene is taken (and kept across scene
  // changes). Null when the scene has none.
  static ParticleController* Instance();

  void Awake() override;
  void OnDestroy() override;

  // A started copy of `particleTemplate` under `parent`; null when either is absent.
  fw::GameObject* CreateParticle(fw::GameObject* parent, const fw::GameObject* particleTemplate);

private:
  static void Register(ParticleController& controller);
};
