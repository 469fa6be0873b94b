// The player's dinosaur: speed by the fixed clock, turning, the forward rays against opponents, staying on and
// sliding off the ground, the actions and the growl's delayed half, the model and the look-at.
#include "PlayerRig.h"

#include "platform/anim/Animator.h"

#include <set>

namespace battle_test {
namespace {

TEST_F(PlayerTest, ChosenCharacterReplacesThePlaceholderAndTheFlyerRigIsLowered) {
  for (int character : {0, 1}) {
    SCOPED_TRACE(character);
    DinoPlay_CharacterController& c = StartPlayer(character);
    Step(); // the placeholder goes at the end of the first frame
    EXPECT_EQ(player->Find("PlaceholderModel"), nullptr);
    fw::GameObject* model = c.modelCharacter.get();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->parent(), player);
    EXPECT_EQ(model->name, content::PlayerCharacterSpecies(character).name);
    ASSERT_NE(c.animator.get(), nullptr);
    EXPECT_EQ(&c.animator.get()->gameObject(), model->child(0));
    if (character == 1) {
      const glm::vec3 rig = model->child(0)->transform().localPosition();
      EXPECT_NEAR(glm::distance(rig, glm::vec3(-0.04f, -0.54f, -0.28f)), 0.0f, 1e-5f);
    }
    // The rays start at the front of the capsule.
    const auto* capsule = player->GetComponent<fw::CapsuleCollider>();
    EXPECT_FLOAT_EQ(c.rayCastPost.z, capsule->center.z + capsule->radius);
    engine.Shutdown();
    ResetAccessPoints();
  }
}

TEST_F(PlayerTest, StraightLineSpeedIsFifteenOrFortyFiveByTheFixedClockWhateverTheDeflection) {
  TestGround(engine);
  StartPlayer();
  struct Case {
    glm::vec2 stick;
    bool running;
    float speed;
  };
  const Case cases[] = {{{0.0f, 1.0f}, false, 15.0f}, {{0.0f, 0.2f}, false, 15.0f}, {{0.0f, 1.0f}, true, 45.0f},
                        {{0.0f, 0.0f}, false, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stick.y << (c.running ? " running" : ""));
    StaticStatus_Player::NowPlayer.isRunning = c.running;
    fw::Input::SetScriptStick(c.stick);
    const glm::vec3 from = Position();
    Step(100); // two seconds of fixed steps
    const float distance = glm::distance(Position(), from);
    EXPECT_NEAR(distance / 2.0f, c.speed, c.speed * 0.01f + 1e-4f);
    EXPECT_NEAR(Position().x, from.x, 1e-3f) << "straight ahead: no turning";
    EXPECT_FLOAT_EQ(controller->speed, c.speed);
    EXPECT_FLOAT_EQ(controller->animator.get()->GetFloat("Walk"), c.speed);
  }
}

TEST_F(PlayerTest, TurnsTowardTheStickFasterWhenItPointsBehindAndKeepsMovingAlongItsFacing) {
  TestGround(engine);
  StartPlayer();
  // Stick to the right: 90 degrees off, a = pi/2, k = 180 -> 1.3 * 180 * pi/2 * 0.02 degrees in the first step.
  fw::Input::SetScriptStick({1.0f, 0.0f});
  Step();
  EXPECT_NEAR(HeadingRight(), 1.3f * 180.0f * glm::half_pi<float>() * 0.02f, 0.05f);
  Step(120);
  EXPECT_NEAR(HeadingRight(), 90.0f, 1.0f) << "it settles facing the world's right (-X)";
  EXPECT_LT(Position().x, -10.0f) << "and walks that way";

  // Straight back: the slowest rate (k = 180) with a = pi, and it keeps moving forward while it turns.
  fw::Input::SetScriptStick({-1.0f, 0.0f});
  const glm::vec3 before = Position();
  const float heading = HeadingRight();
  Step();
  EXPECT_NEAR(std::abs(HeadingRight() - heading), 1.3f * 180.0f * glm::pi<float>() * 0.02f, 0.1f);
  EXPECT_NEAR(glm::distance(Position(), before), 15.0f * 0.02f, 1e-3f);
}

TEST_F(PlayerTest, AnOpponentInFrontStopsForwardMotionButNotTurning) {
  struct Case {
    const char* tag;
    float sideDegrees; // where the body stands: 0 ahead, + left, - right
    float distance;    // from the front of the capsule
    bool blocks;
  };
  const Case cases[] = {
      {"Enemy", 0.0f, 1.0f, true},   {"Boss", 0.0f, 1.0f, true},      {"Enemy", 55.0f, 1.3f, true},
      {"Boss", -55.0f, 1.3f, true},  {"Enemy", 0.0f, 2.0f, false},    {"Untagged", 0.0f, 1.0f, false},
      {"Enemy", 90.0f, 1.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tag << " at " << c.sideDegrees << " deg, " << c.distance);
    TestGround(engine);
    DinoPlay_CharacterController& ctl = StartPlayer();
    const glm::vec3 front = Position() + ctl.rayCastPost;
    const glm::vec3 dir = glm::angleAxis(glm::radians(c.sideDegrees), glm::vec3(0, 1, 0)) * glm::vec3(0, 0, 1);
    fw::GameObject& other = engine.CreateObject("Other");
    other.tag = c.tag;
    other.transform().SetPosition(front + dir * (c.distance + 0.25f));
    other.AddComponent<fw::BoxCollider>().size = glm::vec3(0.5f);
    Step();
    fw::Input::SetScriptStick({0.0f, 1.0f});
    const glm::vec3 from = Position();
    Step();
    if (c.blocks) {
      EXPECT_NEAR(glm::distance(Position(), from), 0.0f, 1e-4f);
      EXPECT_FLOAT_EQ(ctl.animator.get()->GetFloat("Walk"), 0.0f);
      // Turning still works while blocked.
      fw::Input::SetScriptStick({1.0f, 1.0f});
      const float heading = HeadingRight();
      Step();
      EXPECT_GT(HeadingRight(), heading + 0.5f);
    } else {
      EXPECT_NEAR(glm::distance(Position(), from), 15.0f * 0.02f, 1e-3f);
    }
    fw::Input::SetScriptStick({0.0f, 0.0f});
    engine.Shutdown();
    ResetAccessPoints();
  }
}

TEST_F(PlayerTest, StaysOnTheGroundUphillAndTiltsWithTheSlope) {
  TestGround(engine, 15.0f); // rising toward +Z
  StartPlayer(0, glm::vec3(0.0f, 3.0f, 0.0f));
  fw::Input::SetScriptStick({0.0f, 1.0f});
  for (int i = 0; i < 200; ++i) {
    Step();
    const glm::vec3 p = Position();
    ASSERT_NEAR(p.y, p.z * std::tan(glm::radians(15.0f)), 1e-2f) << "step " << i;
  }
  // The body has leaned into the slope (nose up by about the slope) without sliding: 15 is under the limit.
  const glm::vec3 f = player->transform().forward();
  EXPECT_NEAR(glm::degrees(std::asin(f.y)), 15.0f, 1.5f);
}

TEST_F(PlayerTest, BodyTiltedPastTwentyFiveDegreesSlidesDownhill) {
  for (float pitch : {24.0f, 30.0f}) {
    SCOPED_TRACE(pitch);
    TestGround(engine);
    StartPlayer();
    // Nose up by `pitch` (its back lower): a slide, when it happens, goes backward and down the slope.
    player->transform().SetRotation(glm::angleAxis(glm::radians(-pitch), glm::vec3(1, 0, 0)));
    const glm::vec3 from = Position();
    Step(); // the late hook aligns (a fortieth of the way) and slides
    const glm::vec3 moved = Position() - from;
    if (pitch > 25.0f) {
      EXPECT_LT(moved.z, -1e-3f) << "backward, down the slope it leans on";
    } else {
      EXPECT_NEAR(glm::length(moved), 0.0f, 1e-6f);
    }
    engine.Shutdown();
    ResetAccessPoints();
  }
}

TEST_F(PlayerTest, GrowlsDelayedHalfComesAfterFourOrFiveTenthsAndActionsBlockEachOther) {
  for (int character : {0, 1}) {
    SCOPED_TRACE(character);
    TestGround(engine);
    DinoPlay_CharacterController& c = StartPlayer(character);
    const float delay = character == 0 ? 0.4f : 0.5f;
    EXPECT_FLOAT_EQ(c.CheckDelayGrowlTime(), delay);
    c.GrowlButton();
    EXPECT_TRUE(c.isAction);
    EXPECT_EQ(c.animator.get()->GetInteger("Action"), 5);
    c.AttackButton(); // ignored while the growl is under way
    EXPECT_EQ(c.animator.get()->GetInteger("Action"), 5);
    Step(static_cast<int>(delay / 0.02f) - 1);
    EXPECT_TRUE(engine.FindAllWithTag("GrowlBullet").empty());
    EXPECT_TRUE(camera->shakes.empty());
    Step(2);
    EXPECT_EQ(engine.FindAllWithTag("GrowlBullet").size(), 1u) << "the growl volume";
    ASSERT_EQ(camera->shakes.size(), 1u) << "and the growl shake";
    EXPECT_EQ(camera->shakes[0].power, glm::vec3(1.0f));
    // Standing still while the growl plays, free again once it has blended out.
    fw::Input::SetScriptStick({0.0f, 1.0f});
    const glm::vec3 from = Position();
    Step(5);
    EXPECT_EQ(Position(), from);
    for (int i = 0; i < 300 && c.isCanNotMoveOrAction(); ++i) Step();
    EXPECT_FALSE(c.isAction);
    EXPECT_EQ(c.animator.get()->GetInteger("Action"), 0);
    Step(5);
    EXPECT_GT(glm::distance(Position(), from), 1.0f);
    fw::Input::SetScriptStick({0.0f, 0.0f});
    engine.Shutdown();
    ResetAccessPoints();
  }
}

TEST_F(PlayerTest, AttackVariantIsDrawnFromOneToCharacterIndexPlusTwo) {
  for (int character : {0, 1}) {
    SCOPED_TRACE(character);
    DinoPlay_CharacterController& c = StartPlayer(character);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
      c.isAction = false; // as if the last attack had finished
      c.AttackButton();
      seen.insert(c.animator.get()->GetInteger("Action"));
    }
    std::set<int> expected{1, 2};
    if (character == 1) expected.insert(3);
    EXPECT_EQ(seen, expected);
    engine.Shutdown();
    ResetAccessPoints();
  }
}

