// The level panel of the upgrade screen: the player's level, the experience bar with its percentage, and the
// level-up button, which grants one level after a watched rewarded video; at the last level a medal replaces
// the button.
//
// The panel refreshes itself each time it is shown and whenever the named message "SetLabel" reaches its
// object (`exp_group` of the Home button controller, sent by the level-up operations).
//
// Named operations: "SetLabel", "SetFillExpBar" (number, percent), "Upgrade_Button".
#pragma once

#include "platform/core/Component.h"

#include <cstdint>

class DinoHome_GameController;
class DinoHome_ExpButtonController_Effect;
namespace fw {
class Text;
}

class DinoHome_ExpButtonController_Label : public fw::Behaviour<DinoHome_ExpButtonController_Label> {
public:
  // --- set in the scene -------------------------------------------------------------------------------
  fw::ObjectRef Exp_fill;           // the bar: its horizontal local scale is the filled fraction, 0..1
  fw::Ref<fw::Text> ShowLv_text;    // "等级. " + level
  fw::Ref<fw::Text> ShowExp_text;   // "EXP : 45.50%", or "经验: MAX" at the last level
  fw::ObjectRef Upgrade_button;     // shown below the last level
  fw::ObjectRef Medel;              // shown at the last level
  fw::Ref<DinoHome_GameController> gameController;
  fw::Ref<DinoHome_ExpButtonController_Effect> expButtonEffect;

  // --- copies taken at the last refresh ---------------------------------------------------------------
  int32_t nowLevel = 0;
  int32_t maxLevel = 0;
  float percentExp = 0.0f;

  void OnEnable() override { SetLabel(); }

  void SetLabel();
  // Sets the bar to percent / 100 (vertical and depth scale stay 1).
  void SetFillExpBar(float percent);
  // Below the last level, asks the channel for a rewarded video; every press asks again and only the latest
  // request can be rewarded. When the video was watched, one level is granted (see the .cpp).
  void Upgrade_Button();

  static void DeclareMessages(fw::MessageTableBuilder<DinoHome_ExpButtonController_Label>& t);

private:
  // The video's reward, using the copies as they stand when it arrives.
  void VideoWatched();
};
