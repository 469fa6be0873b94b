// A 64-bit float field that is pinned at 0 but still writes its key.
//
// The gem currency exists in the store and in every price and reward, but its balance is held at 0: a read
// always yields 0 and a write, whatever value is passed, stores 0.0 under the key. Every "enough gems?" test
// therefore fails, and every gem reward or deduction leaves the balance at 0. The key is still written so
// that a stored profile looks the way players' profiles always have ("Gem" = 0.0).
#pragma once

#include "platform/store/KeyValueStore.h"

class PinnedZeroDouble {
public:
  constexpr explicit PinnedZeroDouble(const char* key) : key_(key) {}
  PinnedZeroDouble(const PinnedZeroDouble&) = delete;

  operator double() const { return 0.0; }
  // Stores 0.0 under the key; `value` is ignored on purpose.
  PinnedZeroDouble& operator=(double value);
  PinnedZeroDouble& operator=(const PinnedZeroDouble&) { return *this = 0.0; }
  PinnedZeroDouble& operator+=(double delta) { return *this = 0.0 + delta; }
  PinnedZeroDouble& operator-=(double delta) { return *this = 0.0 - delta; }

  const char* key() const { return key_; }

private:
  const char* key_;
};
