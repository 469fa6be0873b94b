// The clock of the timed offers (the free item and the two timed packs): how long ago the player first
// started, read from the stored first-start time "firstTimePlay" against the wall clock fw::Now().
//
// The wall clock rather than game time, so that time passes while the game is closed; turning the device
// clock changes the result at the next reading.
#pragma once

#include <optional>
#include <string>

struct DinoHome_OfferClock {
  // Seconds of wall-clock time since "firstTimePlay" (negative if the clock was turned back).
  //   - Nothing stored yet (the first start, before the Home controller stores it): 0, the offers start now.
  //   - A text that cannot be read: nullopt; the offers then count as expired. The fault is reported once
  //     per run on standard error, however many offers ask.
  static std::optional<double> SecondsSinceFirstPlay();

  // Where an offer lasting `minutes` from the first start stands when it is checked: expired (its stored flag
  // `expiredKey` says so, its time is up — which sets the flag — or the first-start time cannot be read), or
  // running with `remaining` seconds. `remaining` is absent when the stored flag alone decided (the caller's
  // countdown is left as it was); 0 for an unreadable first-start time. An empty key: no flag is read or set.
  struct Offer {
    bool expired = true;
    std::optional<double> remaining;
  };
  static Offer CheckOffer(float minutes, const std::string& expiredKey);

  // Forgets that the fault was reported (tests).
  static void ResetReportForTesting();
};