TEST_F(PlayerTest, WaitingForTheEndOfTheBattleHoldsTheDinosaurStill) {
  TestGround(engine);
  StartPlayer();
  StaticStatus_Mission::NowMission.isWaitStageClear = true;
  fw::Input::SetScriptStick({1.0f, 1.0f});
  const glm::vec3 from = Position();
  const float heading = HeadingRight();
  Step(10);
  EXPECT_EQ(Position(), from);
  EXPECT_FLOAT_EQ(HeadingRight(), heading);
}

TEST_F(PlayerTest, AttackFacesTheEarliestEnemyStillInRange) {
  StartPlayer();
  auto enemy = [&](const char* name, glm::vec3 at) -> fw::GameObject& {
    fw::GameObject& o = engine.CreateObject(name);
    o.tag = "Enemy";
    o.transform().SetPosition(at);
    return o;
  };
  fw::GameObject& first = enemy("First", {10.0f, 0.0f, 0.0f});
  fw::GameObject& second = enemy("Second", {0.0f, 0.0f, -10.0f});
  fw::GameObject& boss = engine.CreateObject("Boss");
  boss.tag = "Boss";
  lookAt->OnTriggerEnter(boss);
  lookAt->OnTriggerEnter(first);
  lookAt->OnTriggerEnter(second);
  lookAt->OnTriggerEnter(first);
  ASSERT_EQ(lookAt->myListEnemy.size(), 2u) << "bosses are not tracked; an enemy counts once";
  engine.Destroy(first);
  Step();
  controller->AttackButton();
  // Facing -Z (the second enemy): 180 degrees.
  EXPECT_NEAR(std::abs(HeadingRight()), 180.0f, 0.5f);
  EXPECT_EQ(lookAt->myListEnemy.size(), 1u);
  const glm::vec3 marker = lookAt->lookObj.get()->transform().position();
  EXPECT_NEAR(glm::distance(marker, glm::vec3(0.0f, 0.0f, -10.0f)), 0.0f, 1e-4f);
  lookAt->OnTriggerExit(second);
  controller->isAction = false;
  const float heading = HeadingRight();
  controller->AttackButton();
  EXPECT_FLOAT_EQ(HeadingRight(), heading) << "an empty list leaves the heading alone";
}

