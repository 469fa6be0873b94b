/*
 * Draws one upgrade row from the stored ability figures and handles its button. SetLabel finds the
 * ability by name, copies its figures into the row's fields and draws either the maximum layout or
 * the normal one. Upgrade_Button judges a press by those copies together with the live player
 * level and gold, has the controller perform the step and then starts the matching effect.
 * SetLabel must therefore run after each change to the ability. Until it first succeeds, level and
 * maxLevel are both 0 and a press does nothing.
 */
#include "home/DinoHome_AbilityButtonController_Label.h"

#include "home/DinoHome_AbilityButtonController_Effect.h"
#include "home/DinoHome_GameController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/ChangeNumberToUnit.h"
#include "state/StaticStatus_Game.h"
#include "state/StaticStatus_Player.h"
#include "state/StaticStatus_ResultPlayerAbility.h"

#include <cstdio>

namespace {

// What a row shows for one ability name.
struct AbilitySource {
  StaticStatus_Player::AbilityRecord* record;
  const double* nowAbility;  // scaled bonus now
  const double* nextAbility; // scaled bonus at the next level
  const double* shown;       // the final figure
  const char* prefix;
};

// Names match exactly, case included: "hp" finds nothing and returns null.
const AbilitySource* FindAbility(const std::string& name) {
  using R = StaticStatus_ResultPlayerAbility;
  // The entries hold addresses, not values, so they are built once and still read the current
  // figures at each refresh.
  static const AbilitySource hp{&StaticStatus_Player::Ability_HP, &R::AbilityHP_nowAbility, &R::AbilityHP_nextAbility,
                                &R::resultHP, "生命值: "};
  static const AbilitySource attack{&StaticStatus_Player::Ability_Attack, &R::AbilityAttack_nowAbility,
                                    &R::AbilityAttack_nextAbility, &R::resultAttack, "攻击力: "};
  static const AbilitySource energy{&StaticStatus_Player::Ability_Energy, &R::AbilityEnergy_nowAbility,
                                    &R::AbilityEnergy_nextAbility, &R::resultEnergy, "体力: "};
  if (name == "HP") return &hp;
  if (name == "Attack") return &attack;
  if (name == "Energy") return &energy;
  return nullptr;
}

// The general numeric form: whole values without a decimal part, up to 15 significant digits, no grouping.
std::string GeneralNumber(double value) {
  char buffer[64];
  // For example, 1250.0 gives "1250" and 0.1 + 0.2 gives "0.3", since rounding noise lies beyond
  // 15 digits. From 1e15 upwards the output switches to exponent form, "1e+15".
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  return buffer;
}

// A null result can go straight into SetTextOf or SetSpriteOf, which ignore it, so a part left
// unset in the scene is skipped and the rest of the row is still drawn.
fw::GameObject* ChildOf(const fw::ObjectRef& parent, size_t index) {
  fw::GameObject* p = parent.get();
  return p ? p->child(index) : nullptr;
}

void SetTextOf(fw::GameObject* object, const std::string& text) {
  if (!object) return;
  if (auto* label = object->GetComponent<fw::Text>()) label->SetText(text);
}

void SetSpriteOf(fw::GameObject* object, const std::string& sprite) {
  if (!object) return;
  if (auto* image = object->GetComponent<fw::Image>()) image->SetSprite(sprite);
}

void SetShown(const fw::ObjectRef& object, bool shown) {
  if (fw::GameObject* o = object.get()) o->SetActive(shown);
}

} // namespace

void DinoHome_AbilityButtonController_Label::DeclareMessages(
    fw::MessageTableBuilder<DinoHome_AbilityButtonController_Label>& t) {
  t.Add("SetLabel", &DinoHome_AbilityButtonController_Label::SetLabel);
  t.Add("Upgrade_Button", &DinoHome_AbilityButtonController_Label::Upgrade_Button);
}

