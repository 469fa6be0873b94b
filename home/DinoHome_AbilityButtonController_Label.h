// One row of the upgrade panel (HP, Attack or Energy): the ability's level, its value, the gain of the next
// level, the gold price and the upgrade button; a press raises the ability through the Home controller.
//
// The row object carries this component and its DinoHome_AbilityButtonController_Effect. The row refreshes
// itself each time it is shown and whenever the named message "SetLabel" reaches its object (the Home button
// controller sends it to every row after an upgrade, a level-up or a gold pack).
//
// Object layout the scene provides (child numbers matter):
//   Label_cost       child 1: the cost text
//   Normal_text      child 0: the value text, child 1: the next-level text (shown below the maximum)
//   Ultimate_text    child 1: the value text (shown at the maximum)
//   Upgrade_button   its own image is the frame; child 0: the foreground image; child 0 of that: the caption
//
// Named operations: "SetLabel", "Upgrade_Button".
#pragma once

#include "platform/core/Component.h"

#include <cstdint>
#include <string>

class DinoHome_GameController;
class DinoHome_AbilityButtonController_Effect;
namespace fw {
class Image;
class Text;
} // namespace fw

class DinoHome_AbilityButtonController_Label : public fw::Behaviour<DinoHome_AbilityButtonController_Label> {
public:
  // --- set in the scene -------------------------------------------------------------------------------
  std::string buttonName; // "HP", "Attack" or "Energy"
  fw::Ref<fw::Image> Label_base;
  std::string Label_base_normal, Label_base_ultimate; // row backgrounds: below / at the maximum
  fw::Ref<fw::Text> level_text;
  fw::ObjectRef Label_cost;
  fw::ObjectRef Normal_text;
  fw::ObjectRef Ultimate_text;
  fw::ObjectRef Upgrade_button;
  std::string Foreground_upgrade, Foreground_notUpgrade;   // button foreground: gold suffices / does not
  std::string FrameButton_upgrade, FrameButton_notupgrade; // button frame: gold suffices / does not
  fw::Ref<DinoHome_GameController> gameController;
  fw::Ref<DinoHome_AbilityButtonController_Effect> abilityButtonEffect;

  // --- copies taken at the last refresh ---------------------------------------------------------------
  int32_t level = 0;
  int32_t maxLevel = 0;
  int32_t stepLevel = 0;
  double nowAbility = 0.0;
  double nextAbility = 0.0;
  double costUpgrade = 0.0;
  std::string nowAbilityWord;
  std::string nextAbilityWord;

  // Shown: the row always shows the stored state.
  void OnEnable() override { SetLabel(); }

  // Copies the ability's figures and redraws the row. An unknown buttonName leaves the row as it is.
  void SetLabel();
  // A press: upgrades when the ability is below its maximum and the player's level and the gold covers the
  // price of the last refresh; otherwise nothing happens, silently.
  void Upgrade_Button();

  static void DeclareMessages(fw::MessageTableBuilder<DinoHome_AbilityButtonController_Label>& t);
};
