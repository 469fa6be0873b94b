// Free gold for a rewarded video: while the component is shown, a click of its own button asks the channel
// for a video; once it was watched the gold balance grows by player level × 1000, the Home screen's balance
// labels are rewritten (when the scene has a Home controller) and every object in `canvas` is hidden (for
// example the button or panel that offered it).
//
// The Home controller is found by what it offers: the component of the current scene that answers
// "SetShowGoldGem". A scene without one still pays; only the label refresh is skipped.
//
// Named operation: "AddCoin".
#pragma once

#include "platform/core/Component.h"

#include <cstdint>
#include <vector>

class RewardCoin : public fw::Behaviour<RewardCoin> {
public:
  std::vector<fw::ObjectRef> canvas; // hidden once the reward is granted

  // The gold of one reward at a player level (a 32-bit product).
  static int32_t RewardGold(int32_t playerLevel);

  // The click listener is added while shown and removed while hidden.
  void OnEnable() override;
  void OnDisable() override;

  void AddCoin();

  static void DeclareMessages(fw::MessageTableBuilder<RewardCoin>& t) { t.Add("AddCoin", &RewardCoin::AddCoin); }

private:
  int listener_ = 0;
};
