#include "home/DinoHome_ExpButtonController_Label.h"

#include "channel/Constant.h"
#include "home/DinoHome_ExpButtonController_Effect.h"
#include "home/DinoHome_GameController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "state/StaticStatus_Player.h"
#include "state/Utility_Player.h"

#include <cstdio>
#include <string>

namespace {

void SetShown(const fw::ObjectRef& object, bool shown) {
  if (fw::GameObject* o = object.get()) o->SetActive(shown);
}

} // namespace

void DinoHome_ExpButtonController_Label::DeclareMessages(
    fw::MessageTableBuilder<DinoHome_ExpButtonController_Label>& t) {
  t.Add("SetLabel", &DinoHome_ExpButtonController_Label::SetLabel);
  t.Add("SetFillExpBar", &DinoHome_ExpButtonController_Label::SetFillExpBar);
  t.Add("Upgrade_Button", &DinoHome_ExpButtonController_Label::Upgrade_Button);
}

void DinoHome_ExpButtonController_Label::SetLabel() {
  auto& player = StaticStatus_Player::NowPlayer;
  nowLevel = player.nowLevel;
  maxLevel = player.maxLevel;
  percentExp = Utility_Player::CalculateExpPercent();
  const std::string levelWord = "等级. " + std::to_string(nowLevel);

  if (nowLevel < maxLevel) {
    SetFillExpBar(percentExp);
    char percent[48];
    std::snprintf(percent, sizeof percent, "EXP : %.2f%%", static_cast<double>(percentExp));
    if (auto* text = ShowLv_text.get()) text->SetText(levelWord);
    if (auto* text = ShowExp_text.get()) text->SetText(percent);
    SetShown(Upgrade_button, true);
    // The medal belongs to the last level only; a store wiped back to a low level must not keep it beside
    // the button.
    SetShown(Medel, false);
    return;
  }
  SetFillExpBar(100.0f);
  if (auto* text = ShowLv_text.get()) text->SetText(levelWord);
  if (auto* text = ShowExp_text.get()) text->SetText("经验: MAX");
  SetShown(Upgrade_button, false);
  SetShown(Medel, true);
}

void DinoHome_ExpButtonController_Label::SetFillExpBar(float percent) {
  if (fw::GameObject* bar = Exp_fill.get()) bar->transform().SetLocalScale(glm::vec3(percent / 100.0f, 1.0f, 1.0f));
}

void DinoHome_ExpButtonController_Label::Upgrade_Button() {
  if (nowLevel >= maxLevel) return;
  // The callback may come after this panel (or its scene) is gone: it reaches the panel through a checked
  // reference and is dropped then.
  fw::Ref<DinoHome_ExpButtonController_Label> self(*this);
  Constant::openVideo([self] {
    if (auto* panel = self.get()) panel->VideoWatched();
  });
}

void DinoHome_ExpButtonController_Label::VideoWatched() {
  if (nowLevel >= maxLevel) return;
  auto* controller = gameController.get();
  if (!controller) return;
  // The controller's operation refreshes this panel through "SetLabel" before it returns, so percentExp is
  // the new level's percentage by the time the bar animation starts.
  if (nowLevel + 1 == maxLevel) {
    controller->ExpButton_Ultimate();
    expButtonEffect.Call(&DinoHome_ExpButtonController_Effect::UltimateEffect);
  } else {
    controller->ExpButton_Upgrade();
    expButtonEffect.Call(&DinoHome_ExpButtonController_Effect::UpgradeEffect);
  }
  expButtonEffect.Call(&DinoHome_ExpButtonController_Effect::StartFillEffect, percentExp);
}
