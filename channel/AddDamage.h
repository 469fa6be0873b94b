// The battle's two rewarded-video buttons: the ten-second power boost and the full heal. Each asks the
// channel for a video; only a fully watched one grants the reward, and the button's object then hides itself.
//
//   OnRewardClick   Powerful::Timer += 10 s; this object is hidden.
//   OnReward1Click  every player status of the scene heals fully: its named operation "HealFull" (HP to the
//                   maximum, HP bar redrawn, bleeding stopped). This object is hidden once per status found,
//                   so not at all in a scene without one.
//
// The channel sits below the battle, so the player status is found by what it offers, not by its type.
// Named operations: "OnRewardClick", "OnReward1Click".
#pragma once

#include "platform/core/Component.h"

class AddDamage : public fw::Behaviour<AddDamage> {
public:
  static constexpr float kBoostSeconds = 10.0f;

  void OnRewardClick();
  void OnReward1Click();

  static void DeclareMessages(fw::MessageTableBuilder<AddDamage>& t) {
    t.Add("OnRewardClick", &AddDamage::OnRewardClick);
    t.Add("OnReward1Click", &AddDamage::OnReward1Click);
  }
};
