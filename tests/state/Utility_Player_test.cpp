/*
 * Checks the rules that turn stored progress into the player's figures: experience into levels,
 * ability levels into bonuses and prices, and both, with the chosen character, into the final
 * results. Each test starts with an empty in-memory store and reset plain fields, sets the inputs,
 * calls the rules in order and reads the shared static state. Some values live in the store, so
 * several tests write or read its keys directly to show what a rule saves and what a mere read
 * leaves alone. Derived figures are not refreshed by themselves: a recompute has to follow a
 * change of level, ability or character.
 */
#include "StateFixture.h"

#include "state/DinoEquationFormula.h"
#include "state/StaticStatus_Game.h"
#include "state/StaticStatus_Mission.h"
#include "state/StaticStatus_Player.h"
#include "state/StaticStatus_ResultPlayerAbility.h"
#include "state/Utility_GameTesting.h"
#include "state/Utility_Player.h"
#include "state/Utility_ResultPlayerAbility.h"
#include "state/Utility_SelectCharacter.h"

#include <cmath>
#include <limits>

namespace {

using Game = StaticStatus_Game;
using Player = StaticStatus_Player;
using Result = StaticStatus_ResultPlayerAbility;

// The derived recompute that the Home screen runs on every start.
void RecomputeAsHomeStartDoes() {
  // The order matters: the level check needs the experience limit of the current level, and it may
  // raise the level and set the base figures. The final results come last because they combine
  // those base figures with the ability bonuses.
  Player::NowPlayer.maxExp = DinoEquationFormula::DF_Player::MaxExp(Player::NowPlayer.nowLevel);
  Utility_Player::CheckExpLevelUp();
  Utility_Player::CalculatePlayerAbility("HP");
  Utility_Player::CalculatePlayerAbility("Attack");
  Utility_Player::CalculatePlayerAbility("Energy");
  Utility_ResultPlayerAbility::CalculateResultAbility();
}

using ProgressionTest = StateTest;

TEST_F(ProgressionTest, ExperienceTurnsIntoLevelsAndTheSurplusCarriesOver) {
  struct Row {
    int32_t level;
    double exp;
    int32_t levelAfter;
    double expAfter, maxExpAfter;
    bool levelledUp;
  };
  // Each level takes its own limit off the experience: from level 1 with 100, 100 - 30 = 70
  // reaches level 2, 70 - 34 = 36 reaches level 3, and 36 is below the next limit of 39.
  const Row rows[] = {
      {1, 50, 2, 20, 34, true},    // one level
      {1, 100, 3, 36, 39, true},   // two levels in one call
      {1, 29, 1, 29, 30, false},   // not enough
      {1, 30, 2, 0, 34, true},     // exactly enough
      {99, 1e30, 100, 0, DinoEquationFormula::DF_Player::MaxExp(100), true},  // stops at the top, exp dropped
      {100, 5e9, 100, 0, DinoEquationFormula::DF_Player::MaxExp(100), false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "level " << row.level << " exp " << row.exp);
    Player::NowPlayer.nowLevel = row.level;
    Player::NowPlayer.nowExp = row.exp;
    // The limit is set by hand to match the row's level, since the check compares the experience
    // with this field.
    Player::NowPlayer.maxExp = DinoEquationFormula::DF_Player::MaxExp(row.level);
    Utility_Player::CheckExpLevelUp();
    EXPECT_EQ(Player::NowPlayer.nowLevel, row.levelAfter);
    EXPECT_EQ(Player::NowPlayer.nowExp, row.expAfter);
    EXPECT_EQ(Player::NowPlayer.maxExp, row.maxExpAfter);
    EXPECT_EQ(Utility_Player::isLevelUp, row.levelledUp);
    // The base figures are expected in rows without a level gain too, so the check sets them
    // whether or not a level was won.
    EXPECT_EQ(Player::NowPlayer.baseHP, DinoEquationFormula::DF_Player::BaseHP(row.levelAfter));
    EXPECT_EQ(Player::NowPlayer.baseAttack, DinoEquationFormula::DF_Player::BaseAttack(row.levelAfter));
    EXPECT_EQ(Player::NowPlayer.baseEnergy, DinoEquationFormula::DF_Player::BaseEnergy(row.levelAfter));
  }
}

TEST_F(ProgressionTest, LevelUpFlagIsClearedByTheNextCallWithoutGain) {
  // 50 against 30 gives one level and leaves 20 of the 34 needed next, so the second call gains
  // nothing and clears the flag.
  Player::NowPlayer.nowExp = 50.0;
  Player::NowPlayer.maxExp = 30.0;
  Utility_Player::CheckExpLevelUp();
  ASSERT_TRUE(Utility_Player::isLevelUp);
  Utility_Player::CheckExpLevelUp();
  EXPECT_FALSE(Utility_Player::isLevelUp);
}

TEST_F(ProgressionTest, AbilityFiguresFollowTheStoredLevel) {
  Player::Ability_HP.level = 10;
  Player::Ability_Attack.level = 20;
  Player::Ability_Energy.level = 1;
  Utility_Player::CalculatePlayerAbility("HP");
  Utility_Player::CalculatePlayerAbility("Attack");
  Utility_Player::CalculatePlayerAbility("Energy");
  EXPECT_EQ(Player::Ability_HP.nowAbility, 45.0);
  EXPECT_EQ(Player::Ability_HP.nextAbility, 55.0);
  EXPECT_EQ(Player::Ability_HP.costUpgrade, 211.0);
  EXPECT_EQ(Player::Ability_Attack.nowAbility, 58.0);
  EXPECT_EQ(Player::Ability_Attack.nextAbility, 64.0);
  EXPECT_EQ(Player::Ability_Attack.costUpgrade, 882.0);
  // Level 1 is the starting point of an ability and adds nothing yet; its first bonus comes with
  // level 2.
  EXPECT_EQ(Player::Ability_Energy.nowAbility, 0.0);
  EXPECT_EQ(Player::Ability_Energy.nextAbility, 1.0);
  EXPECT_EQ(Player::Ability_Energy.costUpgrade, 60.0);

  Utility_Player::CalculatePlayerAbility("hp");  // names are exact
  Utility_Player::CalculatePlayerAbility("");
  // Neither call matched an ability, so the figure computed for level 10 still stands.
  EXPECT_EQ(Player::Ability_HP.nowAbility, 45.0);
}

TEST_F(ProgressionTest, UpgradeRaisesTheLevelAndChargesThePriceOfTheOldLevel) {
  Game::nowGold = 1000.0;
  Player::Ability_Attack.level = 2;
  // The price has to be computed before the upgrade, because the upgrade charges what is in
  // costUpgrade: 1000 - 69 = 931.
  Utility_Player::CalculatePlayerAbility("Attack");
  ASSERT_EQ(Player::Ability_Attack.costUpgrade, 69.0);

  Utility_Player::UpgradePlayerAbility("Attack");
  EXPECT_EQ(Player::Ability_Attack.level, 3);
  // The key for Attack begins with StaticStatuc_, while the one for HP begins with StaticStatus_.
  // Saved levels are found by the exact spelling, so changing either would lose them.
  EXPECT_EQ(store.GetInt("StaticStatuc_Player.Ability_Attack"), 3);
  EXPECT_EQ(Game::nowGold, 931.0);
  EXPECT_EQ(Utility_Player::costUpgrade, 69.0);
  // The price is not recomputed by the rule itself; the caller refreshes it.
  EXPECT_EQ(Player::Ability_Attack.costUpgrade, 69.0);
  Utility_Player::CalculatePlayerAbility("Attack");
  EXPECT_EQ(Player::Ability_Attack.costUpgrade, DinoEquationFormula::CalculateUpgradeCost(3));
}

TEST_F(ProgressionTest, UpgradeOfAnUnknownAbilityChangesNothingAndReportsNoCost) {
  Game::nowGold = 500.0;
  // A real upgrade comes first so that the reported cost is above zero; the 0 after the unknown
  // name then shows that the call cleared it. It is also why HP stands at level 2 below.
  Utility_Player::CalculatePlayerAbility("HP");
  Utility_Player::UpgradePlayerAbility("HP");
  ASSERT_GT(Utility_Player::costUpgrade, 0.0);

  const double gold = Game::nowGold;
  Utility_Player::UpgradePlayerAbility("Speed");
  EXPECT_EQ(Utility_Player::costUpgrade, 0.0);
  EXPECT_EQ(Game::nowGold, gold);
  EXPECT_EQ(Player::Ability_HP.level, 2);
  EXPECT_EQ(Player::Ability_Attack.level, 1);
  EXPECT_EQ(Player::Ability_Energy.level, 1);
}

TEST_F(ProgressionTest, ExperiencePercentHasTwoDecimalsAndSetsTheGemPrice) {
  struct Row { double exp, maxExp; float percent; int32_t gems; };
  // The gem price is 100 less the whole part of the unrounded percentage: 10 of 30 gives 33.33 and
  // 100 - 33 = 67. Taking the rounded figure instead would make the last row free, as 100 - 100 =
  // 0.
  const Row rows[] = {
      {0, 30, 0.0f, 100},
      {10, 30, 33.33f, 67},
      {20, 30, 66.67f, 34},
      {1, 8, 12.5f, 88},       // 12.5 exactly: no rounding needed
      {1, 800, 0.12f, 100},    // 0.125 rounds to even: 0.12
      {3, 800, 0.38f, 100},    // 0.375 rounds to even: 0.38
      {29.999, 30, 100.0f, 1}, // 99.9967 shows 100.00 but its floor is 99
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.exp << " / " << row.maxExp);
    Player::NowPlayer.nowExp = row.exp;
    Player::NowPlayer.maxExp = row.maxExp;
    EXPECT_FLOAT_EQ(Utility_Player::CalculateExpPercent(), row.percent);
    EXPECT_EQ(Utility_Player::CalculateGemRequired(), row.gems);
  }
}

