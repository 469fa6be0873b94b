/*
 * Follows a mission from the catalogue of twelve records to its cleared flag in the store.
 * LoadMission copies a record into NowMission, SetClearMission stores the flag of the mission
 * number found there, and CalculateUnlockMission works out the open mission from the stored flags.
 * NowMission is plain state and keeps its values when the store is emptied, so tests that loop
 * over cases must recompute it each time.
 */
#include "StateFixture.h"

#include "state/StaticStatus_Mission.h"
#include "state/Utility_Mission.h"

#include <string>
#include <vector>

namespace {

using Mission = StaticStatus_Mission;
using Names = std::vector<std::string>;
using MissionTest = StateTest;

// Adds flags without removing earlier ones. The result of FindMission is used unchecked, so the
// numbers must lie in 1 to 12.
void SetCleared(std::initializer_list<int> missions) {
  for (int n : missions) Mission::FindMission(n)->isCleared = true;
}

TEST_F(MissionTest, CatalogueHoldsTheTwelveMissions) {
  struct Row { int levelMin, levelMax; Names enemies; const char* boss; int maxEnemies; };
  // Missions 3, 6, 9 and 12 are boss fights: one level instead of a range, and 0 ordinary enemies
  // although the enemy list holds a name. The count, not the list, tells them apart.
  const Row rows[] = {
      {1, 10, {"COMPSOGNATHUS", "COMPSOGNATHUS", "OVIRAPTOR", "TRICERATOPS"}, "COMPSOGNATHUS_Boss", 10},
      {11, 20, {"DILOPHOSAURUS", "DILOPHOSAURUS", "RAPTOR", "PERASAUROLOPHUS"}, "DILOPHOSAURUS_Boss", 10},
      {20, 20, {"DIMETRODON"}, "CARNOTAURUS_Boss", 0},
      {21, 30, {"DIMETRODON", "DIMETRODON", "BRACHIOSAURUS", "OVIRAPTOR"}, "DIMETRODON_Boss", 10},
      {31, 40, {"ANKYLOSAURUS", "ANKYLOSAURUS", "TRICERATOPS", "TRICERATOPS"}, "ANKYLOSAURUS_Boss", 10},
      {40, 40, {"DIMETRODON"}, "CARNOTAURUS_Boss", 0},
      {41, 50, {"STEGOSAURUS", "STEGOSAURUS", "PERASAUROLOPHUS", "BRACHIOSAURUS"}, "STEGOSAURUS_Boss", 10},
      {51, 60, {"TRICERATOPS", "TRICERATOPS", "ANKYLOSAURUS", "RAPTOR"}, "TRICERATOPS_Boss", 10},
      {60, 60, {"DIMETRODON"}, "CARNOTAURUS_Boss", 0},
      {61, 70, {"T-REX", "T-REX", "STEGOSAURUS", "BRACHIOSAURUS"}, "T-REX_Boss", 10},
      {71, 80, {"SPINOSAURUS", "SPINOSAURUS", "T-REX", "ANKYLOSAURUS"}, "SPINOSAURUS_Boss", 10},
      {80, 80, {"DIMETRODON"}, "CARNOTAURUS_Boss", 0},
  };
  for (int n = 1; n <= Mission::kMissionCount; ++n) {
    SCOPED_TRACE(n);
    const Row& row = rows[n - 1];
    const Mission::MissionRecord* m = Mission::FindMission(n);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->missionNumber, n);
    EXPECT_EQ(m->minLevelEnemy, row.levelMin);
    EXPECT_EQ(m->maxLevelEnemy, row.levelMax);
    // Dereferenced to compare the names themselves; comparing the pointers would only tell whether
    // both sides use the same list.
    EXPECT_EQ(*m->enemyName, row.enemies);
    EXPECT_EQ(*m->bossName, Names{row.boss});
    EXPECT_EQ(m->maxEnemyNumber, row.maxEnemies);
    EXPECT_EQ(m->maxBossNumber, 1);
    EXPECT_EQ(m->sceneName, "Fenwold_Play_1");
    // The number stands before the dot and is not padded, so mission 1 uses
    // StaticStatus_Mission1.isCleared.
    EXPECT_EQ(std::string(m->isCleared.key()), "StaticStatus_Mission" + std::to_string(n) + ".isCleared");
  }
  EXPECT_EQ(Mission::FindMission(0), nullptr);
  EXPECT_EQ(Mission::FindMission(13), nullptr);
}

// Before any load the level range equals that of mission 1 but the enemies differ, so these values
// are no substitute for loading it. nowUnlockMission stays 0, which is no mission, until it is
// calculated.
TEST_F(MissionTest, NowMissionStartsWithItsInitialValues) {
  const auto& now = Mission::NowMission;
  EXPECT_EQ(now.nowUnlockMission, 0);
  EXPECT_EQ(now.missionNumber, 1);
  EXPECT_EQ(now.minLevel, 1);
  EXPECT_EQ(now.maxLevel, 10);
  EXPECT_EQ(*now.enemyName, (Names{"TRICERATOPS", "TRICERATOPS", "TRICERATOPS"}));
  EXPECT_EQ(*now.bossName, Names{"CARNOTAURUS_Boss"});
  EXPECT_EQ(now.maxEnemyNumber, 10);
  EXPECT_EQ(now.maxBossNumber, 1);
  EXPECT_EQ(now.timeToSpawnEnemy, 5);
  EXPECT_EQ(now.timeToSpawnBoss, 5);
  EXPECT_EQ(now.sceneName, "");
  EXPECT_FALSE(now.isCleared);
  EXPECT_FALSE(now.isGameEnd);
  EXPECT_FALSE(now.isWaitStageClear);
}

