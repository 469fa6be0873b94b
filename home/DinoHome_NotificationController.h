// The badge on the main menu's upgrade button: shown while at least one ability can be upgraded now, that
// is, under the same conditions in which that ability's upgrade button succeeds (below its maximum level,
// below the player's level, and the gold covers its price).
//
// The Home controller calls "CheckUpgradeAbility" then "SetNotification" after loading, after each upgrade,
// each level-up and each gold pack. The prices are those the progression rules last computed.
//
// Named operations: "CheckUpgradeAbility", "SetNotification", "CheckNotification".
#pragma once

#include "platform/core/Component.h"

class DinoHome_NotificationController : public fw::Behaviour<DinoHome_NotificationController> {
public:
  fw::ObjectRef Notification_UpgradeAbility; // the badge (set in the scene)
  bool isCanUpgradeAbility = false;

  // Tests HP, Attack and Energy in that order; the first that can be upgraded sets the flag.
  void CheckUpgradeAbility();
  // Shows the badge when the flag is set, hides it otherwise.
  void SetNotification();
  // Both, in that order.
  void CheckNotification();

  static void DeclareMessages(fw::MessageTableBuilder<DinoHome_NotificationController>& t);
};
