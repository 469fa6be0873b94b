#include "home/DinoHome_OfferClock.h"

#include "platform/os/LocalDateTime.h"
#include "platform/store/KeyValueStore.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace {
bool reported = false;
}

std::optional<double> DinoHome_OfferClock::SecondsSinceFirstPlay() {
  const std::string stored = fw::Store().GetString("firstTimePlay", "");
  if (stored.empty()) return 0.0;
  std::optional<fw::TimePoint> firstStart = fw::ParseLocalDateTime(stored);
  if (!firstStart) {
    // A damaged value must not take the game down. The offers are shown as expired, but their stored flags
    // are left alone: the value may yet be repaired, and nothing saved should change because of it.
    if (!reported) {
      reported = true;
      std::fprintf(stderr,
                   "fenwold: the stored first-start time \"firstTimePlay\" (\"%s\") is not a date and time of the "
                   "form YYYY/MM/DD hh:mm:ss; the timed offers are shown as expired\n",
                   stored.c_str());
    }
    return std::nullopt;
  }
  return std::chrono::duration<double>(fw::Now() - *firstStart).count();
}

void DinoHome_OfferClock::ResetReportForTesting() { reported = false; }

DinoHome_OfferClock::Offer DinoHome_OfferClock::CheckOffer(float minutes, const std::string& expiredKey) {
  Offer offer;
  if (!expiredKey.empty() && fw::Store().GetInt(expiredKey, 0) == 1) return offer;
  const std::optional<double> elapsed = SecondsSinceFirstPlay();
  if (!elapsed) {
    offer.remaining = 0.0; // unreadable first-start time: shown as expired, flag left alone
    return offer;
  }
  const float length = minutes * 60.0f;
  offer.remaining = static_cast<double>(length) - *elapsed;
  offer.expired = *offer.remaining <= 0.0;
  if (offer.expired && !expiredKey.empty()) fw::Store().SetInt(expiredKey, 1);
  return offer;
}
