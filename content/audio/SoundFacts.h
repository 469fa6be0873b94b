// What a run knows of each sound without synthesizing it: the length of its samples and a hash that
// identifies them. The build makes the table (facts/MakeSoundFacts.cpp) from the recipes themselves, so it
// always describes the samples this build makes.
#pragma once

#include "platform/audio/ClipData.h"

#include <cstdint>
#include <span>

struct SoundFacts {
  uint64_t sampleCount = 0;
  int sampleRate = 44100;
  uint64_t hash = 0; // HashSamples of the clip
  double Seconds() const { return sampleRate > 0 ? double(sampleCount) / sampleRate : 0.0; }
};

// The bytes of the clip's samples, as the sound cache stores them.
std::span<const uint8_t> SampleBytes(const fw::ClipData& clip);
// The hash of the samples' bytes (the sound cache's key): two clips of one rate with the same hash are the same.
uint64_t HashSamples(const fw::ClipData& clip);
