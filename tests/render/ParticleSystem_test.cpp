/*
 * Checks the particle simulation through what it shows: the number alive and the quads to draw.
 * Most tests begin with Still, a definition with motion and random ranges taken out, and switch on
 * just the property under test, so the expected values can be worked out by hand. Particles come
 * from Burst at once or from Play over time, and Update moves them on and removes the expired
 * ones. The later tests run the ready-made presets.
 */
#include "platform/render/ParticlePresets.h"
#include "platform/render/ParticleSystem.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

using fw::ParticleDef;
using fw::ParticleSystem;

ParticleDef Still() {
  ParticleDef d;
  // Equal minimum and maximum leave nothing to chance: speed, lifetime and size are the same for
  // each particle.
  d.speedMin = d.speedMax = 0.0f;
  d.gravity = glm::vec3(0.0f);
  d.lifetimeMin = d.lifetimeMax = 1.0f;
  d.sizeMin = d.sizeMax = 1.0f;
  return d;
}

TEST(ParticleSystemTest, BurstLivesItsLifetimeThenIsGone) {
  ParticleDef d = Still();
  d.burstCount = 12;
  ParticleSystem ps(d);
  ps.SetPosition({1, 2, 3});
  // Without an argument the count comes from burstCount. The quads are expected right away, before
  // any Update.
  ps.Burst();
  EXPECT_EQ(ps.AliveCount(), 12u);
  ASSERT_EQ(ps.Quads().size(), 12u);
  EXPECT_EQ(ps.Quads()[0].position, glm::vec3(1, 2, 3));
  ps.Update(0.9f);
  EXPECT_EQ(ps.AliveCount(), 12u);
  EXPECT_TRUE(ps.IsAlive());
  // The total is now 1.1 s, past the one second lifetime; at 0.9 s all twelve were still there.
  ps.Update(0.2f);
  EXPECT_EQ(ps.AliveCount(), 0u);
  EXPECT_TRUE(ps.Quads().empty());
  EXPECT_FALSE(ps.IsAlive());
}

TEST(ParticleSystemTest, ColourAndSizeFollowTheLife) {
  ParticleDef d = Still();
  d.sizeEnd = 3.0f;
  // With a single palette entry the random choice of tint has only one outcome.
  d.palette = {{1.0f, 0.5f, 1.0f, 1.0f}};
  d.colourOverLife = {{0.0f, {1, 1, 1, 1}}, {0.5f, {0, 1, 0, 1}}, {1.0f, {0, 0, 0, 0}}};
  ParticleSystem ps(d);
  ps.Burst(1);
  ps.Update(0.25f);
  const fw::ParticleQuad q = ps.Quads().at(0);
  // A quarter of the way from size 1 to 3 is 1 + 0.25 x 2 = 1.5.
  EXPECT_NEAR(q.size, 1.5f, 1e-5f);
  EXPECT_NEAR(q.colour.r, 0.5f, 1e-5f);  // halfway from white to green, red channel halved
  EXPECT_NEAR(q.colour.g, 0.5f, 1e-5f);  // green 1, tinted by the palette's 0.5
  EXPECT_NEAR(q.colour.a, 1.0f, 1e-5f);
  ps.Update(0.5f);
  // At 0.75 the life is halfway between the keys at 0.5 and 1, where alpha goes from 1 to 0.
  EXPECT_NEAR(ps.Quads().at(0).colour.a, 0.5f, 1e-5f);
}

TEST(ParticleSystemTest, GravityAndDragShapeTheFlight) {
  ParticleDef d = Still();
  d.gravity = {0, -10, 0};
  ParticleSystem falling(d);
  falling.Burst(1);
  for (int i = 0; i < 50; ++i) falling.Update(0.01f);
  // The exact fall after half a second is 1.25. Steps of 0.01 s land at 1.225 or 1.275, depending
  // on whether position or speed is advanced first, and the tolerance admits both.
  EXPECT_NEAR(falling.Quads().at(0).position.y, -0.5f * 10.0f * 0.25f, 0.05f);

  ParticleDef fast = Still();
  fast.speedMin = fast.speedMax = 10.0f;
  fast.spreadDegrees = 0.0f;
  fast.direction = {1, 0, 0};
  ParticleDef slowed = fast;
  slowed.drag = 5.0f;
  // The same seed gives both the same random draws, so drag is the only difference.
  ParticleSystem free(fast, 3), damped(slowed, 3);
  free.Burst(1);
  damped.Burst(1);
  for (int i = 0; i < 20; ++i) {
    free.Update(0.02f);
    damped.Update(0.02f);
  }
  EXPECT_NEAR(free.Quads().at(0).position.x, 4.0f, 1e-3f);
  // Undamped, 20 steps of 0.02 s at speed 10 cover 4 units. Exponential decay at rate 5 would
  // cover about 10 / 5 x (1 - e^-2) = 1.73, well below the limit of 2.4.
  EXPECT_LT(damped.Quads().at(0).position.x, 0.6f * free.Quads().at(0).position.x);
}

