// The one seeded random source of the game. Every uniform integer draw goes through it, so a run started with
// the same seed (--seed N) and the same inputs repeats exactly.
#pragma once

#include <cstdint>

namespace fw::Random {

// Restarts the sequence from `seed`.
void Seed(uint64_t seed);
// A uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
int32_t Range(int32_t minInclusive, int32_t maxExclusive);
// A uniform float in [minInclusive, maxInclusive].
float Range(float minInclusive, float maxInclusive);
// A uniform float in [0, 1].
float Value();

} // namespace fw::Random
