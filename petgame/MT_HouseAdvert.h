// The interstitial advert host of this desktop build: instead of an advertising network's full-screen advert
// it shows the program's own "house advert" for its other games, with a close button. It exists only when
// the settings name it (ads.interstitial = house); without it the game sends its request to no one.
//
// The shown advert is a copy of `panel` that survives the scene change under way, as an advert shown over a
// game stays up while the game changes screens behind it, until the player closes it.
//
// Named operations: "ShowAdsOnFail".
#pragma once
#include "platform/core/Component.h"

class MT_HouseAdvert : public fw::Behaviour<MT_HouseAdvert> {
public:
  fw::ObjectRef panel;  // a template: full-screen canvas with a button "CloseAdvert"
  void ShowAdsOnFail();
  // Whether an advert is on screen, and how many were shown since the program started.
  static bool IsShown();
  static int shownCount;
  // Closes the advert on screen; false when there is none.
  static bool CloseShown();
  static void DeclareMessages(fw::MessageTableBuilder<MT_HouseAdvert>& t) {
    t.Add("ShowAdsOnFail", &MT_HouseAdvert::ShowAdsOnFail);
  }
};