TEST_F(ProgressionTest, GemPriceStaysDefinedBeforeMaxExpIsKnown) {
  // With no limit set the division yields no usable number. 0 / 0 still costs the full 100 gems,
  // while 5 / 0 is infinite and gives a price below zero, so a caller cannot take the price to be
  // positive.
  Player::NowPlayer.maxExp = 0.0;
  Player::NowPlayer.nowExp = 0.0;  // 0 / 0
  EXPECT_TRUE(std::isnan(Utility_Player::CalculateExpPercent()));
  EXPECT_EQ(Utility_Player::CalculateGemRequired(), 100);
  Player::NowPlayer.nowExp = 5.0;  // 5 / 0
  EXPECT_TRUE(std::isinf(Utility_Player::CalculateExpPercent()));
  EXPECT_LT(Utility_Player::CalculateGemRequired(), 0);
}

TEST_F(ProgressionTest, BoughtLevelDropsTheCollectedExperience) {
  Player::NowPlayer.nowLevel = 4;
  // 40 collected points are given up rather than carried over, unlike the surplus of an earned
  // level.
  Player::NowPlayer.nowExp = 40.0;
  Player::NowPlayer.maxExp = DinoEquationFormula::DF_Player::MaxExp(4);
  Utility_Player::LevelUpBuyGem();
  EXPECT_EQ(Player::NowPlayer.nowLevel, 5);
  EXPECT_EQ(Player::NowPlayer.nowExp, 0.0);
  EXPECT_EQ(Player::NowPlayer.maxExp, 52.0);
  EXPECT_EQ(Player::NowPlayer.baseHP, 120.0);
  EXPECT_EQ(Player::NowPlayer.baseAttack, 32.0);
  EXPECT_EQ(Player::NowPlayer.baseEnergy, 24.0);
  // The fallback of -1 tells a stored 0 apart from a key that was never written.
  EXPECT_EQ(store.GetFloat("Gem", -1.0f), 0.0f);
}

