// The whole battle as a headless run has it (input, interface, physics, navigation, animation, every hook of
// the battle scene), without drawing:
// - BM_BattleStep: one fixed step plus one frame with the first mission's caps (10 enemies and the boss) and
//   with 200 enemies, in one run; the cost should grow about linearly (ratio at most 25 for 19 times the
//   opponents).
// - BM_MissionPlaysHeadless: the first mission played from its start by the autopilot, frames of 1/80 s, until
//   the battle ends: simulated seconds per wall-clock second (the goal is at least 500), the battle's loading
//   and the return Home included, the sounds' one-time synthesis not. The warm-up has loaded the battle once,
//   so its navigation mesh comes from the one built then, as for every battle after a session's first;
//   `warmup_battle_load_ms` is what that load took (run alone, the process's first: the mesh built there).
//   The frames are split into Bullet's world steps, Detour's crowd updates and the rest (`own_ratio`).
#include "battle/opponents/DinoPlay_BossStatusController.h"
#include "battle/opponents/DinoPlay_EnemyStatusController.h"
#include "battle/opponents/DinoPlay_SpawnEnemyAndBossController.h"
#include "bot/Autopilot.h"
#include "content/Scenes.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/nav/NavCrowd.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/store/MemoryStore.h"
#include "platform/ui/UiSystem.h"
#include "state/StaticStatus_Mission.h"
#include "state/StaticStatus_ResultPlayerAbility.h"
#include "state/Utility_Mission.h"
#include "tests/support/FreshState.h"
#include "tests/support/PlayerAtLevel.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

// A fresh process state with a player of `level` (every ability at level 1) about to play `mission`.
void PrepareMission(fw::MemoryStore& store, int mission, int level, bool clearedBefore) {
  test_support::ResetProcessState(store, 1);
  test_support::PrepareProgress(level);
  StaticStatus_Mission::FindMission(mission)->isCleared = clearedBefore;
  Utility_Mission::LoadMission(mission);
}

// The systems of a headless run, in its order.
struct HeadlessGame {
  fw::Engine engine;
  fw::InputSystem input;
  fw::UiSystem ui;
  Autopilot autopilot;
  fw::PhysicsWorld physics{engine};
  fw::NavigationSystem navigation{engine};
  fw::AnimationSystem animation{engine};
  HeadlessGame() {
    ui.SetDrawn(false);
    animation.SetPosing(false);
    engine.AddSystem(&input);
    engine.AddSystem(&ui);
    engine.AddSystem(&autopilot);
    engine.AddSystem(&animation);
    content::RegisterScenes();
  }
  ~HeadlessGame() { engine.Shutdown(); }
};

int LivingOpponents(const fw::Engine& engine) {
  int n = 0;
  for (auto* s : engine.FindObjectsOfType<DinoPlay_EnemyStatusController>()) n += s->isDead() ? 0 : 1;
  for (auto* s : engine.FindObjectsOfType<DinoPlay_BossStatusController>()) n += s->isDead() ? 0 : 1;
  return n;
}

// Seconds per step over `steps` steps of one fixed step and one frame each.
double TimeSteps(fw::Engine& engine, int steps) {
  const float dt = fw::Time::fixedDeltaTime();
  const auto t0 = Clock::now();
  for (int i = 0; i < steps; ++i) engine.RunFrame(dt);
  return std::chrono::duration<double>(Clock::now() - t0).count() / steps;
}