TEST(ParticleSystemTest, StreamEmitsAtItsRateForItsDurationWithinTheCap) {
  ParticleDef d = Still();
  d.rate = 20.0f;
  d.duration = 0.5f;
  // The lifetime outlasts the one second run, so the number alive equals the number emitted.
  d.lifetimeMin = d.lifetimeMax = 10.0f;
  ParticleSystem ps(d);
  ps.Play();
  for (int i = 0; i < 100; ++i) ps.Update(0.01f);
  EXPECT_EQ(ps.AliveCount(), 10u);  // 20 per second for half a second, not a whole second
  EXPECT_FALSE(ps.IsEmitting());

  // A zero duration must not end the stream at once: it would emit 20 in this second, and the cap
  // holds it at 7.
  d.duration = 0.0f;
  d.maxParticles = 7;
  ParticleSystem capped(d);
  capped.Play();
  for (int i = 0; i < 100; ++i) capped.Update(0.01f);
  EXPECT_EQ(capped.AliveCount(), 7u);
  capped.Burst(5);
  EXPECT_EQ(capped.AliveCount(), 7u);
  capped.Stop();
  // Stop ends the emission but leaves living particles to run out, so the effect still counts as
  // alive.
  EXPECT_TRUE(capped.IsAlive());
}

TEST(ParticleSystemTest, SameSeedReplaysTheSameEffect) {
  ParticleSystem a(fw::ParticlePresets::Explosion(), 42), b(fw::ParticlePresets::Explosion(), 42);
  ParticleSystem c(fw::ParticlePresets::Explosion(), 43);
  for (ParticleSystem* ps : {&a, &b, &c}) {
    ps->Burst();
    ps->Update(0.1f);
  }
  ASSERT_EQ(a.Quads().size(), b.Quads().size());
  for (size_t i = 0; i < a.Quads().size(); ++i) EXPECT_EQ(a.Quads()[i].position, b.Quads()[i].position);
  // Guards against a seed that is ignored, which would pass the comparison above.
  EXPECT_NE(a.Quads()[0].position, c.Quads()[0].position);
}

TEST(ParticleSystemTest, LevelUpRingSpreadsOutward) {
  ParticleSystem ps(fw::ParticlePresets::LevelUpRing());
  ps.Burst();
  auto meanRadius = [&] {
    float sum = 0;
    // Height is left out: only the distance from the vertical axis through the origin counts.
    for (const auto& q : ps.Quads()) sum += glm::length(glm::vec2(q.position.x, q.position.z));
    return sum / float(ps.Quads().size());
  };
  const float start = meanRadius();
  // Before any Update the particles sit on the ring itself, so their mean distance is the preset's
  // radius.
  EXPECT_NEAR(start, fw::ParticlePresets::LevelUpRing().shapeRadius, 1e-3f);
  ps.Update(0.3f);
  EXPECT_GT(meanRadius(), start + 0.3f);
}

// Every preset must produce something visible and then end, or an effect would never be cleaned up.
TEST(ParticleSystemTest, EveryPresetShowsAndEnds) {
  const std::pair<const char*, ParticleDef (*)()> presets[] = {
      {"sparks", fw::ParticlePresets::Sparks},         {"blood", fw::ParticlePresets::Blood},
      {"heal", fw::ParticlePresets::HealGlow},         {"ring", fw::ParticlePresets::LevelUpRing},
      {"explosion", fw::ParticlePresets::Explosion},   {"firework", fw::ParticlePresets::Firework},
      {"dust", fw::ParticlePresets::Dust}};
  for (const auto& [name, make] : presets) {
    SCOPED_TRACE(name);
    ParticleSystem ps(make());
    // Both ways of emitting are started, so a preset shows something whether it is set up as a
    // burst or as a stream.
    ps.Burst();
    ps.Play();
    ps.Update(0.05f);
    ASSERT_GT(ps.AliveCount(), 0u);
    float alpha = 0, size = 0;
    for (const auto& q : ps.Quads()) {
      // The largest value is taken, so one clearly visible quad is enough.
      alpha = std::max(alpha, q.colour.a);
      size = std::max(size, q.size);
    }
    EXPECT_GT(alpha, 0.2f);
    EXPECT_GT(size, 0.02f);
    // 600 steps of 1/60 s make ten seconds. A preset that streams without end would use them all
    // and fail the check below.
    for (int i = 0; i < 600 && ps.IsAlive(); ++i) ps.Update(1.0f / 60.0f);
    EXPECT_FALSE(ps.IsAlive()) << "still alive after ten seconds";
  }
}

} // namespace
