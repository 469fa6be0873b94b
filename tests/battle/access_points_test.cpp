// The battle's access points: calls are dropped while their component is absent, reach the registered one,
// and after a new battle scene loads reach the new battle's components, never the old ones.
#include "BattleFixture.h"

namespace battle_test {
namespace {

// Calls every operation of every access point.
void CallEverything() {
  // The list is kept by hand: an operation added to an access point has to be added here too, or
  // the two tests that use this function no longer cover it.
  StaticDinoPlay_CharacterStatusController::GetDamageFromEnemy(50.0);
  StaticDinoPlay_CharacterStatusController::KillEnemy();
  StaticDinoPlay_CharacterStatusController::KillBossStageClear();
  StaticDinoPlay_CharacterStatusController::StopHealing();
  StaticDinoPlay_CharacterStatusController::UseSkillAttack();
  StaticDinoPlay_CharacterStatusController::AttackButton();
  StaticDinoPlay_CharacterAttackController::Attack();
  StaticDinoPlay_CharacterAttackController::Growl();
  StaticDinoPlay_ButtonController::CheckRate();
  StaticDinoPlay_SpecialEffectController::PlaySpecialEffect_GameOver();
  StaticDinoPlay_SpecialEffectController::PlaySpecialEffect_StageClear();
  StaticDinoPlay_SpecialEffectController::DisableUI();
  StaticDinoPlay_SpawnEnemyAndBossController::EnenmyDie();
  StaticDinoPlay_SpawnEnemyAndBossController::BossDie();
  StaticDinoPlay_CameraBloodEffect::ShowBloodEffect();
  StaticDinoPlay_CameraEffect::GrowlShake();
  StaticDinoPlay_CameraEffect::KillEnemyShake();
  StaticDinoPlay_CameraEffect::StartMoveCameraCircle();
  StaticDinoPlay_CameraEffect::StoptMoveCameraCircle();
  StaticDinoPlay_CameraEffect::EnableCameraComponent();
  StaticDinoPlay_CameraEffect::DisableCameraComponent();
  StaticDinoPlay_SpecialEffect_Camera::StartMoveCameraCircle();
  StaticDinoPlay_SpecialEffect_Camera::StoptMoveCameraCircle();
  // The empty braces pass a value-initialised argument; which position it is makes no difference,
  // because the callers expect the call to be dropped.
  StaticDinoPlay_SpecialEffect_Camera::SetCameraNewPos({});
  StaticDinoPlay_SpecialEffect_Camera::FallingShake();
  StaticDinoPlay_SpecialEffect_Camera::FirwWorkShake();
  StaticDinoPlay_SpecialEffect_Camera::FootStepShake();
}

// Registers a battle scene and a scene without battle components under fixed names, so a test can
// enter a battle, leave it and enter another one through the engine's own scene loading.
class AccessPoints : public BattleTest {
protected:
  AccessPoints() {
    // The builder runs again at each load and overwrites rig and spawnerProbe. A test that needs
    // the earlier battle has to copy the rig before it loads the next one.
    fw::Engine::RegisterScene("BattleRigTest", [this](fw::Engine& e) {
      rig = BuildRig(e);
      fw::GameObject& spawner = e.CreateObject("Spawner");
      spawnerProbe = &spawner.AddComponent<Probe>();
      // Set before the step that starts the component; the tests then expect EnenmyDie and BossDie
      // to arrive in this probe's calls.
      spawnerProbe->registerAsSpawner = true;
    });
    fw::Engine::RegisterScene("HomeTest", [](fw::Engine& e) { e.CreateObject("Home"); });
  }
  // Describes the battle built last. After a change to HomeTest it still refers to destroyed
  // components until BattleRigTest is loaded again.
  Rig rig;
  Probe* spawnerProbe = nullptr;
};

TEST_F(AccessPoints, CallsWithNothingRegisteredAreDropped) {
  PrepareProgress(1);
  CallEverything(); // no component anywhere: nothing may happen, nothing may fail
  // The time scale and the mission's wait flag are global, so they can reveal a side effect even
  // though there is no component to inspect.
  EXPECT_FLOAT_EQ(fw::Time::timeScale(), 1.0f);
  EXPECT_FALSE(StaticStatus_Mission::NowMission.isWaitStageClear);

  // Components that are present but not yet started are not reached either.
  Rig r = BuildRig(engine);
  // No step has run since BuildRig, so the components exist but have not registered themselves.
  StaticDinoPlay_CharacterStatusController::GetDamageFromEnemy(50.0);
  StaticDinoPlay_CameraEffect::KillEnemyShake();
  // Health is still 0 because it is filled when the component starts; the next test finds it full
  // after one step.
  EXPECT_DOUBLE_EQ(r.status->nowHP, 0.0);
  EXPECT_TRUE(r.camera->shakes.empty());
}

TEST_F(AccessPoints, RegisteredComponentsAreReachedAndTheCamerasGetTheirFixedShakes) {
  PrepareProgress(1);
  // LoadSceneNow builds the scene at once, and the step after it starts the components, which is
  // when the access points begin to reach them.
  engine.LoadSceneNow("BattleRigTest");
  Step();
  StaticDinoPlay_CharacterStatusController::GetDamageFromEnemy(30.0);
  EXPECT_DOUBLE_EQ(rig.status->nowHP, rig.status->maxHP - 30.0);
  StaticDinoPlay_CharacterStatusController::AttackButton();
  // The press enters through the status controller and is counted on the character controller, so
  // this also checks that the one passes it on to the other.
  EXPECT_EQ(rig.controller->Count("AttackButton"), 1);
  StaticDinoPlay_SpawnEnemyAndBossController::EnenmyDie();
  StaticDinoPlay_SpawnEnemyAndBossController::BossDie();
  // Comparing the whole list checks the order as well, and that nothing else reached the spawner.
  EXPECT_EQ(spawnerProbe->calls, (std::vector<std::string>{"EnenmyDie", "BossDie"}));
  StaticDinoPlay_SpecialEffectController::DisableUI();
  EXPECT_EQ(rig.sequences->Count("DisableUI"), 1);

  // The caller passes no figures: the access point supplies power 1 and speed 2 for the growl, 1.5
  // and 3 for a kill.
  StaticDinoPlay_CameraEffect::GrowlShake();
  StaticDinoPlay_CameraEffect::KillEnemyShake();
  ASSERT_EQ(rig.camera->shakes.size(), 2u);
  EXPECT_EQ(rig.camera->shakes[0].power, glm::vec3(1.0f));
  EXPECT_FLOAT_EQ(rig.camera->shakes[0].speed, 2.0f);
  EXPECT_EQ(rig.camera->shakes[1].power, glm::vec3(1.5f));
  EXPECT_FLOAT_EQ(rig.camera->shakes[1].speed, 3.0f);
  StaticDinoPlay_CameraEffect::DisableCameraComponent();
  EXPECT_FALSE(rig.camera->cameraEnabled);

  // A component that registers but does not offer the camera's operations is not called.
  StaticDinoPlay_CameraEffect::CameraEffect = rig.controller;
  StaticDinoPlay_CameraEffect::KillEnemyShake();
  EXPECT_EQ(rig.camera->shakes.size(), 2u);
}

TEST_F(AccessPoints, AfterLeavingCallsAreDroppedAndTheNextBattleIsReachedInstead) {
  PrepareProgress(1);
  engine.LoadSceneNow("BattleRigTest");
  Step();
  // Copied while the first battle is alive, since the second load overwrites rig. The references
  // below read as false once their object is destroyed, which plain pointers cannot show.
  Rig first = rig;
  fw::Ref<DinoPlay_CharacterStatusController> firstStatus = *first.status;
  fw::ObjectRef firstPlayer = *first.player;
  ASSERT_EQ(StaticStatus_DinoPlayObject::player, firstPlayer);

  // Unlike LoadSceneNow, this load waits for the end of the frame, so the old battle is gone only
  // after the step.
  engine.LoadScene("HomeTest");
  Step();
  ASSERT_FALSE(firstStatus);
  ASSERT_FALSE(StaticStatus_DinoPlayObject::player) << "the player object of a left battle reads as absent";
  CallEverything(); // every access point still refers to the left battle: all dropped
  EXPECT_FLOAT_EQ(fw::Time::timeScale(), 1.0f);

  StaticStatus_ResetPlainFields();
  PrepareProgress(1);
  engine.LoadScene("BattleRigTest");
  Step(2); // loaded at the end of the first frame, started in the second
  ASSERT_TRUE(fw::Ref<DinoPlay_CharacterStatusController>(rig.status));
  // A reference to a destroyed component must not come alive again, even if a new component were
  // to take the same address.
  EXPECT_FALSE(firstStatus) << "the old battle's status stays absent";
  StaticDinoPlay_CharacterStatusController::GetDamageFromEnemy(40.0);
  EXPECT_DOUBLE_EQ(rig.status->nowHP, rig.status->maxHP - 40.0);
  StaticDinoPlay_CameraEffect::KillEnemyShake();
  // Exactly one shake: none of the calls made between the two battles was stored and delivered
  // late.
  EXPECT_EQ(rig.camera->shakes.size(), 1u);
  StaticDinoPlay_SpawnEnemyAndBossController::EnenmyDie();
  EXPECT_EQ(spawnerProbe->Count("EnenmyDie"), 1);
  EXPECT_EQ(StaticStatus_DinoPlayObject::player.get(), rig.player);
}

} // namespace
} // namespace battle_test
