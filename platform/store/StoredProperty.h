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
#pragma once

#include "platform/store/KeyValueStore.h"

#include <cstdint>
#include <string>

namespace fw {

// A 32-bit signed integer under an integer key.
class StoredInt {
public:
  constexpr StoredInt(const char* key, int32_t fallback = 0) : key_(key), fallback_(fallback) {}
  StoredInt(const StoredInt&) = delete;

  operator int32_t() const { return Store().GetInt(key_, fallback_); }
  StoredInt& operator=(int32_t value) { Store().SetInt(key_, value); return *this; }
  StoredInt& operator=(const StoredInt& other) { return *this = static_cast<int32_t>(other); }
  StoredInt& operator+=(int32_t delta) { return *this = *this + delta; }
  StoredInt& operator-=(int32_t delta) { return *this = *this - delta; }

  const char* key() const { return key_; }
  int32_t fallback() const { return fallback_; }

private:
  const char* key_;
  int32_t fallback_;
};

// A 64-bit float in memory kept under a 32-bit float key: every write narrows the value to a 32-bit float,
// every read widens it back (whole numbers are exact only up to 16777216).
class StoredDouble {
public:
  constexpr StoredDouble(const char* key, double fallback = 0.0) : key_(key), fallback_(fallback) {}
  StoredDouble(const StoredDouble&) = delete;

  operator double() const { return static_cast<double>(Store().GetFloat(key_, static_cast<float>(fallback_))); }
  StoredDouble& operator=(double value) { Store().SetFloat(key_, static_cast<float>(value)); return *this; }
  StoredDouble& operator=(const StoredDouble& other) { return *this = static_cast<double>(other); }
  StoredDouble& operator+=(double delta) { return *this = *this + delta; }
  StoredDouble& operator-=(double delta) { return *this = *this - delta; }

  const char* key() const { return key_; }

private:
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
