// A particle emitter simulated on the CPU: bursts and streams, lifetime, size and colour over life, gravity and
// drag. It produces ParticleQuad lists for the renderer (a ParticleBatch per system).
//
// Particles live in world space: moving the emitter moves where new particles are born, not the living ones.
// Update() once per frame with the frame's (scaled) seconds; Quads() reflects the state after the last Update()
// or Burst(). Randomness comes from the system's own generator (a visual effect never touches the game's seeded
// draws), so a given seed replays the same effect.
#pragma once

#include "platform/render/RenderFrame.h"

#include <cstdint>
#include <vector>

namespace fw {

enum class EmitShape {
  Point,
  Sphere,  // inside a ball of shapeRadius
  Ring,    // on a horizontal circle of shapeRadius
  Disc,    // inside a horizontal disc of shapeRadius
};

struct ColourKey {
  float time = 0.0f;  // 0..1 of the particle's life
  glm::vec4 colour{1.0f};
};

struct ParticleDef {
  int maxParticles = 200;          // births beyond this are dropped
  int burstCount = 20;             // particles per Burst()
  float rate = 0.0f;               // particles per second while playing (a stream)
  float duration = 0.0f;           // seconds a stream plays after Play(); 0: until Stop()
  EmitShape shape = EmitShape::Point;
  float shapeRadius = 0.0f;        // metres
  glm::vec3 direction{0.0f, 1.0f, 0.0f};  // axis of the velocity cone
  float spreadDegrees = 180.0f;    // half-angle of the cone (180: any direction)
  float speedMin = 1.0f, speedMax = 2.0f;  // m/s along the cone
  float radialSpeed = 0.0f;        // m/s outward from the emitter's centre, added (rings, explosions)
  float lifetimeMin = 0.5f, lifetimeMax = 1.0f;  // seconds
  float sizeMin = 0.2f, sizeMax = 0.3f;          // metres at birth
  float sizeEnd = 1.0f;            // size at death as a multiple of the birth size (linear over life)
  std::vector<glm::vec4> palette{glm::vec4(1.0f)};  // each particle's tint, picked at birth
  std::vector<ColourKey> colourOverLife{{0.0f, glm::vec4(1.0f)}, {1.0f, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f)}};
  glm::vec3 gravity{0.0f, -9.81f, 0.0f};  // m/s²
  float drag = 0.0f;               // 1/s: the velocity loses this fraction per second
  float spinMin = 0.0f, spinMax = 0.0f;  // rad/s
  BlendMode blend = BlendMode::Additive;
};

class ParticleSystem {
public:
  explicit ParticleSystem(ParticleDef def = {}, uint32_t seed = 1);

  const ParticleDef& Def() const { return def_; }
  void SetPosition(glm::vec3 position) { position_ = position; }
  glm::vec3 Position() const { return position_; }

  // Emits `count` particles now (the def's burstCount when negative).
  void Burst(int count = -1);
  // Starts or stops the stream (the def's rate); stopping lets living particles finish.
  void Play();
  void Stop();
  bool IsEmitting() const { return emitting_; }
  // Advances the simulation by `dt` seconds (negative or zero: only refreshes the quads).
  void Update(float dt);
  // Removes every particle and stops the stream.
  void Clear();

  size_t AliveCount() const { return particles_.size(); }
  // Emitting, or particles still alive: an effect whose owner may not remove it yet.
  bool IsAlive() const { return emitting_ || !particles_.empty(); }
  const std::vector<ParticleQuad>& Quads() const { return quads_; }
  // The batch to hand to the renderer (the quads span stays valid until the next Update, Burst or Clear).
  ParticleBatch Batch(TextureId texture, uint32_t layer = 0) const;

private:
  struct Particle {
    glm::vec3 position, velocity;
    glm::vec4 tint;
    float age, lifetime, size, rotation, spin;
  };
  float Random01();
  float Range(float lo, float hi) { return lo + (hi - lo) * Random01(); }
  glm::vec3 RandomInCone();
  void Spawn();
  glm::vec4 ColourAt(float t) const;
  void RefreshQuads();

  ParticleDef def_;
  glm::vec3 position_{0.0f};
  std::vector<Particle> particles_;
  std::vector<ParticleQuad> quads_;
  uint64_t rng_;
  bool emitting_ = false;
  float emitDebt_ = 0.0f;   // fraction of a particle owed to the stream
  float playTime_ = 0.0f;
};

} // namespace fw
