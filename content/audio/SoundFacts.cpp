#include "content/audio/SoundFacts.h"

#include "platform/os/AssetCache.h"

uint64_t HashSamples(const fw::ClipData& clip) {
  return fw::AssetCache::Hash({reinterpret_cast<const uint8_t*>(clip.samples.data()), clip.samples.size() * sizeof(float)});
}