TEST_F(PlayerTest, AttackClipHitMakesTheVolumeAndChargesTheSkill) {
  StartPlayer();
  attack->normalBullet = DinoPlay_CharacterAttackController::CreateHitVolumeTemplate(engine, {});
  attack->skillBullet =
      DinoPlay_CharacterAttackController::CreateHitVolumeTemplate(engine, {.name = "SkillBullet", .tag = "SkillBullet"});
  attack->attackPoint = *player;
  DinoPlay_CharacterFootStep* steps = controller->animator.get()->gameObject().GetComponent<DinoPlay_CharacterFootStep>();
  ASSERT_NE(steps, nullptr);
  steps->PlayAttackSound();
  EXPECT_EQ(engine.FindAllWithTag("NormalBullet").size(), 1u);
  StaticStatus_Player::NowPlayer.isUsingSkill = true;
  steps->PlayAttackSound(); // no status registered: the skill's cost is dropped quietly
  EXPECT_EQ(engine.FindAllWithTag("SkillBullet").size(), 1u);
  for (int i = 0; i < 5; ++i) steps->PlaySoundStageClear();
  EXPECT_EQ(steps->countStageClear, 0);
}

} // namespace
} // namespace battle_test

namespace battle_test {
namespace {

TEST_F(PlayerTest, ShoreStopsTheDinosaurButItMayTurnBack) {
  // Dry land up to z = 10, the sea floor 2 below beyond it.
  fw::GameObject& land = TestGround(engine, 0.0f, 10.0f);
  (void)land;
  fw::GameObject& sea = engine.CreateObject("SeaFloor");
  sea.layer = 9;
  sea.AddComponent<fw::MeshCollider>().SetMesh({{-50, -2, 10}, {-50, -2, 60}, {50, -2, 60}, {50, -2, 10}},
                                               {0, 1, 2, 0, 2, 3});
  DinoPlay_CharacterController& c = StartPlayer();
  c.minGroundHeight = -0.5f;
  fw::Input::SetScriptStick({0.0f, 1.0f});
  Step(100);
  EXPECT_LE(Position().z, 10.0f + 1e-3f) << "it stops on the last dry step";
  EXPECT_GT(Position().z, 9.0f);
  EXPECT_FLOAT_EQ(c.animator.get()->GetFloat("Walk"), 0.0f);
  fw::Input::SetScriptStick({0.0f, -1.0f});
  Step(100);
  EXPECT_LT(Position().z, 5.0f) << "turned round and walked back";
}

} // namespace
} // namespace battle_test
