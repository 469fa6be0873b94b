// Shop economics of the gold packs, bought for gems.
//
// Packs: "moreGold_pack1" (40 gems, 20 kills' gold), "moreGold_pack2" (70 gems, 50 kills),
// "moreGold_pack3" (100 gems, 80 kills), where a kill's gold is DF_Enemy::Gold(player level). Any other
// identifier costs 0 and grants nothing.
#pragma once

#include <cstdint>
#include <string_view>

struct Utility_BuyItem {
  // The gem price of a pack.
  static int32_t CheckPriceGold(std::string_view pack);
  // Takes the gem price (gems are pinned at 0, so "Gem" is written 0.0 in every case) and grants the pack's
  // gold: valueGoldReward <- its amount, nowGold += it. Does not check the gem balance; the shop panel does,
  // and since the balance reads 0 it opens the gem shop instead.
  static void BuyGoldPack(std::string_view pack);
  // For "ultimateCharacter", asks the channel for a rewarded video; once it was watched, the second
  // character is unlocked and the unlock panel ("解锁恐龙界面") is hidden. Any other pack does nothing.
  static void BuyGemPack(std::string_view pack);
};
