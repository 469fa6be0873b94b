// A small battle for the opponents: flat ground on the terrain layer with a navigation surface, the markers
// the battle builder looks for (move points, boss move points, a fountain spot), a stand-in player (the real
// player status on a tagged capsule, far from the move points so that nothing provokes a fight by itself),
// and the opponents' systems built by content::battle::BuildOpponentSystems. A stand-in Home scene receives
// the return at the end of a battle.
//
// Every test starts from a fresh process state: an empty in-memory store, program-start records, no
// registered access point, no boost, seed 7.
#pragma once

#include "battle/opponents/DinoPlay_BossController.h"
#include "battle/opponents/DinoPlay_BossStatusController.h"
#include "battle/opponents/DinoPlay_EnemyController.h"
#include "battle/opponents/DinoPlay_EnemyStatusController.h"
#include "battle/opponents/DinoPlay_HealingFountainController.h"
#include "battle/opponents/DinoPlay_MissionDetailController.h"
#include "battle/opponents/DinoPlay_SpawnEnemyAndBossController.h"
#include "battle/opponents/DinoPlay_SpecialEffectController.h"
#include "battle/player/DinoPlay_CharacterController_Effect.h"
#include "battle/player/DinoPlay_CharacterStatusController.h"
#include "battle/player/StaticDinoPlay_ButtonController.h"
#include "battle/player/StaticDinoPlay_CameraBloodEffect.h"
#include "battle/player/StaticDinoPlay_CameraEffect.h"
#include "battle/player/StaticDinoPlay_CharacterAttackController.h"
#include "battle/player/StaticDinoPlay_CharacterStatusController.h"
#include "battle/player/StaticDinoPlay_SpawnEnemyAndBossController.h"
#include "battle/player/StaticDinoPlay_SpecialEffectController.h"
#include "battle/player/StaticDinoPlay_SpecialEffect_Camera.h"
#include "battle/player/StaticStatus_DinoPlayObject.h"
#include "content/battle/BattleOpponents.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/nav/NavSurface.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/MemoryStore.h"
#include "state/DinoEquationFormula.h"
#include "state/StaticStatus_Game.h"
#include "state/StaticStatus_Mission.h"
#include "state/StaticStatus_Player.h"
#include "state/StaticStatus_ResultPlayerAbility.h"
#include "state/Utility_Mission.h"
#include "state/Utility_Player.h"
#include "state/Utility_ResultPlayerAbility.h"

#include "tests/battle/AccessPointsReset.h"
#include "tests/support/FreshState.h"
#include "tests/support/PlayerAtLevel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace opponents_test {


using test_support::PrepareProgress;

inline constexpr const char* kScene = "Test_Opponents";
inline constexpr glm::vec3 kPlayerStart{0.0f, 0.0f, -40.0f};

inline void Marker(fw::Engine& e, fw::GameObject& group, const std::string& name, glm::vec3 at) {
  e.CreateObject(name, &group).transform().SetLocalPosition(at);
}

inline void BuildTestBattle(fw::Engine& e) {
  fw::GameObject& ground = e.CreateObject("Ground");
  ground.layer = 9;
  ground.transform().SetLocalPosition(glm::vec3(0.0f, -0.5f, 0.0f));
  ground.AddComponent<fw::BoxCollider>().size = glm::vec3(120.0f, 1.0f, 120.0f);
  ground.AddComponent<fw::NavSurface>().SetRect(-60.0f, -60.0f, 60.0f, 60.0f, 0.5f);

  fw::GameObject& points = e.CreateObject("MovePoints");
  const glm::vec3 spots[] = {{-20, 0, 10}, {20, 0, 10}, {-20, 0, 30}, {20, 0, 30}, {0, 0, 20}, {0, 0, 40}};
  for (int i = 0; i < 6; ++i) Marker(e, points, "MovePoint_" + std::to_string(i + 1), spots[i]);
  fw::GameObject& bossPoints = e.CreateObject("BossMovePoints");
  Marker(e, bossPoints, "BossMovePoint_1", {30, 0, 40});
  Marker(e, bossPoints, "BossMovePoint_2", {-30, 0, 40});
  fw::GameObject& fountains = e.CreateObject("FountainSpots");
  Marker(e, fountains, "FountainSpot_1", {-40, 0, -40});

  fw::GameObject& player = e.CreateObject("Player");
  player.tag = "Player";
  player.transform().SetLocalPosition(kPlayerStart);
  fw::CapsuleCollider& body = player.AddComponent<fw::CapsuleCollider>();
  body.radius = 0.6f;
  body.height = 2.0f;
  body.center = glm::vec3(0.0f, 1.0f, 0.0f);
  fw::Rigidbody& rigidbody = player.AddComponent<fw::Rigidbody>();
  rigidbody.isKinematic = true;
  rigidbody.useGravity = false;
  auto& effect = player.AddComponent<DinoPlay_CharacterController_Effect>();
  auto& status = player.AddComponent<DinoPlay_CharacterStatusController>();
  status.characterController_Effect = effect;

  content::battle::BuildOpponentSystems(e);
}

class OpponentTest : public ::testing::Test {
protected:
  OpponentTest() {
    test_support::ResetProcessState(store, 7);
    ResetAccessPoints();
    engine.AddSystem(&animation);
    fw::Engine::RegisterScene(kScene, BuildTestBattle);
    fw::Engine::RegisterScene("Fenwold_Home", [](fw::Engine& e) { e.CreateObject("HomeStandIn"); });
  }
  ~OpponentTest() override {
    engine.Shutdown();
    ResetAccessPoints();
    fw::InstallStore(nullptr);
  }

  // Loads mission `mission` (cleared before when `cleared`) for a player of `level` and builds the battle;
  // nothing has run yet.
  void LoadBattle(int mission, int level = 1, bool cleared = false) {
    if (cleared) StaticStatus_Mission::FindMission(mission)->isCleared = true;
    PrepareProgress(level);
    Utility_Mission::LoadMission(mission);
    ASSERT_TRUE(engine.LoadSceneNow(kScene));
  }

  // Frames of 1/80 s of real time (the game's target rate).
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame(1.0f / 80.0f);
  }
  // Frames until `seconds` of real time have passed.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 80.0f + 0.5f)); }

  template <class T>
  std::vector<T*> Living() const {
    std::vector<T*> out;
    for (T* t : engine.FindObjectsOfType<T>())
      if (!t->isDead() && !t->gameObject().IsPendingDestroy()) out.push_back(t);
    return out;
  }
  int Enemies() const { return static_cast<int>(Living<DinoPlay_EnemyStatusController>().size()); }
  int Bosses() const { return static_cast<int>(Living<DinoPlay_BossStatusController>().size()); }

  DinoPlay_CharacterStatusController* Player() const {
    return StaticDinoPlay_CharacterStatusController::characterStatusController.get();
  }

  // A body tagged `tag` touching `target`'s trigger handlers (a bite landing, a zone reaching it).
  void Touch(fw::Component& target, const std::string& tag) {
    fw::GameObject& volume = engine.CreateObject("Volume_" + tag);
    volume.tag = tag;
    target.OnTriggerEnter(volume);
    // Both of the opponent's components react to the same volume, as the physics world delivers it.
    for (auto& c : target.gameObject().components())
      if (c.get() != &target) c->OnTriggerEnter(volume);
    engine.Destroy(volume);
  }

  fw::MemoryStore store;
  fw::Engine engine;
  fw::PhysicsWorld physics{engine};
  fw::NavigationSystem navigation{engine};
  fw::AnimationSystem animation{engine};
};

} // namespace opponents_test