// A level the rules never write (an edited store) reads as level 1, so nothing derived from it overflows, and
// the stored value stays until a rule writes the level.
TEST_F(ProgressionTest, LevelsAtTheLargestIntegerReadAsLevelOne) {
  // Writing to the store directly goes round the rules; the field then reads its level from there
  // and falls back to 1.
  store.SetInt("NowPlayer.nowLevel", std::numeric_limits<int32_t>::max());
  EXPECT_EQ(Player::NowPlayer.nowLevel, 1);
  Player::NowPlayer.maxExp = 1.0;
  Utility_Player::LevelUpBuyGem();
  // The purchase counts up from the level as read, 1, and so replaces the huge stored value with
  // 2.
  EXPECT_EQ(Player::NowPlayer.nowLevel, 2);
  store.SetInt("StaticStatus_Player.Ability_HP", std::numeric_limits<int32_t>::max());
  Utility_Player::CalculatePlayerAbility("HP");
  EXPECT_EQ(Player::Ability_HP.costUpgrade, DinoEquationFormula::DF_PlayerAbility_HP::CostUpgrade(1));
  // Computing the figures only reads the level, so the stored value is left as it was.
  EXPECT_EQ(store.GetInt("StaticStatus_Player.Ability_HP"), std::numeric_limits<int32_t>::max());
}

using ResultAbilityTest = StateTest;