void BM_BattleStep(benchmark::State& state) {
  fw::MemoryStore store;
  // A first mission cleared before (no briefing), a player who outlasts the crowd: nothing ends the battle.
  PrepareMission(store, 1, 10, true);
  StaticStatus_ResultPlayerAbility::resultHP = 1e9;
  double capped = 0.0, crowd = 0.0;
  int cappedCount = 0, crowdCount = 0;
  {
    HeadlessGame game;
    game.engine.LoadSceneNow("Fenwold_Play_1");
    for (int i = 0; i < 80 * 60 && LivingOpponents(game.engine) < 11; ++i) game.engine.RunFrame(1.0f / 80.0f);
    cappedCount = LivingOpponents(game.engine);
    auto* spawner = game.engine.FindObjectOfType<DinoPlay_SpawnEnemyAndBossController>();
    if (!spawner || cappedCount < 11) {
      state.SkipWithError("the battle did not fill up to its caps");
      return;
    }
    for (auto _ : state) {
      state.PauseTiming();
      capped += TimeSteps(game.engine, 50);
      state.ResumeTiming();
    }
    StaticStatus_Mission::NowMission.maxEnemyNumber = 200;
    for (int i = 0; i < 400 && StaticStatus_Mission::NowMission.nowEnemyNumber < 200; ++i) {
      spawner->SpawnEnemy();
      if (i % 10 == 0) game.engine.RunFrame(fw::Time::fixedDeltaTime());
    }
    for (int i = 0; i < 100; ++i) game.engine.RunFrame(fw::Time::fixedDeltaTime()); // the crowd settles
    crowdCount = LivingOpponents(game.engine);
    for (int i = 0; i < state.iterations(); ++i) crowd += TimeSteps(game.engine, 50);
  }
  fw::InstallStore(nullptr);
  const double n = static_cast<double>(state.iterations());
  state.counters["opponents"] = cappedCount;
  state.counters["step_us"] = 1e6 * capped / n;
  state.counters["crowd_opponents"] = crowdCount;
  state.counters["crowd_step_us"] = 1e6 * crowd / n;
  state.counters["ratio"] = crowd / capped;
}
BENCHMARK(BM_BattleStep)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_MissionPlaysHeadless(benchmark::State& state) {
  fw::MemoryStore store;
  double warmUpLoad = 0.0; // the warm-up's load of the battle
  {
    // Once per process, not per mission: the sounds are synthesized at their first use.
    PrepareMission(store, 1, 1, true);
    HeadlessGame warmUp;
    warmUp.engine.LoadSceneNow("Fenwold_Home");
    for (int i = 0; i < 80 * 5; ++i) warmUp.engine.RunFrame(1.0f / 80.0f);
    const auto t0 = Clock::now();
    warmUp.engine.LoadSceneNow("Fenwold_Play_1");
    warmUpLoad = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    for (int i = 0; i < 80 * 5; ++i) warmUp.engine.RunFrame(1.0f / 80.0f);
  }
  double simulated = 0.0, wall = 0.0, frames = 0.0, bullet = 0.0, detour = 0.0, rays = 0.0;
  for (auto _ : state) {
    PrepareMission(store, 1, 1, false);
    HeadlessGame game;
    game.autopilot.SetOn(true);
    const auto t0 = Clock::now();
    game.engine.LoadSceneNow("Fenwold_Play_1");
    const double start = game.engine.time().unscaledTime;
    const double bullet0 = fw::PhysicsWorld::StepSecondsSoFar(), detour0 = fw::NavCrowd::UpdateSecondsSoFar();
    const double rays0 = fw::PhysicsWorld::RaySecondsSoFar();
    const auto f0 = Clock::now();
    // Until the battle has ended and the game is back Home, at most a quarter of an hour of game time.
    while (game.engine.sceneName() == "Fenwold_Play_1" && game.engine.time().unscaledTime - start < 900.0)
      game.engine.RunFrame(1.0f / 80.0f);
    const auto f1 = Clock::now();
    frames += std::chrono::duration<double>(f1 - f0).count();
    bullet += fw::PhysicsWorld::StepSecondsSoFar() - bullet0;
    detour += fw::NavCrowd::UpdateSecondsSoFar() - detour0;
    rays += fw::PhysicsWorld::RaySecondsSoFar() - rays0;
    wall += std::chrono::duration<double>(f1 - t0).count();
    simulated += game.engine.time().unscaledTime - start;
  }
  fw::InstallStore(nullptr);
  state.counters["mission_game_s"] = simulated / static_cast<double>(state.iterations());
  state.counters["game_s_per_wall_s"] = simulated / wall;
  state.counters["warmup_battle_load_ms"] = warmUpLoad;
  // The frames' wall time split three ways: Bullet's world steps, Detour's crowd updates, and the rest (the
  // game's own hooks and the engine around them). The goal: own at most half of Bullet and Detour together.
  const double own = frames - bullet - detour;
  state.counters["bullet_s"] = bullet;
  state.counters["detour_s"] = detour;
  state.counters["own_s"] = own;
  state.counters["own_ratio"] = bullet + detour > 0.0 ? own / (bullet + detour) : 0.0;
  // Of the frame's own cost, the part spent in Bullet walking the rays the game casts (ground, sight).
  state.counters["own_bullet_rays_s"] = rays;
}
BENCHMARK(BM_MissionPlaysHeadless)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
