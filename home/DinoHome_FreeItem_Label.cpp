/*
 * Keeps a timed offer's status and countdown and shows or hides its panel to match. CheckNowStatus
 * takes the status and remaining seconds from the offer clock, and Update counts those seconds
 * down between checks. When they run out, Expire stores the flag and goes back through SetLabel,
 * which checks the status afresh.
 */
#include "home/DinoHome_FreeItem_Label.h"

#include "home/DinoHome_OfferClock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/os/LocalDateTime.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Text.h"
#include "state/StaticStatus_Player.h"

namespace {

// Sounds are reached by their "Play" operation; an absent one is skipped.
void Play(const fw::Ref<fw::Component>& sound) {
  if (fw::Component* c = sound.get()) fw::Engine::CallOperation(*c, "Play", {});
}
constexpr const char* kExpiredKey = "expiredFreeItems";
}

void DinoHome_FreeItem_Label::DeclareMessages(fw::MessageTableBuilder<DinoHome_FreeItem_Label>& t) {
  t.Add("CheckNowStatus", &DinoHome_FreeItem_Label::CheckNowStatus);
  t.Add("SetLabel", &DinoHome_FreeItem_Label::SetLabel);
  t.Add("OpenFreeItem", &DinoHome_FreeItem_Label::OpenFreeItem);
  t.Add("CloseButton", &DinoHome_FreeItem_Label::CloseButton);
}

void DinoHome_FreeItem_Label::Start() {
  // A little after the scene starts, so that the Home controller has stored the first-start time.
  Invoke("CheckNowStatus", 0.3f);
}

void DinoHome_FreeItem_Label::Update() { CheckTimeToExpired(); }

void DinoHome_FreeItem_Label::CheckNowStatus() {
  // An unlocked second character ends the offer before the clock is asked, so nowTimeExpired keeps
  // its old value and this path stores no flag.
  if (StaticStatus_Player::Character_2.isUnlock) {
    nowStatus = "Expired";
    return;
  }
  const DinoHome_OfferClock::Offer offer = DinoHome_OfferClock::CheckOffer(timeExpiredMin, kExpiredKey);
  // The remaining time is optional; without one the previous countdown value stays.
  if (offer.remaining) nowTimeExpired = *offer.remaining;
  nowStatus = offer.expired ? "Expired" : "Normal";
}

void DinoHome_FreeItem_Label::SetLabel() {
  CheckNowStatus();
  fw::GameObject* panel = freeItem.get();
  if (nowStatus == "Expired") {
    if (panel) panel->SetActive(false);
  } else if (fw::Text* text = countTime_text.get()) {
    text->SetText(fw::FormatCountdown(nowTimeExpired));
  }
  if (isOpenFirst && panel) panel->SetActive(false);
}

void DinoHome_FreeItem_Label::CheckTimeToExpired() {
  // Before the first check the status is "Expired", so the initial 0 seconds cannot trigger
  // Expire.
  if (nowStatus != "Normal") return;
  nowTimeExpired -= fw::Time::deltaTime();
  if (nowTimeExpired <= 0.0) {
    Expire();
    return;
  }
  if (fw::Text* text = countTime_text.get()) text->SetText(fw::FormatCountdown(nowTimeExpired));
}

void DinoHome_FreeItem_Label::Expire() {
  nowStatus = "Expired";
  // The flag goes in before SetLabel, because SetLabel replaces nowStatus with a fresh check made
  // with this same key.
  fw::Store().SetInt(kExpiredKey, 1);
  SetLabel();
}

// The panel is shown first so that SetLabel can hide it again if the offer is over. isOpenFirst is
// set last: set earlier, it would make SetLabel close the panel on its first opening.
void DinoHome_FreeItem_Label::OpenFreeItem() {
  if (fw::GameObject* panel = freeItem.get()) panel->SetActive(true);
  SetLabel();
  isOpenFirst = true;
}

void DinoHome_FreeItem_Label::CloseButton() {
  Play(close_sound);
  if (fw::GameObject* panel = freeItem.get()) panel->SetActive(false);
}
