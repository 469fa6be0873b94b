/*
 * Checks the gold packs: their gem prices, the gold they grant and what an unknown name does. A
 * purchase reads the player's level from the store, leaves the amount in valueGoldReward, adds it
 * to nowGold and writes the pinned gem key.
 */
#include "StateFixture.h"

#include "state/DinoEquationFormula.h"
#include "state/StaticStatus_Game.h"
#include "state/StaticStatus_Player.h"
#include "state/Utility_BuyItem.h"

namespace {

using Game = StaticStatus_Game;
using ShopTest = StateTest;

TEST_F(ShopTest, GemPricesOfThePacks) {
  EXPECT_EQ(Utility_BuyItem::CheckPriceGold("moreGold_pack1"), 40);
  EXPECT_EQ(Utility_BuyItem::CheckPriceGold("moreGold_pack2"), 70);
  EXPECT_EQ(Utility_BuyItem::CheckPriceGold("moreGold_pack3"), 100);
  EXPECT_EQ(Utility_BuyItem::CheckPriceGold("ultimateCharacter"), 0);
  EXPECT_EQ(Utility_BuyItem::CheckPriceGold("cannotBuy"), 0);
  EXPECT_EQ(Utility_BuyItem::CheckPriceGold(""), 0);
}

TEST_F(ShopTest, GoldPacksGrantAFixedNumberOfKillsAtThePlayerLevel) {
  struct Row { int32_t level; const char* pack; double gold; };
  // The packs are worth 20, 50 and 80 kills at the enemy gold of the player's level: 20 x 6 = 120
  // at level 1 and 20 x 18 = 360 at level 10.
  const Row rows[] = {
      {1, "moreGold_pack1", 120}, {1, "moreGold_pack2", 300}, {1, "moreGold_pack3", 480},
      {10, "moreGold_pack1", 360}, {10, "moreGold_pack2", 900}, {10, "moreGold_pack3", 1440},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.pack << " at level " << row.level);
    // Removes the gem key of the previous row, which would otherwise satisfy the HasKey check
    // below.
    store.DeleteAll();
    StaticStatus_Player::NowPlayer.nowLevel = row.level;
    Game::nowGold = 5.0;
    Utility_BuyItem::BuyGoldPack(row.pack);
    EXPECT_EQ(Game::valueGoldReward, row.gold);
    EXPECT_EQ(Game::nowGold, 5.0 + row.gold);
    ASSERT_TRUE(store.HasKey("Gem"));
    EXPECT_EQ(store.GetFloat("Gem", -1.0f), 0.0f);
  }
}

TEST_F(ShopTest, UnknownPackOnlyWritesTheGemKey) {
  Game::nowGold = 5.0;
  for (const char* pack : {"ultimateCharacter", "moreGold_pack4", "cannotBuy"}) {
    SCOPED_TRACE(pack);
    // Written straight to the store to get past the pin, so the 0 read afterwards proves that the
    // purchase wrote the key.
    store.SetFloat("Gem", 3.0f);
    Utility_BuyItem::BuyGoldPack(pack);
    EXPECT_EQ(store.GetFloat("Gem", -1.0f), 0.0f);
    EXPECT_EQ(Game::nowGold, 5.0);
    EXPECT_EQ(Game::valueGoldReward, 9.0);
  }
}

} // namespace
