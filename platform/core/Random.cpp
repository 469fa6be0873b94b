#include "platform/core/Random.h"

#include <random>

namespace fw::Random {

namespace {
std::mt19937_64& Generator() {
  static std::mt19937_64 generator{20261222u};
  return generator;
}

// Unbiased draw in [0, bound) by rejection; the standard distributions are implementation-defined, and a
// repeatable run must not depend on the library version.
uint64_t Below(uint64_t bound) {
  const uint64_t limit = UINT64_MAX - (UINT64_MAX % bound);
  uint64_t x;
  do {
    x = Generator()();
  } while (x >= limit);
  return x % bound;
}
} // namespace

void Seed(uint64_t seed) { Generator().seed(seed); }

int32_t Range(int32_t minInclusive, int32_t maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  return static_cast<int32_t>(minInclusive + static_cast<int64_t>(Below(span)));
}

float Value() { return static_cast<float>(Generator()() >> 40) / static_cast<float>((1u << 24) - 1); }

float Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * Value();
}

} // namespace fw::Random
