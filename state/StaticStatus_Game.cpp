#include "state/StaticStatus_Game.h"

fw::StoredDouble StaticStatus_Game::nowGold{"nowGold", 0.0};
PinnedZeroDouble StaticStatus_Game::nowGem{"Gem"};
fw::StoredBool StaticStatus_Game::isMuteBG{"isMuteBG"};
fw::StoredBool StaticStatus_Game::isMuteSFX{"isMuteSFX"};
fw::StoredBool StaticStatus_Game::isLoadData{"isLoadData"};

// The program-start values are written once here and reused by the reset, so the two cannot drift apart.
namespace {
constexpr double kValueGoldRewardAtStart = 9.0;
constexpr double kValueGemRewardAtStart = 0.0;
constexpr int32_t kDieCountAtStart = 0;
} // namespace

double StaticStatus_Game::valueGoldReward = kValueGoldRewardAtStart;
double StaticStatus_Game::valueGemReward = kValueGemRewardAtStart;
int32_t StaticStatus_Game::dieCount = kDieCountAtStart;

void StaticStatus_Game::ResetPlainFields() {
  valueGoldReward = kValueGoldRewardAtStart;
  valueGemReward = kValueGemRewardAtStart;
  dieCount = kDieCountAtStart;
}
