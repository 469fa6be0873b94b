/*
 * Views a clip's samples as bytes without copying, so the view lasts only while they stay put; the
 * hash leaves the rate out.
 */
#include "content/audio/SoundFacts.h"

#include "platform/os/AssetCache.h"

std::span<const uint8_t> SampleBytes(const fw::ClipData& clip) {
  return {reinterpret_cast<const uint8_t*>(clip.samples.data()), clip.samples.size() * sizeof(float)};
}

uint64_t HashSamples(const fw::ClipData& clip) { return fw::AssetCache::Hash(SampleBytes(clip)); }
