/*
 * Decides the upgrade badge in two steps that share isCanUpgradeAbility: one computes the flag
 * from level, gold and prices, the other applies it to the badge. Calling SetNotification alone
 * shows the last computed answer.
 */
#include "home/DinoHome_NotificationController.h"

#include "platform/core/GameObject.h"
#include "state/StaticStatus_Game.h"
#include "state/StaticStatus_Player.h"

void DinoHome_NotificationController::DeclareMessages(
    fw::MessageTableBuilder<DinoHome_NotificationController>& t) {
  t.Add("CheckUpgradeAbility", &DinoHome_NotificationController::CheckUpgradeAbility);
  t.Add("SetNotification", &DinoHome_NotificationController::SetNotification);
  t.Add("CheckNotification", &DinoHome_NotificationController::CheckNotification);
}

void DinoHome_NotificationController::CheckUpgradeAbility() {
  const int32_t playerLevel = StaticStatus_Player::NowPlayer.nowLevel;
  const double gold = StaticStatus_Game::nowGold;
  // Cleared first, so the flag stays false when no ability passes.
  isCanUpgradeAbility = false;
  for (const StaticStatus_Player::AbilityRecord* ability :
       {&StaticStatus_Player::Ability_HP, &StaticStatus_Player::Ability_Attack, &StaticStatus_Player::Ability_Energy}) {
    const int32_t level = ability->level;
    // With player level 4 and 500 gold, an ability at level 3 of 10 costing 500 passes; at level 4
    // it fails whatever the gold.
    if (level < ability->maxLevel && level < playerLevel && gold >= ability->costUpgrade) {
      isCanUpgradeAbility = true;
      return;
    }
  }
}

void DinoHome_NotificationController::SetNotification() {
  if (fw::GameObject* badge = Notification_UpgradeAbility.get()) badge->SetActive(isCanUpgradeAbility);
}

void DinoHome_NotificationController::CheckNotification() {
  CheckUpgradeAbility();
  SetNotification();
}
