// A timed pack on the second page of the item shop ("ExtraPack_1" or "ExtraPack_2"): open for
// `timeExpiredMin` minutes after the player's first start, with a countdown; then it shows its expired look
// ("00:00:00", button caption "EXPIRED") for good (stored flag "expiredExtra_1" / "expiredExtra_2").
//
// The look is rebuilt from the wall clock each time the pack is shown; while shown it counts down on game
// time, so a hidden pack does not count until it is shown again.
//
// Named operations: "CheckNowStatus", "SetLabel".
#pragma once

#include "platform/core/Component.h"

#include <string>

namespace fw {
class Text;
}

class DinoHome_ItemShopExtraPack_Label : public fw::Behaviour<DinoHome_ItemShopExtraPack_Label> {
public:
  // --- set in the scene ---
  std::string packName;               // "ExtraPack_1" or "ExtraPack_2"; any other name never expires by flag
  fw::ObjectRef Normal;               // the running look
  fw::ObjectRef Expired;              // the expired look
  fw::Ref<fw::Text> countTime_text;   // the countdown "hh:mm:ss"
  fw::Ref<fw::Text> buttonShow_text;  // the caption of the pack's button
  float timeExpiredMin = 0.0f;        // length of the offer in minutes, from the first start

  // --- state ---
  std::string nowStatus = "Normal"; // "Normal" or "Expired"
  double nowTimeExpired = 0.0;      // seconds left

  // Rebuilds the look each time the pack is shown.
  void OnEnable() override;
  void Update() override;

  void CheckNowStatus();
  void SetLabel();
  void CheckTimeToExpired();

  // The stored flag of a pack name, or empty for a name outside the two.
  static std::string ExpiredKey(const std::string& packName);

  static void DeclareMessages(fw::MessageTableBuilder<DinoHome_ItemShopExtraPack_Label>& t);
};
