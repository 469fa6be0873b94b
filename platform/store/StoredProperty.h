// Fields that live in the process-wide store (fw::Store()) instead of memory.
//
// A stored property has no memory of its own: every read fetches its key and every write stores it at once,
// so a value written on one screen is what the next one reads, also after a restart. They read like plain
// fields:
//
//   StoredInt nowLevel{"NowPlayer.nowLevel", 1};
//   nowLevel = nowLevel + 1;      // one read, one durable write
//
// Assigning one property to another copies the value, never the key.
//
// A stored value that the game could never have written (a float that is not finite, an integer outside the
// range its property declares: edited by hand, or from another program) reads as the property's fallback,
// and one line on standard error names the key and the value, once per key and run. The stored value is left
// as it is: only a write of the game replaces it.
#pragma once

#include "platform/store/KeyValueStore.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace fw {

// Says once per key and run that `key` holds `value`, which the game never writes, and is read as `readAs`.
void ReportUnusableStoredValue(const char* key, const std::string& value, const std::string& readAs);
// Forgets which keys were reported (InstallStore calls it: a new store is reported afresh).
void ForgetReportedStoredValues();

// A 32-bit signed integer under an integer key; a stored value outside [min, max] reads as the fallback.
class StoredInt {
public:
  constexpr StoredInt(const char* key, int32_t fallback = 0, int32_t min = std::numeric_limits<int32_t>::min(),
                      int32_t max = std::numeric_limits<int32_t>::max())
      : key_(key), fallback_(fallback), min_(min), max_(max) {}
  StoredInt(const StoredInt&) = delete;

  operator int32_t() const {
    const int32_t value = Store().GetInt(key_, fallback_);
    if (value >= min_ && value <= max_) return value;
    ReportUnusableStoredValue(key_, std::to_string(value), std::to_string(fallback_));
    return fallback_;
  }
  StoredInt& operator=(int32_t value) { Store().SetInt(key_, value); return *this; }
  StoredInt& operator=(const StoredInt& other) { return *this = static_cast<int32_t>(other); }
  StoredInt& operator+=(int32_t delta) { return *this = *this + delta; }
  StoredInt& operator-=(int32_t delta) { return *this = *this - delta; }

  const char* key() const { return key_; }
  int32_t fallback() const { return fallback_; }

private:
  const char* key_;
  int32_t fallback_;
  int32_t min_;
  int32_t max_;
};

// A 64-bit float in memory kept under a 32-bit float key: every write narrows the value to a 32-bit float,
// every read widens it back (whole numbers are exact only up to 16777216). The game writes only finite values:
// a stored NaN or infinity reads as the fallback.
class StoredDouble {
public:
  constexpr StoredDouble(const char* key, double fallback = 0.0) : key_(key), fallback_(fallback) {}
  StoredDouble(const StoredDouble&) = delete;

  operator double() const {
    const float value = Store().GetFloat(key_, static_cast<float>(fallback_));
    if (std::isfinite(value)) return static_cast<double>(value);
    ReportUnusableStoredValue(key_, std::isnan(value) ? "nan" : value > 0 ? "inf" : "-inf", FormatFallback());
    return fallback_;
  }
  StoredDouble& operator=(double value) { Store().SetFloat(key_, static_cast<float>(value)); return *this; }
  StoredDouble& operator=(const StoredDouble& other) { return *this = static_cast<double>(other); }
  StoredDouble& operator+=(double delta) { return *this = *this + delta; }
  StoredDouble& operator-=(double delta) { return *this = *this - delta; }

  const char* key() const { return key_; }

private:
  std::string FormatFallback() const;

  const char* key_;
  double fallback_;
};

// How a stored boolean integer is read: most readers take only exactly 1 as true, a few any non-zero value.
enum class TrueWhen { ExactlyOne, NonZero };

// A boolean under an integer key, written as 1 or 0.
class StoredBool {
public:
  constexpr StoredBool(const char* key, TrueWhen rule = TrueWhen::ExactlyOne) : key_(key), rule_(rule) {}
  StoredBool(const StoredBool&) = delete;

  operator bool() const {
    int32_t raw = Store().GetInt(key_, 0);
    return rule_ == TrueWhen::ExactlyOne ? raw == 1 : raw != 0;
  }
  StoredBool& operator=(bool value) { Store().SetInt(key_, value ? 1 : 0); return *this; }
  StoredBool& operator=(const StoredBool& other) { return *this = static_cast<bool>(other); }

  const char* key() const { return key_; }

private:
  const char* key_;
  TrueWhen rule_;
};

// A text under a text key; absent reads as the fallback (empty by default).
class StoredText {
public:
  constexpr StoredText(const char* key, const char* fallback = "") : key_(key), fallback_(fallback) {}
  StoredText(const StoredText&) = delete;

  operator std::string() const { return Store().GetString(key_, fallback_); }
  std::string get() const { return *this; }
  StoredText& operator=(const std::string& value) { Store().SetString(key_, value); return *this; }
  StoredText& operator=(const char* value) { Store().SetString(key_, value); return *this; }
  StoredText& operator=(const StoredText& other) { return *this = other.get(); }

  const char* key() const { return key_; }

private:
  const char* key_;
  const char* fallback_;
};

} // namespace fw
