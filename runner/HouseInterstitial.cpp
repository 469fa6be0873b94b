/*
 * Switches the house advert's panel on and off by message and counts the requests to show it;
 * without a panel, neither message has a visible effect.
 */
#include "runner/HouseInterstitial.h"

#include "platform/core/GameObject.h"

void HouseInterstitial::DeclareMessages(fw::MessageTableBuilder<HouseInterstitial>& t) {
  t.Add("ShowAdsOnFail", &HouseInterstitial::ShowAdsOnFail);
  t.Add("CloseAd", &HouseInterstitial::CloseAd);
}

void HouseInterstitial::ShowAdsOnFail() {
  ++shownCount;
  if (fw::GameObject* p = panel.get()) {
    p->SetActive(true);
    p->SendMessage("RunAnimationStart");
  }
}

void HouseInterstitial::CloseAd() {
  if (fw::GameObject* p = panel.get()) p->SetActive(false);
}
