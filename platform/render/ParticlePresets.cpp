/*
 * Builds ParticleDef values for ready effects, starting from the struct's defaults, so a field
 * left unset keeps its default, such as the upward direction or additive blending. The functions
 * share no state and return by value. Only the healing effect sets a rate; for the others
 * ParticleSystem::Play streams nothing and the particles come from Burst. The palette tint is
 * multiplied by colourOverLife, so white keys leave the tint as picked and the key's alpha does
 * the fading.
 */
#include "platform/render/ParticlePresets.h"

namespace fw {

ParticleDef ParticlePresets::Sparks() {
  ParticleDef d;
  // Room for two overlapping bursts of 24; a third while both live would get only the remaining
  // 12.
  d.maxParticles = 60;
  d.burstCount = 24;
  d.spreadDegrees = 70.0f;
  d.speedMin = 3.0f;
  d.speedMax = 7.0f;
  d.lifetimeMin = 0.25f;
  d.lifetimeMax = 0.5f;
  d.sizeMin = 0.06f;
  d.sizeMax = 0.14f;
  d.sizeEnd = 0.4f;
  d.palette = {{1.0f, 0.95f, 0.75f, 1.0f}, {1.0f, 0.8f, 0.4f, 1.0f}};
  d.colourOverLife = {{0.0f, {1, 1, 1, 1}}, {0.6f, {1.0f, 0.6f, 0.25f, 1.0f}}, {1.0f, {0.9f, 0.3f, 0.1f, 0.0f}}};
  d.gravity = {0.0f, -12.0f, 0.0f};
  d.drag = 1.5f;
  return d;
}

ParticleDef ParticlePresets::Blood() {
  ParticleDef d;
  d.maxParticles = 60;
  d.burstCount = 18;
  d.spreadDegrees = 55.0f;
  d.speedMin = 1.5f;
  d.speedMax = 4.0f;
  d.lifetimeMin = 0.4f;
  d.lifetimeMax = 0.8f;
  d.sizeMin = 0.08f;
  d.sizeMax = 0.18f;
  d.sizeEnd = 0.7f;
  d.palette = {{0.62f, 0.04f, 0.04f, 1.0f}, {0.45f, 0.02f, 0.03f, 1.0f}};
  d.colourOverLife = {{0.0f, {1, 1, 1, 1}}, {0.7f, {1, 1, 1, 0.9f}}, {1.0f, {0.8f, 0.8f, 0.8f, 0.0f}}};
  d.gravity = {0.0f, -9.81f, 0.0f};
  // Alpha blending lets the dark red cover a bright background; additive blending could only
  // lighten it.
  d.blend = BlendMode::Alpha;
  return d;
}

ParticleDef ParticlePresets::HealGlow() {
  ParticleDef d;
  d.maxParticles = 80;
  d.burstCount = 12;
  // The stream adds about 30 * 1.5 = 45 motes to a burst of 12, which stays under the cap of 80.
  d.rate = 30.0f;
  d.duration = 1.5f;
  d.shape = EmitShape::Disc;
  d.shapeRadius = 0.8f;
  d.spreadDegrees = 12.0f;
  d.speedMin = 0.6f;
  d.speedMax = 1.4f;
  d.lifetimeMin = 0.8f;
  d.lifetimeMax = 1.3f;
  d.sizeMin = 0.15f;
  d.sizeMax = 0.3f;
  d.sizeEnd = 0.3f;
  d.palette = {{0.45f, 1.0f, 0.55f, 1.0f}, {0.75f, 1.0f, 0.6f, 1.0f}};
  // Alpha starts at 0 so motes fade in over the first quarter of life instead of popping up.
  d.colourOverLife = {{0.0f, {1, 1, 1, 0}}, {0.25f, {1, 1, 1, 0.9f}}, {1.0f, {1, 1, 1, 0}}};
  d.gravity = {0.0f, 0.6f, 0.0f};  // motes drift upwards
  return d;
}

ParticleDef ParticlePresets::LevelUpRing() {
  ParticleDef d;
  d.maxParticles = 90;
  d.burstCount = 72;
  d.shape = EmitShape::Ring;
  d.shapeRadius = 0.6f;
  // Zero spread sends the cone velocity straight up, so the widening comes from radialSpeed alone.
  d.spreadDegrees = 0.0f;
  d.speedMin = 0.8f;
  d.speedMax = 1.2f;
  d.radialSpeed = 2.2f;
  d.lifetimeMin = 0.9f;
  d.lifetimeMax = 1.1f;
  d.sizeMin = 0.22f;
  d.sizeMax = 0.28f;
  d.sizeEnd = 0.5f;
  d.palette = {{1.0f, 0.86f, 0.35f, 1.0f}};
  d.colourOverLife = {{0.0f, {1, 1, 1, 1}}, {0.6f, {1.0f, 0.95f, 0.7f, 0.8f}}, {1.0f, {1, 1, 1, 0}}};
  d.gravity = glm::vec3(0.0f);
  // Drag limits the spread: 2.2 m/s outward covers roughly 1.3 m in one second, taking the ring
  // from 0.6 m to about 1.9 m.
  d.drag = 1.2f;
  return d;
}

ParticleDef ParticlePresets::Explosion() {
  ParticleDef d;
  d.maxParticles = 90;
  d.burstCount = 60;
  d.shape = EmitShape::Sphere;
  d.shapeRadius = 0.4f;
  d.speedMin = 1.0f;
  d.speedMax = 2.0f;
  // Added to a cone velocity that points any way (default spread 180), so the outward push
  // dominates the 1 to 2 m/s of scatter.
  d.radialSpeed = 5.0f;
  d.lifetimeMin = 0.5f;
  d.lifetimeMax = 1.1f;
  d.sizeMin = 0.5f;
  d.sizeMax = 0.9f;
  d.sizeEnd = 2.2f;
  d.palette = {{1.0f, 0.9f, 0.5f, 1.0f}, {1.0f, 0.7f, 0.3f, 1.0f}};
  d.colourOverLife = {{0.0f, {1, 1, 1, 1}},
                      {0.3f, {1.0f, 0.55f, 0.2f, 0.9f}},
                      {0.65f, {0.35f, 0.3f, 0.28f, 0.5f}},
                      {1.0f, {0.25f, 0.24f, 0.23f, 0.0f}}};
  d.gravity = {0.0f, 1.5f, 0.0f};  // hot smoke rises
  d.drag = 3.0f;
  d.spinMin = -1.5f;
  d.spinMax = 1.5f;
  d.blend = BlendMode::Alpha;  // the smoke must darken, which adding light cannot
  return d;
}

ParticleDef ParticlePresets::Firework() {
  ParticleDef d;
  d.maxParticles = 160;
  d.burstCount = 120;
  // The narrow speed range from a single point keeps the stars close to a common shell as they fly
  // out.
  d.speedMin = 5.0f;
  d.speedMax = 6.5f;
  d.lifetimeMin = 1.2f;
  d.lifetimeMax = 1.8f;
  d.sizeMin = 0.18f;
  d.sizeMax = 0.26f;
  d.sizeEnd = 0.3f;
  d.palette = {{1.0f, 0.35f, 0.35f, 1.0f}, {1.0f, 0.85f, 0.3f, 1.0f}, {0.4f, 0.75f, 1.0f, 1.0f},
               {0.6f, 1.0f, 0.5f, 1.0f},   {1.0f, 0.5f, 0.95f, 1.0f}};
  d.colourOverLife = {{0.0f, {1, 1, 1, 1}}, {0.7f, {1, 1, 1, 0.85f}}, {1.0f, {1, 1, 1, 0}}};
  d.gravity = {0.0f, -2.5f, 0.0f};
  d.drag = 1.8f;
  return d;
}

ParticleDef ParticlePresets::Dust() {
  ParticleDef d;
  d.maxParticles = 40;
  d.burstCount = 10;
  d.shape = EmitShape::Disc;
  d.shapeRadius = 0.3f;
  d.spreadDegrees = 75.0f;
  d.speedMin = 0.3f;
  d.speedMax = 0.9f;
  d.radialSpeed = 0.8f;
  d.lifetimeMin = 0.6f;
  d.lifetimeMax = 1.0f;
  d.sizeMin = 0.35f;
  d.sizeMax = 0.6f;
  d.sizeEnd = 2.0f;
  d.palette = {{0.72f, 0.62f, 0.48f, 1.0f}, {0.62f, 0.55f, 0.45f, 1.0f}};
  // Starts at 0.55 alpha so that overlapping puffs stay translucent.
  d.colourOverLife = {{0.0f, {1, 1, 1, 0.55f}}, {1.0f, {1, 1, 1, 0}}};
  d.gravity = {0.0f, 0.2f, 0.0f};
  d.drag = 2.5f;
  d.spinMin = -0.8f;
  d.spinMax = 0.8f;
  d.blend = BlendMode::Alpha;
  return d;
}

} // namespace fw
