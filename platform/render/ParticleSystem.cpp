/*
 * Simulates particles on the CPU and turns them into quads for the renderer. Burst and the stream
 * in Update both create particles through Spawn, which draws its random values from rng_; Update
 * then ages, moves and removes them. RefreshQuads rebuilds quads_ from particles_ after a change,
 * and Batch only exposes that result. Play must come before Update for a stream to run, and the
 * order of random draws decides what a seed replays.
 */
#include "platform/render/ParticleSystem.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>
#include <algorithm>
#include <cmath>

namespace fw {

// Repairs the definition once so later code needs no checks: Spawn and ColourAt rely on non-empty
// lists, and ColourAt on keys sorted by time. The constant keeps the state non-zero for seed 0,
// since xorshift would stay at zero forever.
ParticleSystem::ParticleSystem(ParticleDef def, uint32_t seed)
    : def_(std::move(def)), rng_(0x9E3779B97F4A7C15ull ^ (uint64_t(seed) * 0xD1B54A32D192ED03ull)) {
  if (def_.palette.empty()) def_.palette.push_back(glm::vec4(1.0f));
  if (def_.colourOverLife.empty()) def_.colourOverLife.push_back({0.0f, glm::vec4(1.0f)});
  std::stable_sort(def_.colourOverLife.begin(), def_.colourOverLife.end(),
                   [](const ColourKey& a, const ColourKey& b) { return a.time < b.time; });
  // A negative cap would become a huge size_t in the reserve below.
  def_.maxParticles = std::max(def_.maxParticles, 0);
  particles_.reserve(size_t(def_.maxParticles));
}

float ParticleSystem::Random01() {
  // xorshift64*: cheap, and good enough for where a spark flies.
  rng_ ^= rng_ >> 12;
  rng_ ^= rng_ << 25;
  rng_ ^= rng_ >> 27;
  // Keeps the top 24 bits, which a float holds exactly, so the result lies in [0, 1) and never
  // rounds up to 1.
  return float((rng_ * 0x2545F4914F6CDD1Dull) >> 40) / float(1ull << 24);
}

glm::vec3 ParticleSystem::RandomInCone() {
  glm::vec3 axis = glm::length(def_.direction) > 1e-6f ? glm::normalize(def_.direction) : glm::vec3(0, 1, 0);
  const float spread = glm::radians(std::clamp(def_.spreadDegrees, 0.0f, 180.0f));
  // Uniform over the spherical cap: cos(theta) uniform in [cos(spread), 1].
  const float cosT = 1.0f - Random01() * (1.0f - std::cos(spread));
  // Rounding can push cosT * cosT slightly above 1; the max avoids the root of a negative number.
  const float sinT = std::sqrt(std::max(0.0f, 1.0f - cosT * cosT));
  const float phi = 2.0f * glm::pi<float>() * Random01();
  // The helper must not be nearly parallel to the axis, or the cross product would be close to
  // zero and could not be normalised.
  const glm::vec3 helper = std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
  const glm::vec3 u = glm::normalize(glm::cross(axis, helper)), v = glm::cross(axis, u);
  return axis * cosT + (u * std::cos(phi) + v * std::sin(phi)) * sinT;
}

// A full pool returns before any random draw, so a dropped birth leaves the generator where it
// was.
void ParticleSystem::Spawn() {
  if (int(particles_.size()) >= def_.maxParticles) return;
  glm::vec3 offset(0.0f);
  const float r = def_.shapeRadius;
  const float angle = 2.0f * glm::pi<float>() * Random01();
  switch (def_.shape) {
  case EmitShape::Point:
    break;
  case EmitShape::Sphere: {
    const glm::vec3 dir = glm::normalize(glm::vec3(Range(-1, 1), Range(-1, 1), Range(-1, 1)) + glm::vec3(1e-4f));
    // The cube root spreads births evenly through the volume; without it they would crowd at the
    // centre.
    offset = dir * r * std::cbrt(Random01());
    break;
  }
  case EmitShape::Ring:
    offset = glm::vec3(std::cos(angle), 0.0f, std::sin(angle)) * r;
    break;
  case EmitShape::Disc:
    // The square root evens out density by area: a draw of 0.25 lands at half the radius, which
    // encloses a quarter of the disc.
    offset = glm::vec3(std::cos(angle), 0.0f, std::sin(angle)) * r * std::sqrt(Random01());
    break;
  }
  Particle p;
  p.position = position_ + offset;
  p.velocity = RandomInCone() * Range(def_.speedMin, def_.speedMax);
  if (def_.radialSpeed != 0.0f) {
    glm::vec3 out = offset;
    // A birth at the centre has no outward direction, so a random one from the cone stands in.
    if (glm::length(out) < 1e-5f) out = RandomInCone();
    p.velocity += glm::normalize(out) * def_.radialSpeed;
  }
  p.tint = def_.palette[std::min(size_t(Random01() * float(def_.palette.size())), def_.palette.size() - 1)];
  p.age = 0.0f;
  // The floor keeps the division by lifetime in RefreshQuads valid.
  p.lifetime = std::max(Range(def_.lifetimeMin, def_.lifetimeMax), 1e-3f);
  p.size = Range(def_.sizeMin, def_.sizeMax);
  p.rotation = 2.0f * glm::pi<float>() * Random01();
  p.spin = Range(def_.spinMin, def_.spinMax);
  particles_.push_back(p);
}

void ParticleSystem::Burst(int count) {
  if (count < 0) count = def_.burstCount;
  for (int i = 0; i < count; ++i) Spawn();
  RefreshQuads();
}

void ParticleSystem::Play() {
  // With no rate there is nothing to stream, so IsAlive does not report an idle effect as running.
  emitting_ = def_.rate > 0.0f;
  playTime_ = 0.0f;
  emitDebt_ = 0.0f;
}

void ParticleSystem::Stop() { emitting_ = false; }

// Leaves the generator alone, so a later burst continues the random sequence rather than repeating
// the first.
void ParticleSystem::Clear() {
  particles_.clear();
  emitting_ = false;
  RefreshQuads();
}

void ParticleSystem::Update(float dt) {
  if (dt > 0.0f) {
    // Age and move the living first, so particles born this frame start at the emitter.
    const float damp = 1.0f / (1.0f + std::max(def_.drag, 0.0f) * dt);
    for (size_t i = 0; i < particles_.size();) {
      Particle& p = particles_[i];
      p.age += dt;
      if (p.age >= p.lifetime) {
        p = particles_.back();  // order does not matter: quads are depth-sorted when drawn
        particles_.pop_back();
        // Skips ++i because the particle moved into this slot has not been updated yet.
        continue;
      }
      p.velocity = (p.velocity + def_.gravity * dt) * damp;
      p.position += p.velocity * dt;
      p.rotation += p.spin * dt;
      ++i;
    }
    if (emitting_) {
      float emitTime = dt;
      if (def_.duration > 0.0f) {
        // Counts only the part of the frame inside the duration: with 0.01 s left and dt 0.03,
        // 0.01 s emits.
        emitTime = std::min(dt, std::max(def_.duration - playTime_, 0.0f));
        playTime_ += dt;
        if (playTime_ >= def_.duration) emitting_ = false;
      }
      // Carries fractions between frames: rate 30 at dt 1/60 adds 0.5, giving one birth every
      // second frame. Births dropped by a full pool still pay their debt, so they do not pile up.
      emitDebt_ += def_.rate * emitTime;
      while (emitDebt_ >= 1.0f) {
        emitDebt_ -= 1.0f;
        Spawn();
      }
    }
  }
  RefreshQuads();
}

glm::vec4 ParticleSystem::ColourAt(float t) const {
  const auto& keys = def_.colourOverLife;
  if (t <= keys.front().time) return keys.front().colour;
  for (size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].time) {
      const float span = keys[i].time - keys[i - 1].time;
      const float f = span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f;
      // With keys at 0.6 and 1.0, t = 0.8 gives f = 0.5, an even mix.
      return glm::mix(keys[i - 1].colour, keys[i].colour, f);
    }
  }
  return keys.back().colour;
}

void ParticleSystem::RefreshQuads() {
  quads_.resize(particles_.size());
  for (size_t i = 0; i < particles_.size(); ++i) {
    const Particle& p = particles_[i];
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    ParticleQuad& q = quads_[i];
    q.position = p.position;
    // With sizeEnd 2.2, a particle halfway through life is drawn at 1.6 times its birth size.
    q.size = p.size * (1.0f + (def_.sizeEnd - 1.0f) * t);
    q.colour = p.tint * ColourAt(t);
    q.rotation = p.rotation;
  }
}

ParticleBatch ParticleSystem::Batch(TextureId texture, uint32_t layer) const {
  ParticleBatch batch;
  // A view of quads_, not a copy, so this system must outlive the batch's use.
  batch.particles = quads_;
  batch.texture = texture;
  batch.blend = def_.blend;
  batch.layer = layer;
  return batch;
}

} // namespace fw
