// How the pet game reads and writes its keys of the shared store.
//
// Reads are lenient, because the store outlives every version of the game and can be edited by hand: an
// integer key that holds a float is read truncated, one that holds a whole number as text is read as that
// number, anything else reads the default. None of this ever writes, so a key of the wrong kind keeps its
// value until the game writes the key again with a value derived from what was read.
//
// Writes that belong together (an evolution: form and DNA; a farm upgrade: level and DNA; a food eaten: DNA
// and counter) go through WriteTogether, the one place that makes them a single store transaction.
#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

class MT_PetStore {
public:
  static int32_t ReadInt(std::string_view key, int32_t fallback = 0);
  // A count or balance: never below 0. A negative stored value reads as 0 and is said once on standard error.
  static int32_t ReadCount(std::string_view key);
  // Runs `writes`, which set several keys that must change together, as one store transaction.
  static void WriteTogether(const std::function<void()>& writes);
  // Forgets which keys were reported (tests).
  static void ResetReports();
};
