/*
 * Checks the game's static state from two sides: through its fields and through the keys of the
 * in-memory store the fixture installs. Store-backed fields read and write their key on access, so
 * a test can set one side and look at the other at once. Plain fields live in memory alone and
 * return to their start values through StaticStatus_ResetPlainFields, which leaves the store as it
 * is. The tests fix the key spellings, the defaults for absent keys and the conversions between
 * field and stored value.
 */
#include "StateFixture.h"

#include "state/StaticStatus_Game.h"
#include "state/StaticStatus_Mission.h"
#include "state/StaticStatus_Player.h"
#include "state/StaticStatus_ResultPlayerAbility.h"
#include "state/StaticWord.h"
#include "state/Utility_GameTesting.h"
#include "state/Utility_Player.h"
#include "state/Utility_SaveLoadGame.h"

namespace {

using Game = StaticStatus_Game;
using Player = StaticStatus_Player;

TEST_F(StateTest, FreshStoreReadsTheDefaultsOfANewInstall) {
  EXPECT_EQ(Player::NowPlayer.nowLevel, 1);
  EXPECT_EQ(Player::NowPlayer.maxLevel, 100);
  EXPECT_EQ(Player::NowPlayer.nowCharacterIndex, 0);
  EXPECT_EQ(Player::NowPlayer.nowExp, 0.0);
  EXPECT_EQ(Player::Ability_HP.level, 1);
  EXPECT_EQ(Player::Ability_Attack.level, 1);
  EXPECT_EQ(Player::Ability_Energy.level, 1);
  EXPECT_FALSE(Player::Character_2.isUnlock);
  EXPECT_EQ(Game::nowGold, 0.0);
  EXPECT_FALSE(Game::isMuteBG);
  EXPECT_FALSE(Game::isMuteSFX);
  EXPECT_FALSE(Game::isLoadData);
  for (int n = 1; n <= StaticStatus_Mission::kMissionCount; ++n) EXPECT_FALSE(StaticStatus_Mission::FindMission(n)->isCleared) << n;
  // Comes last so that the reads above, including all twelve mission flags, have had their chance
  // to write. A read that saved its default would leave a key here.
  EXPECT_TRUE(store.List().empty()) << "reading defaults must not create keys";
}

TEST_F(StateTest, StoreBackedFieldsUseTheirExactKeys) {
  Game::nowGold = 12.0;
  Game::isMuteBG = true;
  Game::isMuteSFX = true;
  Game::isLoadData = true;
  Player::NowPlayer.nowCharacterIndex = 1;
  Player::NowPlayer.nowLevel = 7;
  Player::NowPlayer.nowExp = 3.5;
  Player::Character_2.isUnlock = true;
  Player::Ability_HP.level = 2;
  Player::Ability_Attack.level = 3;
  Player::Ability_Energy.level = 4;
  StaticStatus_Mission::Mission_12.isCleared = true;

  EXPECT_EQ(store.GetFloat("nowGold"), 12.0f);
  EXPECT_EQ(store.GetInt("isMuteBG"), 1);
  EXPECT_EQ(store.GetInt("isMuteSFX"), 1);
  EXPECT_EQ(store.GetInt("isLoadData"), 1);
  EXPECT_EQ(store.GetInt("NowPlayer.NowCharacterIndex"), 1);
  EXPECT_EQ(store.GetInt("NowPlayer.nowLevel"), 7);
  EXPECT_EQ(store.GetFloat("NowPlayer.nowExp"), 3.5f);
  EXPECT_EQ(store.GetInt("StaticStatus_Player.Character_2"), 1);
  EXPECT_EQ(store.GetInt("StaticStatus_Player.Ability_HP"), 2);
  // The key is spelled differently from its two neighbours, and this spelling is part of the save
  // format. The check at the end of the test makes sure that the write does not also create the
  // regular spelling.
  EXPECT_EQ(store.GetInt("StaticStatuc_Player.Ability_Attack"), 3);
  EXPECT_EQ(store.GetInt("StaticStatus_Player.Ability_Energy"), 4);
  EXPECT_EQ(store.GetInt("StaticStatus_Mission12.isCleared"), 1);
  EXPECT_FALSE(store.HasKey("StaticStatus_Player.Ability_Attack"));
}

TEST_F(StateTest, AttackLevelUnderTheCorrectlySpelledKeyIsNotRead) {
  store.SetInt("StaticStatus_Player.Ability_Attack", 9);
  EXPECT_EQ(Player::Ability_Attack.level, 1);
  store.SetInt("StaticStatuc_Player.Ability_Attack", 9);
  EXPECT_EQ(Player::Ability_Attack.level, 9);
}

TEST_F(StateTest, GemsArePinnedAtZeroButStillWriteTheirKey) {
  Game::nowGem = 5.0;
  EXPECT_EQ(Game::nowGem, 0.0);
  ASSERT_TRUE(store.HasKey("Gem"));
  // The fallback of -1 tells a stored 0 from an absent key, which a fallback of 0 would hide.
  EXPECT_EQ(store.GetFloat("Gem", -1.0f), 0.0f);

  store.SetFloat("Gem", 500.0f);  // an edited store does not lift the pin
  EXPECT_EQ(Game::nowGem, 0.0);
  // The addition reads the pinned 0, not the stored 500, and the assignment then writes 0 over the
  // 500.
  Game::nowGem += 40.0;
  EXPECT_EQ(store.GetFloat("Gem", -1.0f), 0.0f);
}

// Reading compares with 1 instead of testing for nonzero, so 2, -1 and 7 all count as false. Code
// that writes these keys directly has to store exactly 1 for true.
TEST_F(StateTest, StoredBooleansAreTrueOnlyForExactlyOneAndWriteOneOrZero) {
  store.SetInt("isMuteBG", 2);
  EXPECT_FALSE(Game::isMuteBG);
  store.SetInt("isMuteBG", -1);
  EXPECT_FALSE(Game::isMuteBG);
  store.SetInt("StaticStatus_Player.Character_2", 7);
  EXPECT_FALSE(Player::Character_2.isUnlock);

  Game::isMuteBG = true;
  EXPECT_EQ(store.GetInt("isMuteBG"), 1);
  Game::isMuteBG = false;
  // False is stored as an explicit 0. Deleting the key instead would return the fallback of -1.
  EXPECT_EQ(store.GetInt("isMuteBG", -1), 0);
}

TEST_F(StateTest, GoldAndExperienceKeepOnly32BitFloatPrecision) {
  // 16777217 is 2^24 + 1, the first whole number a 32-bit float cannot hold, and it rounds to
  // 2^24. From that amount on, adding a single gold coin changes nothing.
  Game::nowGold = 16777217.0;
  EXPECT_EQ(Game::nowGold, 16777216.0);
  Player::NowPlayer.nowExp = 0.1;
  EXPECT_EQ(Player::NowPlayer.nowExp, static_cast<double>(0.1f));
}

TEST_F(StateTest, PlainFieldsStartAtTheirInitialValues) {
  EXPECT_EQ(Game::valueGoldReward, 9.0);
  EXPECT_EQ(Game::valueGemReward, 0.0);
  EXPECT_EQ(Game::dieCount, 0);

  const auto& now = Player::NowPlayer;
  EXPECT_EQ(now.maxExp, 0.0);
  EXPECT_EQ(now.baseHP, 0.0);
  EXPECT_EQ(now.baseAttack, 0.0);
  EXPECT_EQ(now.baseEnergy, 0.0);
  EXPECT_EQ(now.canUseSkillLevel, 17);
  EXPECT_FALSE(now.isUsingSkill);
  EXPECT_FALSE(now.isRunning);
  EXPECT_FALSE(now.isRecoveryHP);
  EXPECT_EQ(now.name, "");

  EXPECT_EQ(Player::SelectCharacter.nowCharacterIndex, 0);
  EXPECT_EQ(Player::SelectCharacter.maxCharacterIndex, 2);
  EXPECT_FALSE(Player::SelectCharacter.isUnlock);
  EXPECT_EQ(Player::SelectCharacter.priceGold, 0.0);

  EXPECT_EQ(Player::Character_1.characterIndex, 0);
  EXPECT_TRUE(Player::Character_1.isUnlock);
  EXPECT_EQ(Player::Character_1.priceGold, 0.0);
  EXPECT_EQ(Player::Character_1.name, "异特龙");
  EXPECT_EQ(Player::Character_2.characterIndex, 1);
  EXPECT_EQ(Player::Character_2.priceGold, 0.0);
  EXPECT_EQ(Player::Character_2.name, "至尊山龙");

  // The abilities share their start values. Their level is left out because it comes from the
  // store, not from the plain fields.
  for (const auto* ability : {&Player::Ability_HP, &Player::Ability_Attack, &Player::Ability_Energy}) {
    EXPECT_EQ(ability->maxLevel, 100);
    EXPECT_EQ(ability->stepLevel, 1000);
    EXPECT_EQ(ability->nowAbility, 0.0);
    EXPECT_EQ(ability->nextAbility, 0.0);
    EXPECT_EQ(ability->costUpgrade, 0.0);
  }

  EXPECT_EQ(StaticStatus_ResultPlayerAbility::resultHP, 0.0);
  EXPECT_EQ(StaticStatus_ResultPlayerAbility::AbilityEnergy_nextAbility, 0.0);
  EXPECT_EQ(Utility_Player::costUpgrade, 0.0);
  EXPECT_FALSE(Utility_Player::isLevelUp);
  EXPECT_FALSE(Utility_GameTesting::isTestMode);
  EXPECT_FALSE(Utility_GameTesting::isLoadDataTesting);

  EXPECT_EQ(StaticWord::mainMenu[0], "Mutaria_Home");
  EXPECT_EQ(StaticWord::mainMenu[1], "Mutaria_Food");
  // rfind with position 0 can match at the start alone, so this is a prefix test that leaves the
  // rest of the address open.
  EXPECT_EQ(StaticWord::androidMarket.rfind("https://", 0), 0u);
}

TEST_F(StateTest, ResetRestoresPlainFieldsWithoutTouchingTheStore) {
  Player::NowPlayer.nowLevel = 42;
  Player::Character_2.isUnlock = true;
  Player::Ability_Attack.level = 8;
  StaticStatus_Mission::Mission_3.isCleared = true;
  // Taken after the four store-backed writes and before any plain field changes, so a difference
  // found later can come only from the plain assignments or the reset.
  const auto before = store.List();

  Game::valueGoldReward = 1.0;
  Game::dieCount = 4;
  Player::NowPlayer.maxExp = 5.0;
  Player::NowPlayer.name = "x";
  Player::NowPlayer.isRunning = true;
  Player::SelectCharacter = {1, 3, true, 2.0};
  Player::Character_1.name = "y";
  Player::Character_2.name = "z";
  Player::Ability_Attack.costUpgrade = 99.0;
  StaticStatus_ResultPlayerAbility::resultAttack = 3.0;
  StaticStatus_Mission::NowMission.isGameEnd = true;
  StaticStatus_Mission::NowMission.nowEnemyNumber = 6;
  StaticStatus_Mission::Mission_3.maxEnemyNumber = 50;
  Utility_Player::isLevelUp = true;
  Utility_GameTesting::isLoadDataTesting = true;

  StaticStatus_ResetPlainFields();

  EXPECT_EQ(Game::valueGoldReward, 9.0);
  EXPECT_EQ(Game::dieCount, 0);
  EXPECT_EQ(Player::NowPlayer.maxExp, 0.0);
  EXPECT_EQ(Player::NowPlayer.name, "");
  EXPECT_FALSE(Player::NowPlayer.isRunning);
  EXPECT_EQ(Player::SelectCharacter.maxCharacterIndex, 2);
  EXPECT_FALSE(Player::SelectCharacter.isUnlock);
  EXPECT_EQ(Player::Character_1.name, "异特龙");
  EXPECT_EQ(Player::Character_2.name, "至尊山龙");
  EXPECT_EQ(Player::Ability_Attack.costUpgrade, 0.0);
  EXPECT_EQ(StaticStatus_ResultPlayerAbility::resultAttack, 0.0);
  EXPECT_FALSE(StaticStatus_Mission::NowMission.isGameEnd);
  EXPECT_EQ(StaticStatus_Mission::NowMission.nowEnemyNumber, 0);
  // 0 is this mission's own start value, since it has a boss and no ordinary enemies. Most other
  // missions start with 10, so the reset has to restore each record separately.
  EXPECT_EQ(StaticStatus_Mission::Mission_3.maxEnemyNumber, 0);
  EXPECT_FALSE(Utility_Player::isLevelUp);
  EXPECT_FALSE(Utility_GameTesting::isLoadDataTesting);

  // Stored progress is untouched: same keys, same values.
  const auto after = store.List();
  // Must stop the test on a mismatch, because the loop below indexes both lists by the same
  // position. Comparing intValue is enough, as all four saved entries are integers.
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < after.size(); ++i) {
    EXPECT_EQ(after[i].key, before[i].key);
    EXPECT_EQ(after[i].intValue, before[i].intValue);
  }
  EXPECT_EQ(Player::NowPlayer.nowLevel, 42);
  EXPECT_TRUE(Player::Character_2.isUnlock);
  EXPECT_EQ(Player::Ability_Attack.level, 8);
  EXPECT_TRUE(StaticStatus_Mission::Mission_3.isCleared);
}

// Store-backed fields reach the store on assignment, so progress does not depend on these calls.
// One store-backed and one plain field are set to show that neither kind is altered, and that
// loading does not put plain fields back to their start values.
TEST_F(StateTest, SaveAndLoadHooksChangeNothing) {
  Game::nowGold = 300.0;
  Player::NowPlayer.maxExp = 34.0;
  const auto before = store.List();
  Utility_SaveLoadGame::SaveData();
  Utility_SaveLoadGame::LoadData();
  EXPECT_EQ(store.List().size(), before.size());
  EXPECT_EQ(Game::nowGold, 300.0);
  EXPECT_EQ(Player::NowPlayer.maxExp, 34.0);
}

} // namespace