TEST_F(ResultAbilityTest, FinalFiguresMatchTheWorkedTable) {
  struct Row {
    int32_t level, character, abilityLevel;
    double hp, attack, energy;
    double hpNow, hpNext, attackNow, attackNext, energyNow, energyNext;
  };
  // Character 1 has twice the figures of character 0, doubled before rounding: 188.5 becomes 188
  // for the first but 377 for the second, not 376. The current ability bonus is part of the
  // result: at level 10, ability level 5 adds 26 to 188 and gives 214.
  const Row rows[] = {
      {1, 0, 1, 100, 20, 20, 0, 5, 0, 2, 0, 1},
      {1, 1, 1, 200, 40, 40, 0, 10, 0, 4, 0, 2},
      {10, 0, 1, 188, 52, 32, 0, 6, 0, 2, 0, 1},  // 1.3 x 145 = 188.5 in floats: to even, 188
      {10, 1, 1, 377, 103, 64, 0, 13, 0, 4, 0, 2},
      {10, 0, 5, 214, 61, 36, 26, 32, 9, 11, 4, 6},
      {20, 0, 20, 544, 162, 70, 232, 256, 70, 77, 23, 24},
      {20, 1, 20, 1088, 324, 140, 464, 512, 139, 154, 46, 48},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "level " << row.level << " character " << row.character << " abilities "
                                    << row.abilityLevel);
    // This resets plain fields but does not empty the store, so each row has to set level,
    // character and ability levels itself or it would inherit those of the row before.
    StaticStatus_ResetPlainFields();
    Player::NowPlayer.nowLevel = row.level;
    Player::NowPlayer.nowCharacterIndex = row.character;
    Player::Ability_HP.level = row.abilityLevel;
    Player::Ability_Attack.level = row.abilityLevel;
    Player::Ability_Energy.level = row.abilityLevel;
    RecomputeAsHomeStartDoes();
    EXPECT_EQ(Result::resultHP, row.hp);
    EXPECT_EQ(Result::resultAttack, row.attack);
    EXPECT_EQ(Result::resultEnergy, row.energy);
    EXPECT_EQ(Result::AbilityHP_nowAbility, row.hpNow);
    EXPECT_EQ(Result::AbilityHP_nextAbility, row.hpNext);
    EXPECT_EQ(Result::AbilityAttack_nowAbility, row.attackNow);
    EXPECT_EQ(Result::AbilityAttack_nextAbility, row.attackNext);
    EXPECT_EQ(Result::AbilityEnergy_nowAbility, row.energyNow);
    EXPECT_EQ(Result::AbilityEnergy_nextAbility, row.energyNext);
    EXPECT_EQ(Player::NowPlayer.name, row.character == 0 ? "异特龙" : "至尊山龙");
  }
}

// A stored character index other than 0 and 1 was never written by the game: it reads as the first character.
TEST_F(ResultAbilityTest, CharacterIndexOutOfRangeReadsAsTheFirstCharacter) {
  store.SetInt("NowPlayer.NowCharacterIndex", 5);
  RecomputeAsHomeStartDoes();
  EXPECT_EQ(Result::resultHP, 100.0);
  EXPECT_EQ(Result::resultAttack, 20.0);
  EXPECT_EQ(Player::NowPlayer.name, "异特龙");
  // Falling back to the first character does not correct the store; the 5 stays.
  EXPECT_EQ(store.GetInt("NowPlayer.NowCharacterIndex"), 5);
}

using SelectionTest = StateTest;

TEST_F(SelectionTest, CursorWrapsAroundBothWays) {
  Player::Character_2.isUnlock = true;
  Player::SelectCharacter.nowCharacterIndex = 1;
  // With two characters a step either way lands on the other one: Next goes from 1 round to 0, and
  // Back goes from 0 round to 1.
  Utility_SelectCharacter::NextSelection();
  EXPECT_EQ(Player::SelectCharacter.nowCharacterIndex, 0);
  EXPECT_TRUE(Player::SelectCharacter.isUnlock);
  Utility_SelectCharacter::BackSelection();
  EXPECT_EQ(Player::SelectCharacter.nowCharacterIndex, 1);
  EXPECT_TRUE(Player::SelectCharacter.isUnlock);
  Utility_SelectCharacter::NextSelection();
  EXPECT_EQ(Player::SelectCharacter.nowCharacterIndex, 0);
}

TEST_F(SelectionTest, ShownCharacterCarriesItsUnlockStateFromTheStore) {
  Utility_SelectCharacter::CheckSelectionCharacter();
  EXPECT_EQ(Player::SelectCharacter.nowCharacterIndex, 0);
  EXPECT_TRUE(Player::SelectCharacter.isUnlock);
  Utility_SelectCharacter::NextSelection();
  EXPECT_EQ(Player::SelectCharacter.nowCharacterIndex, 1);
  EXPECT_FALSE(Player::SelectCharacter.isUnlock);
  // The cursor holds its own copy of the unlock state, so a change in the store shows once
  // LoadDataSelection has run.
  store.SetInt("StaticStatus_Player.Character_2", 1);
  Utility_SelectCharacter::LoadDataSelection();
  EXPECT_TRUE(Player::SelectCharacter.isUnlock);
}

