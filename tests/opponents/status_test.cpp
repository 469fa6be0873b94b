// Enemy and boss numbers: the level roll, hits, the label, the reward pop-ups, the first clear and the replay.
#include "tests/opponents/OpponentFixture.h"

#include "battle/opponents/DinoPlay_OpponentDump.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "platform/view/MiniMap.h"
#include "state/ChangeNumberToUnit.h"

#include <map>
#include <nlohmann/json.hpp>

namespace opponents_test {
namespace {

using Mission = StaticStatus_Mission;

TEST(EnemyLevelRoll, PlayerTenInBandOneToTenGivesTenFortyPercentAndSevenToNineTwentyEach) {
  // A fixed seed repeats the same draws on each run, so the tolerances below cannot fail now and
  // then.
  fw::Random::Seed(11);
  std::map<int, int> counts;
  const int draws = 20000;
  for (int i = 0; i < draws; ++i) ++counts[DinoPlay_EnemyStatusController::RollLevel(10, 1, 10)];
  // The size is checked before any `counts[...]`, because that operator inserts a missing level
  // and would hide a gap.
  EXPECT_EQ(counts.size(), 4u) << "levels 7 to 10 only";
  // The shares add up to one: 0.4 + 3 x 0.2. At 20000 draws the tolerance of 0.015 is 300 draws
  // around the expected 8000 for level 10.
  EXPECT_NEAR(counts[10] / double(draws), 0.4, 0.015);
  for (int level : {7, 8, 9}) EXPECT_NEAR(counts[level] / double(draws), 0.2, 0.015) << level;
}

TEST(EnemyLevelRoll, APlayerOutsideTheBandMeetsItsNearerEnd) {
  struct Case {
    int player, minLevel, maxLevel, expected;
  };
  // A player below the band gets its lowest level (1 in 11-20 gives 11), one above it the highest
  // (30 gives 20). With no spread expected, each of the 300 draws has to match.
  for (const Case& c : {Case{1, 11, 20, 11}, Case{30, 11, 20, 20}, Case{5, 20, 20, 20}, Case{100, 80, 80, 80}}) {
    fw::Random::Seed(3);
    for (int i = 0; i < 300; ++i)
      ASSERT_EQ(DinoPlay_EnemyStatusController::RollLevel(c.player, c.minLevel, c.maxLevel), c.expected)
          << "player " << c.player << " band " << c.minLevel << "-" << c.maxLevel;
  }
}

TEST_F(OpponentTest, AnEnemysNumbersFollowItsLevelAndItsLabelColourFollowsThePlayer) {
  LoadBattle(1, 5, true);
  Frames(2); // the first frame's opponents start in the second
  DinoPlay_EnemyStatusController* enemy = Living<DinoPlay_EnemyStatusController>().front();
  using F = DinoEquationFormula::DF_Enemy;
  // The level is rolled, so the expected numbers are worked out from the enemy's own level and not
  // from the player's 5.
  EXPECT_DOUBLE_EQ(enemy->maxHP, F::HP(enemy->level));
  EXPECT_DOUBLE_EQ(enemy->HP, enemy->maxHP);
  EXPECT_DOUBLE_EQ(enemy->attackDmg, F::Attack(enemy->level));
  EXPECT_DOUBLE_EQ(enemy->rewardGold, F::Gold(enemy->level));
  EXPECT_DOUBLE_EQ(enemy->rewardExp, F::EXP(enemy->level));
  EXPECT_EQ(enemy->rewardGem, 0.0);

  Touch(*enemy, "ShowEnemyHP");
  EXPECT_TRUE(enemy->enemyCanvas.get()->activeSelf());
  EXPECT_EQ(enemy->lv_text.get()->text, "[LV." + std::to_string(enemy->level) + "]");
  EXPECT_EQ(enemy->name_text.get()->text, enemy->name);
  // Side by side on the label: the level's box ends where the name's begins, both on the canvas.
  const fw::UiRect* canvasRect = enemy->enemyCanvas.get()->GetComponent<fw::UiRect>();
  // The canvas is taken as a rectangle from the origin with its own size and scale 1, so both
  // label boxes are compared in the canvas's units. The 1e-3 below absorbs float rounding.
  const fw::ScreenRect canvas{glm::vec2(0.0f), canvasRect->sizeDelta};
  const fw::ScreenRect lvBox = enemy->lv_text.get()->gameObject().GetComponent<fw::UiRect>()->Compute(canvas, glm::vec2(1));
  const fw::ScreenRect nameBox =
      enemy->name_text.get()->gameObject().GetComponent<fw::UiRect>()->Compute(canvas, glm::vec2(1));
  EXPECT_LE(lvBox.max.x, nameBox.min.x + 1e-3f);
  EXPECT_GE(lvBox.min.x, canvas.min.x - 1e-3f);
  EXPECT_LE(nameBox.max.x, canvas.max.x + 1e-3f);
  struct Case {
    int playerLevel;
    glm::vec4 colour;
  };
  // The colour names speak of the enemy as seen by the player: a player one level above it meets a
  // lower enemy, one level below it a higher one.
  for (const Case& c : {Case{enemy->level + 1, DinoPlay_EnemyStatusController::kLowerColour},
                        Case{enemy->level, DinoPlay_EnemyStatusController::kEqualColour},
                        Case{enemy->level - 1, DinoPlay_EnemyStatusController::kHigherColour}}) {
    StaticStatus_Player::NowPlayer.nowLevel = c.playerLevel;
    // The player's level is written directly, which repaints nothing; this call reads it again and
    // recolours both texts.
    enemy->SetHPBar();
    EXPECT_EQ(enemy->lv_text.get()->color, c.colour) << "player level " << c.playerLevel;
    EXPECT_EQ(enemy->name_text.get()->color, c.colour);
  }
}

TEST_F(OpponentTest, HitsDamageShowNumbersAndAnEscapedEnemyComesBackWhole) {
  LoadBattle(1, 5, true);
  Frames(2); // the first frame's opponents start in the second
  DinoPlay_EnemyStatusController* enemy = Living<DinoPlay_EnemyStatusController>().front();
  enemy->HP = enemy->maxHP = 1000.0; // room for several hits
  const double attack = StaticStatus_ResultPlayerAbility::resultAttack;
  Touch(*enemy, "ShowEnemyHP");
  Touch(*enemy, "NormalBullet");
  EXPECT_DOUBLE_EQ(enemy->HP, 1000.0 - attack);
  // The bar shrinks by its horizontal scale, hit points over maximum: an attack of 50 would leave
  // 950 / 1000 = 0.95.
  EXPECT_NEAR(enemy->HP_fill.get()->transform().localScale().x, (1000.0 - attack) / 1000.0, 1e-6);
  // The floating number: a copy of the hidden template beside it, showing the damage.
  int shown = 0;
  for (fw::GameObject* o : enemy->enemyCanvas.get()->children())
    if (o->name == "Damage_text" && o->activeSelf()) {
      ++shown;
      EXPECT_EQ(o->GetComponent<fw::Text>()->text, ChangeNumberToUnit::ChangeToUnit(attack));
    }
  EXPECT_EQ(shown, 1);

  // Skill hits deal exactly 2× or 3× (3× about one time in five); the boost does not change them.
  Powerful::Timer = 5.0f;
  int triples = 0;
  for (int i = 0; i < 200; ++i) {
    // Refilled on every round, so 200 hits cannot kill the enemy and the difference from 1.0e9 is
    // the damage of one hit.
    enemy->HP = 1.0e9;
    Touch(*enemy, "SkillBullet");
    const double dealt = 1.0e9 - enemy->HP;
    ASSERT_TRUE(dealt == 2.0 * attack || dealt == 3.0 * attack) << dealt;
    triples += dealt == 3.0 * attack;
  }
  // One in five of 200 is 40; the bounds are set wide around it because the draw is random.
  EXPECT_GT(triples, 20);
  EXPECT_LT(triples, 70);
  enemy->HP = 1.0e9;
  Touch(*enemy, "NormalBullet");
  EXPECT_DOUBLE_EQ(1.0e9 - enemy->HP, DinoPlay_EnemyStatusController::kPowerfulDamage);
  // The boost has to end here, or the last hit of this test would be a boosted one instead of a
  // plain one.
  Powerful::Timer = 0.0f;

  enemy->HP = 10.0;
  fw::GameObject& awareness = engine.CreateObject("Zone");
  awareness.tag = "ShowEnemyHP";
  // Leaving the zone both refills the enemy and hides its label, so a player cannot wear an enemy
  // down over several visits.
  enemy->OnTriggerExit(awareness);
  EXPECT_DOUBLE_EQ(enemy->HP, enemy->maxHP);
  EXPECT_FALSE(enemy->enemyCanvas.get()->activeSelf());

  // While the battle winds up nothing lands.
  Mission::NowMission.isWaitStageClear = true;
  // The enemy is at full hit points and the boost is off, so a hit that did land would show as a
  // loss of `attack`.
  Touch(*enemy, "NormalBullet");
  EXPECT_DOUBLE_EQ(enemy->HP, enemy->maxHP);
}

TEST_F(OpponentTest, AnEnemysDeathShowsTheGoldPopUpFreesItsPartsAndRemovesItsMarker) {
  LoadBattle(1, 1, true);
  Frames(2); // the first frame's opponents start in the second
  DinoPlay_EnemyStatusController* enemy = Living<DinoPlay_EnemyStatusController>().front();
  fw::ObjectRef root = enemy->gameObject();
  // The order of the children is part of the enemy's layout: the pop-up first, the model second.
  // Both references are taken before the hit, since the death detaches them from the enemy.
  fw::ObjectRef popUp = enemy->gameObject().child(0);
  fw::ObjectRef model = enemy->gameObject().child(1);
  fw::MiniMapMarker* marker = enemy->gameObject().GetComponent<fw::MiniMapMarker>();
  // The reward texts are built beforehand because the enemy and its numbers are gone after the
  // next frame.
  const std::string gold = ChangeNumberToUnit::ChangeToUnit(enemy->rewardGold);
  const std::string exp = ChangeNumberToUnit::ChangeToUnit(enemy->rewardExp);
  Powerful::Timer = 5.0f;
  Touch(*enemy, "NormalBullet");
  EXPECT_TRUE(marker->removed());
  ASSERT_TRUE(popUp);
  // Without a parent the pop-up no longer shares the enemy's fate and can outlive it; the same
  // holds for the model below.
  EXPECT_EQ(popUp.get()->parent(), nullptr);
  EXPECT_TRUE(popUp.get()->activeSelf());
  EXPECT_EQ(popUp.get()->child(0)->GetComponent<fw::Text>()->text, "+" + gold);
  EXPECT_EQ(popUp.get()->child(1)->GetComponent<fw::Text>()->text, "+EXP " + exp);
  EXPECT_EQ(model.get()->parent(), nullptr);
  auto* controller = model.get()->GetComponentInChildren<fw::Animator>();
  ASSERT_NE(controller, nullptr);
  EXPECT_TRUE(controller->GetBool("Die"));
  Frames(2); // the first frame's opponents start in the second
  EXPECT_FALSE(root) << "the enemy goes at the end of the frame";
  // Counted from the hit, the checks fall at about 1.3 s and 1.6 s for the pop-up's 1.5 s, and at
  // about 3.2 s for the model's 3 s.
  Seconds(1.3f);
  EXPECT_TRUE(popUp);
  Seconds(0.3f);
  EXPECT_FALSE(popUp) << "after 1.5 s";
  EXPECT_TRUE(model);
  Seconds(1.6f);
  EXPECT_FALSE(model) << "after 3 s";
}

TEST_F(OpponentTest, TheFirstClearOfMissionOneMarksItClearedOpensMissionTwoAndShowsPlusForty) {
  LoadBattle(1, 10, /*cleared=*/false);
  Frames(2); // the first frame's opponents start in the second
  DinoPlay_BossStatusController* boss = Living<DinoPlay_BossStatusController>().front();
  fw::ObjectRef popUp = boss->gameObject().child(0);
  const double goldBefore = StaticStatus_Game::nowGold;
  const double expBefore = StaticStatus_Player::NowPlayer.nowExp;
  boss->HP = 1.0;
  Touch(*boss, "NormalBullet");

  // The clear is saved in the store as part of the hit, before any frame or scene change, and the
  // mission's flag in memory agrees with it.
  EXPECT_EQ(store.GetInt("StaticStatus_Mission1.isCleared", 0), 1);
  EXPECT_TRUE(static_cast<bool>(StaticStatus_Mission::Mission_1.isCleared));
  // The unlocked mission is not read from a saved number here but worked out from the cleared
  // flags, so it is calculated before the check.
  Utility_Mission::CalculateUnlockMission();
  EXPECT_EQ(Mission::NowMission.nowUnlockMission, 2);
  EXPECT_EQ(StaticStatus_Game::nowGem, 0.0) << "the gem balance stays pinned";
  EXPECT_DOUBLE_EQ(static_cast<double>(StaticStatus_Game::nowGold), goldBefore) << "no gold on a first clear";
  // A boss pays twice a normal enemy's experience for its level, here level 10, and does so on a
  // first clear although the gold stays out.
  EXPECT_DOUBLE_EQ(static_cast<double>(StaticStatus_Player::NowPlayer.nowExp),
                   expBefore + 2.0 * DinoEquationFormula::DF_Enemy::EXP(10));
  ASSERT_TRUE(popUp);
  // The first clear shows the gem reward with its icon in place of a gold amount, while the
  // balance checked above does not move.
  EXPECT_EQ(popUp.get()->child(0)->GetComponent<fw::Text>()->text, "+40");
  EXPECT_EQ(popUp.get()->GetComponentInChildren<fw::Image>(true)->sprite, "icon_gem");
  EXPECT_EQ(popUp.get()->child(2)->layer, 10) << "moved to the Boss layer";
  // The stage clear begins: slow motion, the battle is winding up.
  EXPECT_TRUE(Mission::NowMission.isWaitStageClear);
  EXPECT_FLOAT_EQ(fw::Time::timeScale(), 0.2f);
}

TEST_F(OpponentTest, AReplayPaysTheBossGoldInstead) {
  LoadBattle(1, 10, /*cleared=*/true);
  Frames(2); // the first frame's opponents start in the second
  DinoPlay_BossStatusController* boss = Living<DinoPlay_BossStatusController>().front();
  fw::ObjectRef popUp = boss->gameObject().child(0);
  EXPECT_DOUBLE_EQ(boss->maxHP, 1.5 * DinoEquationFormula::DF_Enemy::HP(10));
  // The factor is a float widened to double, slightly off from 1.3; a plain 1.3 would miss the
  // narrow tolerance of EXPECT_DOUBLE_EQ.
  EXPECT_DOUBLE_EQ(boss->attackDmg, DinoEquationFormula::DF_Enemy::Attack(10) * static_cast<double>(1.3f));
  const double gold = 2.0 * DinoEquationFormula::DF_Enemy::Gold(10);
  boss->HP = 1.0;
  Touch(*boss, "NormalBullet");
  // Compared with the boss's gold alone, so this also relies on the battle starting with a balance
  // of zero.
  EXPECT_DOUBLE_EQ(static_cast<double>(StaticStatus_Game::nowGold), gold);
  EXPECT_EQ(popUp.get()->child(0)->GetComponent<fw::Text>()->text, "+" + ChangeNumberToUnit::ChangeToUnit(gold));
  EXPECT_EQ(popUp.get()->GetComponentInChildren<fw::Image>(true)->sprite, "icon_gold");
  EXPECT_TRUE(Mission::NowMission.isWaitStageClear) << "the stage clear still follows";
}

TEST_F(OpponentTest, TheBoostMakesEveryHitOnABossTenNines) {
  LoadBattle(1, 10, true);
  Frames(2); // the first frame's opponents start in the second
  DinoPlay_BossStatusController* boss = Living<DinoPlay_BossStatusController>().front();
  Powerful::Timer = 5.0f;
  // On a normal enemy the boost leaves skill hits at two or three times the attack; on a boss both
  // kinds of hit deal the same fixed damage.
  for (const char* tag : {"NormalBullet", "SkillBullet"}) {
    // More than the boosted damage, so the boss survives with 90000000001 and the whole hit can be
    // read from the difference.
    boss->HP = 1.0e11;
    Touch(*boss, tag);
    EXPECT_DOUBLE_EQ(1.0e11 - boss->HP, 9999999999.0) << tag;
  }
}

TEST_F(OpponentTest, TheDumpListsEveryLivingOpponent) {
  LoadBattle(1, 1, true);
  // By 1.1 s the wave has come: six enemies and the boss make the seven entries.
  Seconds(1.1f);
  // The list is asked for directly, without registering the dump with the automation as the battle
  // scene test does.
  const nlohmann::json list = DinoPlay_OpponentDump::Opponents(engine);
  ASSERT_EQ(list.size(), 7u);
  int bosses = 0;
  for (const nlohmann::json& entry : list) {
    for (const char* field : {"name", "boss", "level", "hp", "maxHp", "state", "position"})
      EXPECT_TRUE(entry.contains(field)) << field;
    EXPECT_EQ(entry["position"].size(), 3u);
    // Each flag adds 0 or 1, so the sum is the number of bosses in the list.
    bosses += entry["boss"].get<bool>();
  }
  EXPECT_EQ(bosses, 1);
}

} // namespace
} // namespace opponents_test
