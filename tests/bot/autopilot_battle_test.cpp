// The autopilot in a battle stand-in: a "Player" body that walks where the joystick points (as the battle's
// dinosaur does: full speed along its facing, which turns to the stick), opponents as tagged bodies, a fountain
// as a tagged volume, and the battle screen's attack and growl buttons counting their presses.
#include "battle/player/DinoPlay_CharacterStatusController.h"
#include "bot/Autopilot.h"
#include "bot/AutopilotSteering.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/store/MemoryStore.h"
#include "platform/ui/Button.h"
#include "state/StaticStatus_Mission.h"
#include "state/StaticStatus_ResetPlainFields.h"
#include "state/StaticStatus_ResultPlayerAbility.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <string>
#include <vector>

namespace {

// Walks at 15 units a second toward where the scripted stick points, facing that way.
class StandInWalker : public fw::Behaviour<StandInWalker> {
public:
  void FixedUpdate() override {
    const glm::vec3 d = AutopilotSteering::DirectionOf(fw::Input::ScriptStick());
    if (glm::length(d) < 0.5f) return;
    fw::Transform& t = transform();
    t.LookAt(t.position() + d);
    t.SetPosition(t.position() + d * 15.0f * 0.02f);
  }
};

class AutopilotInBattle : public ::testing::Test {
protected:
  void SetUp() override {
    fw::InstallStore(&store);
    StaticStatus_ResetPlainFields();
    fw::Input::Reset();
    StaticStatus_ResultPlayerAbility::resultHP = 100.0;
    StaticStatus_ResultPlayerAbility::resultEnergy = 30.0;
    StaticStatus_ResultPlayerAbility::resultAttack = 20.0;
    fw::Engine::RegisterScene("BattleStandIn", [this](fw::Engine& e) {
      fw::GameObject& player = e.CreateObject("Player");
      player.tag = "Player";
      player.AddComponent<StandInWalker>();
      player.AddComponent<DinoPlay_CharacterStatusController>();
      fw::GameObject& canvas = e.CreateObject("Canvas_UI");
      for (const char* name : {"AttackButton", "GrowlButton"}) {
        fw::Button& b = e.CreateObject(name, &canvas).AddComponent<fw::Button>();
        std::string pressed = name;
        b.AddListener([this, pressed] { presses.push_back(pressed); });
      }
    });
    ASSERT_TRUE(engine.LoadSceneNow("BattleStandIn"));
    engine.AddSystem(&autopilot);
    engine.RunFrame(1.0f / 80.0f); // every Start has run: the status holds full HP
    autopilot.SetOn(true);
  }
  void TearDown() override {
    engine.Shutdown();
    fw::InstallStore(nullptr);
  }
  fw::GameObject& Body(const char* name, const char* tag, glm::vec3 at) {
    fw::GameObject& o = engine.CreateObject(name);
    o.tag = tag;
    o.transform().SetLocalPosition(at);
    return o;
  }
  fw::GameObject& Player() { return *engine.Find("Player"); }
  DinoPlay_CharacterStatusController& Status() { return *Player().GetComponent<DinoPlay_CharacterStatusController>(); }
  float DistanceTo(const fw::GameObject& o) {
    return AutopilotSteering::GroundDistance(Player().transform().position(), o.transform().position());
  }
  // Runs frames until `done` holds (at most `seconds` of game time).
  template <class F>
  bool PlayUntil(float seconds, F done) {
    for (int i = 0; i < static_cast<int>(seconds * 80.0f); ++i) {
      engine.RunFrame(1.0f / 80.0f);
      if (done()) return true;
    }
    return false;
  }
  int Count(const std::string& button) const {
    int n = 0;
    for (const std::string& p : presses) n += p == button;
    return n;
  }

