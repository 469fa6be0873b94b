// The full-screen advertisement host of the house kind (settings: ads.interstitial = house): on
// "ShowAdsOnFail" it shows its panel, a card for the maker's other games, until "CloseAd". The scene creates
// it under GamePlay_GameController::advertObjectName only when the settings name this host.
//
// Named operations: "ShowAdsOnFail", "CloseAd".
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <cstdint>

class HouseInterstitial : public fw::Behaviour<HouseInterstitial> {
public:
  fw::ObjectRef panel;
  static inline int32_t shownCount = 0; // adverts shown since the program started

  void ShowAdsOnFail();
  void CloseAd();

  static void DeclareMessages(fw::MessageTableBuilder<HouseInterstitial>& t);
};