TEST_F(SelectionTest, CursorOutsideTheCharactersLoadsNothing) {
  // The values differ from those a real character would load, so any overwriting would show. They
  // are given in field order, which ties this line to the layout of the struct.
  Player::SelectCharacter = {4, 2, true, 7.0};
  Utility_SelectCharacter::LoadDataSelection();
  EXPECT_EQ(Player::SelectCharacter.nowCharacterIndex, 4);
  EXPECT_TRUE(Player::SelectCharacter.isUnlock);
  EXPECT_EQ(Player::SelectCharacter.priceGold, 7.0);
}

TEST_F(SelectionTest, OnlyAnUnlockedCharacterIsCommitted) {
  // Both ways of committing a choice must keep the same rule, so the whole sequence runs once for
  // each.
  for (void (*commit)() : {&Utility_SelectCharacter::CheckMainMenuCharacter, &Utility_SelectCharacter::SelectCharacterToMission}) {
    StaticStatus_ResetPlainFields();
    // The first pass leaves the second character unlocked and chosen in the store; without
    // emptying it the second pass would not start from a locked one.
    store.DeleteAll();
    RecomputeAsHomeStartDoes();
    Utility_SelectCharacter::CheckSelectionCharacter();
    Utility_SelectCharacter::NextSelection();  // the locked second character
    commit();
    EXPECT_EQ(Player::NowPlayer.nowCharacterIndex, 0);
    EXPECT_EQ(Result::resultHP, 100.0);

    Player::Character_2.isUnlock = true;
    // Loads the new unlock state into the cursor, which still carries the locked one from the step
    // before.
    Utility_SelectCharacter::LoadDataSelection();
    commit();
    EXPECT_EQ(Player::NowPlayer.nowCharacterIndex, 1);
    EXPECT_EQ(store.GetInt("NowPlayer.NowCharacterIndex"), 1);
    // 200 instead of 100 without a recompute here: committing a character brings the final results
    // up to date by itself.
    EXPECT_EQ(Result::resultHP, 200.0);
    EXPECT_EQ(Player::NowPlayer.name, "至尊山龙");
  }
}

using GameTestingTest = StateTest;

TEST_F(GameTestingTest, TestProfileIsInstalledOnlyInTestModeAndOnlyOnce) {
  Game::nowGold = 50.0;
  // With test mode off the call must leave gold, level and the loaded flag untouched.
  Utility_GameTesting::LoadDataForTesting();
  EXPECT_EQ(Game::nowGold, 50.0);
  EXPECT_EQ(Player::NowPlayer.nowLevel, 1);
  EXPECT_FALSE(Utility_GameTesting::isLoadDataTesting);

  Utility_GameTesting::isTestMode = true;
  // Character 1 and HP level 7 differ from the profile, so the checks below prove that it
  // overwrites existing progress.
  Player::NowPlayer.nowCharacterIndex = 1;
  Player::Ability_HP.level = 7;
  Utility_GameTesting::LoadDataForTesting();
  EXPECT_TRUE(Utility_GameTesting::isLoadDataTesting);
  EXPECT_EQ(Game::nowGold, 0.0);
  EXPECT_EQ(store.GetFloat("Gem", -1.0f), 0.0f);
  EXPECT_EQ(Player::NowPlayer.nowCharacterIndex, 0);
  EXPECT_EQ(Player::NowPlayer.nowLevel, 10);
  EXPECT_EQ(Player::NowPlayer.nowExp, 0.0);
  EXPECT_EQ(Player::NowPlayer.maxExp, 105.0);
  EXPECT_EQ(Player::Ability_HP.level, 1);
  EXPECT_EQ(Player::Ability_HP.nextAbility, 5.0);
  // The same 188 as in the worked table for level 10, character 0 and ability level 1, so the
  // profile also recomputes the results.
  EXPECT_EQ(Result::resultHP, 188.0);
  // Missions are numbered from 1 up to and including kMissionCount.
  for (int n = 1; n <= StaticStatus_Mission::kMissionCount; ++n) EXPECT_TRUE(StaticStatus_Mission::FindMission(n)->isCleared) << n;

  // Gold changed after the profile was installed must survive, since a second install would set it
  // back to 0.
  Game::nowGold = 77.0;
  Utility_GameTesting::LoadDataForTesting();
  EXPECT_EQ(Game::nowGold, 77.0);
}

} // namespace
