// The battle camera's shake and circling, the blood overlay's driver, the preset shakes, the scene's wiring
// step and the player's part of the dump.
#include "BattleFixture.h"

#include "battle/player/DinoPlay_AssignObjectController.h"
#include "battle/player/DinoPlay_BattleDump.h"
#include "battle/player/DinoPlay_CameraBloodEffect.h"
#include "battle/player/DinoPlay_CameraEffect.h"
#include "battle/player/DinoPlay_CameraShakeEffect.h"
#include "platform/view/BloodOverlay.h"
#include "platform/view/Camera.h"
#include "platform/view/CameraShaker.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace battle_test {
namespace {

// A camera below a parent object. Shakes move the parent and circling moves the camera, both in
// local space, so each can be checked without the other.
class CameraTest : public BattleTest {
protected:
  CameraTest() {
    fw::GameObject& rig = engine.CreateObject("ShakeRig");
    rig.transform().SetLocalPosition(rest);
    fw::GameObject& cam = engine.CreateObject("Main Camera", &rig);
    cam.transform().SetLocalPosition(glm::vec3(0.0f, 0.0f, -2.0f));
    camera = &cam.AddComponent<fw::Camera>();
    effect = &cam.AddComponent<DinoPlay_CameraEffect>();
    // The local reference hides the member of the same name, so the member has to be named through
    // this.
    this->rig = &rig;
    // On starting, the effect takes the parent's local position as the rest point that shakes are
    // measured from, so the parent has to be placed before this.
    Step();
  }
  // Initialised with the members and so already valid in the constructor's body, which places the
  // parent with it.
  const glm::vec3 rest{0.0f, 10.0f, -12.0f};
  fw::GameObject* rig = nullptr;
  fw::Camera* camera = nullptr;
  DinoPlay_CameraEffect* effect = nullptr;
};

TEST_F(CameraTest, ShakesThroughTheFacadeDecayAndANewShakeReplacesTheRunningOne) {
  EXPECT_EQ(effect->positionTemp, rest);
  StaticDinoPlay_CameraEffect::GrowlShake();
  // The power is stored negated: a growl of 1 becomes -1 on each axis.
  EXPECT_EQ(effect->forcePower, glm::vec3(-1.0f));
  EXPECT_FLOAT_EQ(effect->speedShake, 2.0f);
  Step();
  // One step: amplitude times (1 - 0.02 * 2); the rig sits at rest + cos(80 t) times it.
  EXPECT_NEAR(effect->forcePower.x, -0.96f, 1e-5f);
  const float t = static_cast<float>(fw::Time::fixedTime());
  // The expected offset uses the amplitude after the decay, so within a step the decay comes
  // before the placement. The phase comes from the absolute fixed time, not from the start of the
  // shake.
  EXPECT_NEAR(glm::distance(rig->transform().localPosition(), rest + std::cos(80.0f * t) * effect->forcePower), 0.0f,
              1e-5f);
  StaticDinoPlay_CameraEffect::KillEnemyShake();
  EXPECT_EQ(effect->forcePower, glm::vec3(-1.5f)) << "replaced at once";
  EXPECT_FLOAT_EQ(effect->speedShake, 3.0f);
  // At speed 3 each step keeps 0.94 of the amplitude. Its length of about 2.6 falls below 0.01
  // after some 90 steps, so 400 leave ample room.
  Step(400);
  const glm::vec3 settled = rig->transform().localPosition();
  EXPECT_LE(glm::length(effect->forcePower), 0.01f);
  Step(10);
  EXPECT_EQ(rig->transform().localPosition(), settled) << "an idle shake leaves the rig where it is";

  // A decay that covers the whole amplitude in one step stops it at once.
  effect->Shake(glm::vec3(1.0f), 60.0f);
  Step();
  // The factor would be 1 - 0.02 * 60 = -0.2, which would turn the shake round; it has to be held
  // at 0 instead.
  EXPECT_EQ(effect->forcePower, glm::vec3(0.0f));
}

TEST_F(CameraTest, CirclesOnARadiusOfFourTenthsKeepingDepthWhileHPIsLow) {
  StaticDinoPlay_CameraEffect::StartMoveCameraCircle();
  for (int i = 0; i < 30; ++i) {
    Step();
    const glm::vec3 p = camera->transform().localPosition();
    const float t = static_cast<float>(fw::Time::fixedTime());
    // The angle is the fixed time in radians, so a full turn takes about 6.28 s and the 30 steps
    // cover 0.6 s of it. The depth of -2 set by the fixture has to survive.
    ASSERT_NEAR(p.x, std::sin(t) * 0.4f, 1e-5f);
    ASSERT_NEAR(p.y, std::cos(t) * 0.4f, 1e-5f);
    ASSERT_FLOAT_EQ(p.z, -2.0f);
  }
  StaticDinoPlay_CameraEffect::StoptMoveCameraCircle();
  const glm::vec3 stopped = camera->transform().localPosition();
  Step(5);
  // Stopping leaves the camera at its last point on the circle and does not bring it back to the
  // centre.
  EXPECT_EQ(camera->transform().localPosition(), stopped);
  StaticDinoPlay_CameraEffect::DisableCameraComponent();
  EXPECT_FALSE(camera->enabled());
  StaticDinoPlay_CameraEffect::EnableCameraComponent();
  EXPECT_TRUE(camera->enabled());
}

TEST_F(BattleTest, BloodDriverSplashesPerHitAndRaisesTheFloorAsItsCounterFalls) {
  fw::GameObject& o = engine.CreateObject("CameraBlood");
  fw::BloodOverlay& overlay = o.AddComponent<fw::BloodOverlay>();
  // Fading and recovery are both set to 0, so that the figures below come from the hits alone and
  // stay exact.
  overlay.fadeSpeed = 0.0f;
  DinoPlay_CameraBloodEffect& blood = o.AddComponent<DinoPlay_CameraBloodEffect>();
  blood.recoverSpeed = 0.0f;
  Step();
  StaticDinoPlay_CameraBloodEffect::ShowBloodEffect();
  // One hit takes 20 from a counter of 100. The splash is 3 * 20 / 100 = 0.6, and the floor is
  // half of the lost share, 0.1.
  EXPECT_FLOAT_EQ(overlay.bloodAmount, 3.0f * 20.0f / 100.0f);
  EXPECT_FLOAT_EQ(blood.HP, 80.0f);
  EXPECT_FLOAT_EQ(overlay.minBloodAmount, 0.5f * 20.0f / 100.0f);
  // Seven hits in all would take 140. The counter reaches 0 at the fifth and stays there, which
  // holds the floor at its highest value, 0.5.
  for (int i = 0; i < 6; ++i) blood.Damage(); // the counter bottoms out at 0: no division by zero
  EXPECT_FLOAT_EQ(blood.HP, 0.0f);
  EXPECT_FLOAT_EQ(overlay.minBloodAmount, 0.5f);
  EXPECT_TRUE(std::isfinite(overlay.bloodAmount));
}

TEST_F(BattleTest, PresetShakesUseTheirDistanceAndTheStormRepeatsTwentyFiveTimes) {
  fw::GameObject& o = engine.CreateObject("PresetShake");
  fw::CameraShaker& shaker = o.AddComponent<fw::CameraShaker>();
  DinoPlay_CameraShakeEffect& presets = o.AddComponent<DinoPlay_CameraShakeEffect>();
  Step();
  // Only magnitude and duration differ between presets; amount and speed are the same fixed values
  // for each.
  const fw::ShakeDef def = DinoPlay_CameraShakeEffect::Preset(0.025f, 0.3f);
  EXPECT_FLOAT_EQ(def.magnitude, 0.025f);
  EXPECT_FLOAT_EQ(def.duration, 0.3f);
  EXPECT_EQ(def.amount, glm::vec3(2.0f));
  EXPECT_FLOAT_EQ(def.speed, 50.0f);
  presets.ShakeSkill_1();
  EXPECT_TRUE(shaker.IsShaking());
  presets.ShakeSkill_2();
  // Right after the call the storm may already be shaking or only have its next shake scheduled,
  // and either counts as started.
  EXPECT_TRUE(presets.IsInvoking() || shaker.IsShaking());
  // 4.86 s falls inside the last shake, between 4.8 and 4.9 s; a few steps more or fewer would
  // miss it.
  Step(243); // 4.86 s: the 25th shake came at 4.8 s and lasts 0.1 s
  EXPECT_TRUE(shaker.IsShaking()) << "the storm still runs";
  Step(15);  // 5.16 s: no 26th
  EXPECT_FALSE(shaker.IsShaking());
}

TEST_F(BattleTest, WiringPublishesThePlayerAndTheMovePointsInChildOrder) {
  fw::GameObject& player = engine.CreateObject("Player");
  fw::GameObject& points = engine.CreateObject("MovePoints");
  // Moves the parent so that local and world positions differ: the third point at local (0, 0, 2)
  // has to be published as (100, 0, 2).
  points.transform().SetLocalPosition(glm::vec3(100.0f, 0.0f, 0.0f));
  for (int i = 0; i < 3; ++i)
    engine.CreateObject("MovePoint_" + std::to_string(i + 1), &points)
        .transform()
        .SetLocalPosition(glm::vec3(0.0f, 0.0f, float(i)));
  // Left without children, so the published boss list has to end up empty and not keep its earlier
  // entry.
  fw::GameObject& bossPoints = engine.CreateObject("BossMovePoints");
  StaticStatus_DinoPlayObject::bossMovePoints = {glm::vec3(1.0f)}; // a stale list from an earlier battle
  {
    // The scope holds back the awake until its closing brace. By then the three fields are set,
    // which the awake needs in order to publish them.
    fw::Engine::BuildScope scope(engine);
    auto& assign = engine.CreateObject("AssignObject").AddComponent<DinoPlay_AssignObjectController>();
    assign.player = player;
    assign.allNormalPoints = points;
    assign.allBossPoints = bossPoints;
  } // awakes here, before any Start
  EXPECT_EQ(StaticStatus_DinoPlayObject::player.get(), &player);
  // Asserted, not just expected, because the next line reads the third element.
  ASSERT_EQ(StaticStatus_DinoPlayObject::normalMovePoints.size(), 3u);
  EXPECT_EQ(StaticStatus_DinoPlayObject::normalMovePoints[2], glm::vec3(100.0f, 0.0f, 2.0f)) << "world positions";
  EXPECT_TRUE(StaticStatus_DinoPlayObject::bossMovePoints.empty());
}

TEST_F(BattleTest, DumpReportsThePlayersFiguresOnlyInABattle) {
  nlohmann::json outside;
  DinoPlay_BattleDump::Fill(outside);
  // Without a battle the dump is left without the key, so a reader can tell the two situations
  // apart by its presence.
  EXPECT_FALSE(outside.contains("battle"));

  Rig r = StartRig(10);
  // No step follows, so neither movement nor recovery can change the figures before they are
  // dumped.
  r.player->transform().SetPosition({1.0f, 2.0f, 3.0f});
  r.status->GetDamageFromEnemy(50.0);
  nlohmann::json dump;
  dump["battle"]["opponents"] = nlohmann::json::array(); // the opponents' part is kept
  DinoPlay_BattleDump::Fill(dump);
  const nlohmann::json& p = dump["battle"]["player"];
  EXPECT_DOUBLE_EQ(p["maxHp"].get<double>(), StaticStatus_ResultPlayerAbility::resultHP);
  // The damage shows in hp alone: maxHp keeps the full result value, and energy, which nothing has
  // used, still equals its maximum.
  EXPECT_DOUBLE_EQ(p["hp"].get<double>(), StaticStatus_ResultPlayerAbility::resultHP - 50.0);
  EXPECT_DOUBLE_EQ(p["maxEnergy"].get<double>(), StaticStatus_ResultPlayerAbility::resultEnergy);
  EXPECT_DOUBLE_EQ(p["energy"].get<double>(), StaticStatus_ResultPlayerAbility::resultEnergy);
  EXPECT_EQ(p["level"], 10);
  EXPECT_EQ(p["position"], nlohmann::json({1.0, 2.0, 3.0}));
  EXPECT_TRUE(dump["battle"].contains("opponents"));
}

} // namespace
} // namespace battle_test
