#include "petgame/MT_PetStore.h"

#include "platform/store/StoreTransaction.h"

#include "platform/core/Log.h"
#include "platform/store/KeyValueStore.h"

#include <charconv>
#include <cmath>
#include <set>
#include <string>

namespace {
std::set<std::string, std::less<>>& Reported() {
  static std::set<std::string, std::less<>> keys;
  return keys;
}
} // namespace

int32_t MT_PetStore::ReadInt(std::string_view key, int32_t fallback) {
  fw::KeyValueStore& store = fw::Store();
  if (!store.HasKey(key)) return fallback;
  // Two different defaults tell an integer entry from an entry of another kind.
  const int32_t a = store.GetInt(key, 0), b = store.GetInt(key, 1);
  if (a == b) return a;
  const float fa = store.GetFloat(key, 0.0f), fb = store.GetFloat(key, 1.0f);
  if (fa == fb) {
    if (!std::isfinite(fa)) return fallback;
    if (fa >= 2147483520.0f) return INT32_MAX;
    if (fa <= -2147483648.0f) return INT32_MIN;
    return static_cast<int32_t>(fa);
  }
  const std::string text = store.GetString(key, "");
  int32_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec == std::errc() && ptr == end && !text.empty()) return value;
  return fallback;
}

int32_t MT_PetStore::ReadCount(std::string_view key) {
  const int32_t value = ReadInt(key, 0);
  if (value >= 0) return value;
  if (Reported().insert(std::string(key)).second)
    fw::LogError("petgame", "stored \"" + std::string(key) + "\" is " + std::to_string(value) + "; read as 0");
  return 0;
}

void MT_PetStore::WriteTogether(const std::function<void()>& writes) {
  // One save for the whole change: a kill keeps all of it or none (an evolution's form and DNA together).
  fw::StoreTransaction save;
  writes();
}

void MT_PetStore::ResetReports() { Reported().clear(); }