void DinoHome_AbilityButtonController_Label::SetLabel() {
  const AbilitySource* source = FindAbility(buttonName);
  if (!source) return;
  level = source->record->level;
  maxLevel = source->record->maxLevel;
  stepLevel = source->record->stepLevel;
  costUpgrade = source->record->costUpgrade;
  nowAbility = *source->nowAbility;
  nextAbility = *source->nextAbility;
  nowAbilityWord = source->prefix + GeneralNumber(*source->shown);
  // The gain is the difference of the two bonuses: 120 now and 150 next shows "+30".
  nextAbilityWord = "下一等级: +" + GeneralNumber(nextAbility - nowAbility);
  const std::string levelWord = std::to_string(level);

  // The maximum layout returns early, leaving the price, caption and button pictures untouched
  // while they are hidden.
  if (level >= maxLevel) {
    if (auto* base = Label_base.get()) base->SetSprite(Label_base_ultimate);
    if (auto* text = level_text.get()) text->SetText(levelWord);
    SetShown(Label_cost, false);
    SetShown(Normal_text, false);
    SetShown(Ultimate_text, true);
    SetTextOf(ChildOf(Ultimate_text, 1), nowAbilityWord);
    SetShown(Upgrade_button, false);
    return;
  }

  // This branch sets each part the maximum layout changes, so a row can return from the maximum. A
  // part added to one branch needs its counterpart in the other.
  if (auto* base = Label_base.get()) base->SetSprite(Label_base_normal);
  if (auto* text = level_text.get()) text->SetText(levelWord);
  SetShown(Label_cost, true);
  SetTextOf(ChildOf(Label_cost, 1), ChangeNumberToUnit::ChangeToUnit(costUpgrade));
  SetShown(Normal_text, true);
  SetTextOf(ChildOf(Normal_text, 0), nowAbilityWord);
  SetTextOf(ChildOf(Normal_text, 1), nextAbilityWord);
  SetShown(Ultimate_text, false);
  SetShown(Upgrade_button, true);

  // The look follows the gold; the caption follows the player's level only.
  const bool affordable = StaticStatus_Game::nowGold >= costUpgrade;
  fw::GameObject* foreground = ChildOf(Upgrade_button, 0);
  SetSpriteOf(foreground, affordable ? Foreground_upgrade : Foreground_notUpgrade);
  SetSpriteOf(Upgrade_button.get(), affordable ? FrameButton_upgrade : FrameButton_notupgrade);

  // "Max" here means the ability has caught up with the player's level, not that it reached
  // maxLevel: ability 5 with player 5 shows "Max", with player 6 it shows the next step.
  std::string caption = "Max";
  if (level < StaticStatus_Player::NowPlayer.nowLevel) {
    // The level being bought decides: with stepLevel 10, level 9 shows "Evolve" and level 8
    // "Upgrade". The check for a positive stepLevel also prevents a division by zero.
    const bool stageStep = stepLevel > 0 && (level + 1) % stepLevel == 0;
    caption = stageStep ? "Evolve" : "Upgrade";
  }
  SetTextOf(foreground ? foreground->child(0) : nullptr, caption);
}

void DinoHome_AbilityButtonController_Label::Upgrade_Button() {
  // Gold exactly equal to the price is enough. The ability's level and price are the row's copies,
  // while the player's level and gold are read live.
  if (level >= maxLevel || level >= StaticStatus_Player::NowPlayer.nowLevel ||
      StaticStatus_Game::nowGold < costUpgrade)
    return;
  // The controller raises the level, charges the gold and refreshes every row (this one included) before the
  // effect starts, so the effect plays over the row's new state.
  auto* controller = gameController.get();
  // Without a controller no effect plays either, so feedback never appears for a step that was not
  // requested.
  if (!controller) return;
  const std::string name = buttonName;
  // The kind of step is settled before the controller call, because the refresh inside it
  // overwrites level. The last step is tested first since it may also be a stage step: with
  // maxLevel 50 and stepLevel 10, level 49 meets both conditions and counts as the last.
  if (level + 1 == maxLevel) {
    controller->AbilityButton_Ultimate(name);
    abilityButtonEffect.Call(&DinoHome_AbilityButtonController_Effect::UltimateEffect);
  } else if (stepLevel > 0 && (level + 1) % stepLevel == 0) {
    controller->AbilityButton_Evolve(name);
    abilityButtonEffect.Call(&DinoHome_AbilityButtonController_Effect::EvoleEffect);
  } else {
    controller->AbilityButton_Upgrade(name);
    abilityButtonEffect.Call(&DinoHome_AbilityButtonController_Effect::UpgradeEffect);
  }
}