// Gaps do not matter: the highest flag among missions 1 to 11 decides, plus one, and no flag gives
// 1. The result therefore stays within 1 to 12.
TEST_F(MissionTest, UnlockedMissionIsOneAfterTheHighestClearedOfTheFirstEleven) {
  struct Row { std::vector<int> cleared; int unlocked; };
  const Row rows[] = {
      {{}, 1},
      {{1, 2}, 3},
      {{5}, 6},          // an edited store: missions 1 ... 6 all open
      {{11}, 12},
      {{11, 12}, 12},
      {{12}, 1},         // mission 12's flag is not consulted
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 12},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::PrintToString(row.cleared));
    // The flags of the previous row have to go, as a higher one would decide the result. The row
    // with just mission 12 follows a result of 12 and expects 1, so the calculation must also be
    // able to lower the value.
    store.DeleteAll();
    for (int n : row.cleared) SetCleared({n});
    Utility_Mission::CalculateUnlockMission();
    EXPECT_EQ(Mission::NowMission.nowUnlockMission, row.unlocked);
  }
}

TEST_F(MissionTest, OnlyExactlyOneCountsAsCleared) {
  store.SetInt("StaticStatus_Mission4.isCleared", 2);
  Utility_Mission::CalculateUnlockMission();
  // Had the stored 2 counted as cleared, mission 5 would be open.
  EXPECT_EQ(Mission::NowMission.nowUnlockMission, 1);
}

TEST_F(MissionTest, LoadingCopiesTheMissionAndSharesItsNameLists) {
  auto& now = Mission::NowMission;
  now.nowEnemyNumber = 3;
  now.isGameEnd = true;
  now.nowUnlockMission = 4;
  Utility_Mission::LoadMission(3);
  EXPECT_EQ(now.missionNumber, 3);
  EXPECT_EQ(now.minLevel, 20);
  EXPECT_EQ(now.maxLevel, 20);
  EXPECT_EQ(now.maxEnemyNumber, 0);  // boss only
  EXPECT_EQ(now.maxBossNumber, 1);
  EXPECT_EQ(now.sceneName, "Fenwold_Play_1");
  EXPECT_FALSE(now.isCleared);
  // Equal pointers mean that NowMission refers to the record's own list and holds no copy of the
  // names.
  EXPECT_EQ(now.enemyName, Mission::Mission_3.enemyName);
  EXPECT_EQ(now.bossName, Mission::Mission_3.bossName);
  // Counters, end flags, the open mission and spawn delays belong to others.
  EXPECT_EQ(now.nowEnemyNumber, 3);
  EXPECT_TRUE(now.isGameEnd);
  EXPECT_EQ(now.nowUnlockMission, 4);
  EXPECT_EQ(now.timeToSpawnEnemy, 5);
}

// The flag is read from the store at load time, and the second load has to overwrite the true left
// by the first.
TEST_F(MissionTest, ReplayingAClearedMissionLoadsItAsCleared) {
  SetCleared({2});
  Utility_Mission::LoadMission(2);
  EXPECT_TRUE(Mission::NowMission.isCleared);
  Utility_Mission::LoadMission(1);
  EXPECT_FALSE(Mission::NowMission.isCleared);
}

TEST_F(MissionTest, NumbersOutsideTheCatalogueLoadNothing) {
  // Gives NowMission a number other than its initial 1, so that a reset to the start values would
  // not pass for an ignored load.
  Utility_Mission::LoadMission(7);
  for (int bad : {0, 13, -1, 1000}) {
    Utility_Mission::LoadMission(bad);
    EXPECT_EQ(Mission::NowMission.missionNumber, 7) << bad;
    EXPECT_EQ(Mission::NowMission.enemyName, Mission::Mission_7.enemyName) << bad;
  }
}

TEST_F(MissionTest, ClearingStoresTheFlagOfTheCurrentMissionOnly) {
  Utility_Mission::LoadMission(12);
  Utility_Mission::SetClearMission();
  EXPECT_EQ(store.GetInt("StaticStatus_Mission12.isCleared"), 1);
  // One key in total also shows that loading the mission wrote nothing.
  EXPECT_EQ(store.List().size(), 1u);
  EXPECT_FALSE(Mission::NowMission.isCleared) << "keeps telling whether it was cleared before the battle";

  store.DeleteAll();
  // Set by hand because LoadMission ignores 13. The store was emptied just before, so finding it
  // empty afterwards proves that nothing was written.
  Mission::NowMission.missionNumber = 13;
  Utility_Mission::SetClearMission();
  EXPECT_TRUE(store.List().empty());
}

} // namespace
