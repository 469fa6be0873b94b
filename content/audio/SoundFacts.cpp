#include "content/audio/SoundFacts.h"

#include <cstring>

uint64_t HashSamples(const fw::ClipData& clip) {
  uint64_t h = 14695981039346656037ull;
  auto mix = [&h](const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 1099511628211ull;
  };
  mix(&clip.sampleRate, sizeof clip.sampleRate);
  mix(clip.samples.data(), clip.samples.size() * sizeof(float));
  return h;
}
