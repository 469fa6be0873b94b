/*
 * Switches a shop pack between its normal and expired look and runs its countdown. Each time the
 * component is enabled, SetLabel takes the status and remaining time from the offer clock; Update
 * then counts down on frame time and returns to SetLabel when the time is up.
 */
#include "home/DinoHome_ItemShopExtraPack_Label.h"

#include "home/DinoHome_OfferClock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/os/LocalDateTime.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Text.h"

namespace {

void Show(const fw::ObjectRef& object, bool shown) {
  if (fw::GameObject* o = object.get()) o->SetActive(shown);
}

void Write(const fw::Ref<fw::Text>& label, std::string text) {
  if (fw::Text* t = label.get()) t->SetText(std::move(text));
}

} // namespace

void DinoHome_ItemShopExtraPack_Label::DeclareMessages(fw::MessageTableBuilder<DinoHome_ItemShopExtraPack_Label>& t) {
  t.Add("CheckNowStatus", &DinoHome_ItemShopExtraPack_Label::CheckNowStatus);
  t.Add("SetLabel", &DinoHome_ItemShopExtraPack_Label::SetLabel);
}

// Each known pack has its own stored flag, so one can expire without the other. An unknown name
// gives an empty key.
std::string DinoHome_ItemShopExtraPack_Label::ExpiredKey(const std::string& packName) {
  if (packName == "ExtraPack_1") return "expiredExtra_1";
  if (packName == "ExtraPack_2") return "expiredExtra_2";
  return {};
}

void DinoHome_ItemShopExtraPack_Label::OnEnable() { SetLabel(); }

void DinoHome_ItemShopExtraPack_Label::Update() { CheckTimeToExpired(); }

void DinoHome_ItemShopExtraPack_Label::CheckNowStatus() {
  const DinoHome_OfferClock::Offer offer = DinoHome_OfferClock::CheckOffer(timeExpiredMin, ExpiredKey(packName));
  // Without a remaining time the last countdown value is kept.
  if (offer.remaining) nowTimeExpired = *offer.remaining;
  nowStatus = offer.expired ? "Expired" : "Normal";
}

void DinoHome_ItemShopExtraPack_Label::SetLabel() {
  CheckNowStatus();
  if (nowStatus == "Normal") {
    Show(Normal, true);
    Show(Expired, false);
    Write(countTime_text, fw::FormatCountdown(nowTimeExpired));
  } else {
    Show(Normal, false);
    Show(Expired, true);
    Write(countTime_text, "00:00:00");
    Write(buttonShow_text, "EXPIRED");
  }
}

void DinoHome_ItemShopExtraPack_Label::CheckTimeToExpired() {
  if (nowStatus != "Normal") return;
  nowTimeExpired -= fw::Time::deltaTime();
  if (nowTimeExpired <= 0.0) {
    nowStatus = "Expired";
    const std::string key = ExpiredKey(packName);
    // The flag is stored before SetLabel, which checks the status again and would otherwise not
    // see it. A pack without a key stores nothing.
    if (!key.empty()) fw::Store().SetInt(key, 1);
    SetLabel();
    return;
  }
  // Reached only with time left, so the countdown never shows a negative value.
  Write(countTime_text, fw::FormatCountdown(nowTimeExpired));
}
