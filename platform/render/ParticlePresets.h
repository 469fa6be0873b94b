// Ready-made particle effects, sized for creatures a few metres tall. Each returns a definition the caller may
// adjust before making a ParticleSystem. Additive presets look best with TextureBuilder::SoftDot; the ring with
// TextureBuilder::Ring.
#pragma once

#include "platform/render/ParticleSystem.h"

namespace fw {

class ParticlePresets {
public:
  static ParticleDef Sparks();       // a hit: short, fast, hot-white to orange, falling (burst)
  static ParticleDef Blood();        // a wound: dark red drops arcing down (burst, alpha-blended)
  static ParticleDef HealGlow();     // healing: soft green motes rising from a disc (stream)
  static ParticleDef LevelUpRing();  // level up: a golden ring spreading and rising (burst)
  static ParticleDef Explosion();    // a blast: yellow flash to orange to smoke, slowed by drag (burst)
  static ParticleDef Firework();     // a celebration shell: bright coloured stars falling slowly (burst)
  static ParticleDef Dust();         // footfalls, landings: brown puffs growing and fading (burst, alpha)
};

} // namespace fw