  fw::MemoryStore store;
  fw::Engine engine;
  Autopilot autopilot;
  std::vector<std::string> presses;
};

TEST_F(AutopilotInBattle, SteersToTheNearestEnemyAndBitesItInReach) {
  fw::GameObject& near = Body("Near", "Enemy", {-8.0f, 0.0f, 6.0f});
  Body("Far", "Enemy", {30.0f, 0.0f, -25.0f});
  engine.RunFrame(1.0f / 80.0f);
  autopilot.Think();
  const glm::vec3 asked = AutopilotSteering::DirectionOf(fw::Input::ScriptStick());
  const glm::vec3 toNear = glm::normalize(near.transform().position() - Player().transform().position());
  EXPECT_GT(glm::dot(asked, toNear), 0.99f) << "the stick points at the nearest enemy";
  EXPECT_EQ(autopilot.battle().targetName(), "Near");

  ASSERT_TRUE(PlayUntil(5.0f, [&] { return Count("AttackButton") > 0; })) << autopilot.Describe().dump();
  EXPECT_LT(DistanceTo(near), 3.5f) << "it bit from close by";
  EXPECT_EQ(fw::Input::ScriptStick(), glm::vec2(0.0f)) << "standing at the target it lets go of the stick";
  // Held in reach, it keeps biting at the cool-down's pace, not every look.
  const int before = Count("AttackButton");
  PlayUntil(2.5f, [] { return false; });
  EXPECT_EQ(Count("AttackButton") - before, 2);
}

TEST_F(AutopilotInBattle, HeadsForAFountainWhenLowAndBackToTheFightWhenHealed) {
  fw::GameObject& enemy = Body("Enemy_1", "Enemy", {0.0f, 0.0f, 12.0f});
  fw::GameObject& fountain = Body("Fountain_1", "Untagged", {-20.0f, 0.0f, -10.0f});
  engine.CreateObject("Healing", &fountain).tag = "Healing";
  Body("Fountain_2", "Untagged", {60.0f, 0.0f, 60.0f});
  engine.CreateObject("Healing", engine.Find("Fountain_2")).tag = "Healing";
  engine.RunFrame(1.0f / 80.0f);

  Status().nowHP = 20.0; // a fifth: below the mark
  ASSERT_TRUE(PlayUntil(5.0f, [&] { return DistanceTo(fountain) < 2.0f; })) << autopilot.Describe().dump();
  EXPECT_EQ(autopilot.battle().phase(), "healing");
  EXPECT_EQ(Count("AttackButton"), 0);

  Status().nowHP = 100.0; // healed
  ASSERT_TRUE(PlayUntil(5.0f, [&] { return Count("AttackButton") > 0; }));
  EXPECT_LT(DistanceTo(enemy), 3.5f);
  EXPECT_EQ(autopilot.battle().fountainTrips(), 1);
}

TEST_F(AutopilotInBattle, GivesUpAFountainThatHealsNothing) {
  fw::GameObject& fountain = Body("Fountain_1", "Untagged", {6.0f, 0.0f, 6.0f});
  engine.CreateObject("Healing", &fountain).tag = "Healing";
  Body("Enemy_1", "Enemy", {-10.0f, 0.0f, -10.0f});
  engine.RunFrame(1.0f / 80.0f);
  Status().nowHP = 20.0;
  ASSERT_TRUE(PlayUntil(5.0f, [&] { return DistanceTo(fountain) < 2.0f; }));
  // No "Healing" contact ever comes in the stand-in: after a few seconds there it counts as dry and the
  // autopilot fights on rather than wait for ever.
  ASSERT_TRUE(PlayUntil(10.0f, [&] { return autopilot.battle().phase() == "fighting"; }))
      << autopilot.Describe().dump();
}

TEST_F(AutopilotInBattle, TakesTheBossOnWhenTheWaveIsThin) {
  struct Case {
    const char* name;
    int enemiesNearby;
    const char* target;
  };
  const Case cases[] = {{"a crowd around the player: the enemies first", 4, "Enemy_0"},
                        {"two left: the boss", 2, "Boss"},
                        {"only the boss", 0, "Boss"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(engine.LoadSceneNow("BattleStandIn"));
    engine.RunFrame(1.0f / 80.0f);
    Body("Boss", "Boss", {20.0f, 0.0f, 20.0f});
    for (int i = 0; i < c.enemiesNearby; ++i)
      Body(("Enemy_" + std::to_string(i)).c_str(), "Enemy", {5.0f + i, 0.0f, 4.0f});
    engine.RunFrame(1.0f / 80.0f);
    autopilot.Think();
    EXPECT_EQ(autopilot.battle().targetName(), c.target);
  }
}

TEST_F(AutopilotInBattle, StandsStillWhileTheBattleCloses) {
  Body("Enemy_1", "Enemy", {0.0f, 0.0f, 10.0f});
  engine.RunFrame(1.0f / 80.0f);
  autopilot.Think();
  ASSERT_NE(fw::Input::ScriptStick(), glm::vec2(0.0f));
  StaticStatus_Mission::NowMission.isWaitStageClear = true;
  Status().nowHP = 0.0;
  autopilot.Think();
  EXPECT_EQ(fw::Input::ScriptStick(), glm::vec2(0.0f));
  EXPECT_EQ(autopilot.battle().outcome(), AutopilotBattle::Outcome::Lost);
}

TEST_F(AutopilotInBattle, BotOffLetsGoOfTheStickAndPressesNothing) {
  Body("Enemy_1", "Enemy", {0.0f, 0.0f, 2.0f});
  engine.RunFrame(1.0f / 80.0f);
  autopilot.Think();
  autopilot.SetOn(false);
  EXPECT_EQ(fw::Input::ScriptStick(), glm::vec2(0.0f));
  presses.clear();
  PlayUntil(2.0f, [] { return false; });
  EXPECT_TRUE(presses.empty());
}

TEST(AutopilotSteering, ReadsTheStickAsTheDinosaurDoes) {
  // Up is the world's forward (+Z) and right the world's right (-X).
  EXPECT_NEAR(glm::distance(AutopilotSteering::DirectionOf({0.0f, 1.0f}), glm::vec3(0, 0, 1)), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::distance(AutopilotSteering::DirectionOf({1.0f, 0.0f}), glm::vec3(-1, 0, 0)), 0.0f, 1e-5f);
  for (const glm::vec3 d : {glm::vec3(1, 0, 0), glm::vec3(0.6f, 3.0f, -0.8f), glm::vec3(-2, 0, 5)}) {
    const glm::vec3 back = AutopilotSteering::DirectionOf(AutopilotSteering::StickFor(d));
    EXPECT_GT(glm::dot(back, glm::normalize(glm::vec3(d.x, 0, d.z))), 0.9999f);
  }
  EXPECT_EQ(AutopilotSteering::StickFor(glm::vec3(0, 1, 0)), glm::vec2(0.0f)) << "straight up is no direction";
  EXPECT_NEAR(AutopilotSteering::AngleTo({0, 0, 1}, {-1, 0, 0}), 1.5707964f, 1e-5f) << "-X lies to the right";
  EXPECT_NEAR(AutopilotSteering::AngleTo({0, 0, 1}, {1, 0, 0}), -1.5707964f, 1e-5f);
}

TEST(AutopilotSteering, DrivesOnWhenTheGoalIsInsideTheTurningCircle) {
  const glm::vec3 facing(0, 0, 1);
  // A goal 1.5 to the right of a body that needs 2.5 to turn: straight on first.
  EXPECT_EQ(AutopilotSteering::HeadingToward({0, 0, 0}, facing, {-1.5f, 0, 0}, 2.5f), facing);
  // Far to the right: turn toward it.
  const glm::vec3 h = AutopilotSteering::HeadingToward({0, 0, 0}, facing, {-10, 0, 0}, 2.5f);
  EXPECT_NEAR(h.x, -1.0f, 1e-5f);
  // Right ahead: toward it.
  EXPECT_NEAR(AutopilotSteering::HeadingToward({0, 0, 0}, facing, {0, 0, 1}, 2.5f).z, 1.0f, 1e-5f);
}

} // namespace
