/*
 * Sells gold for gems and unlocks the second character through a rewarded video. The price query
 * and the purchase look the identifier up in the same table, so the price quoted is the price
 * charged. Gem prices are fixed, while the gold granted follows the player's level.
 */
#include "state/Utility_BuyItem.h"

#include "channel/Constant.h"
#include "platform/core/Engine.h"
#include "platform/store/StoreTransaction.h"
#include "state/DinoEquationFormula.h"
#include "state/StaticStatus_Game.h"
#include "state/StaticStatus_Player.h"

namespace {

struct GoldPack {
  std::string_view id;
  int32_t gemPrice;
  int32_t killsOfGold;  // the pack is worth this many opponents of the player's level
};

constexpr GoldPack kGoldPacks[] = {
    {"moreGold_pack1", 40, 20},
    {"moreGold_pack2", 70, 50},
    {"moreGold_pack3", 100, 80},
};

const GoldPack* FindPack(std::string_view id) {
  for (const GoldPack& pack : kGoldPacks)
    if (pack.id == id) return &pack;
  return nullptr;
}

} // namespace

int32_t Utility_BuyItem::CheckPriceGold(std::string_view pack) {
  const GoldPack* found = FindPack(pack);
  return found ? found->gemPrice : 0;
}

void Utility_BuyItem::BuyGoldPack(std::string_view pack) {
  fw::StoreTransaction purchase;
  StaticStatus_Game::nowGem = StaticStatus_Game::nowGem - CheckPriceGold(pack);
  const GoldPack* found = FindPack(pack);
  if (!found) return;
  // The amount is stored first because the next statement reads it back to credit the gold;
  // "moreGold_pack2" at level 5 grants 50 times Gold(5).
  StaticStatus_Game::valueGoldReward =
      DinoEquationFormula::DF_Enemy::Gold(StaticStatus_Player::NowPlayer.nowLevel) * found->killsOfGold;
  StaticStatus_Game::nowGold = StaticStatus_Game::nowGold + StaticStatus_Game::valueGoldReward;
}

void Utility_BuyItem::BuyGemPack(std::string_view pack) {
  if (pack != "ultimateCharacter") return;
  // One shared, stateless callback: it holds nothing that could go stale while the video plays.
  static const std::function<void()> unlockCharacter = [] {
    // The unlock comes before the engine check, so it takes effect even when there is no engine or
    // panel left to update.
    StaticStatus_Player::Character_2.isUnlock = true;
    if (!fw::Engine::HasCurrent()) return;
    if (fw::GameObject* panel = fw::Engine::Current().Find("解锁恐龙界面")) panel->SetActive(false);
  };
  Constant::openVideo(unlockCharacter);
}
