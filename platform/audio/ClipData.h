// The samples of one sound, as made by the synthesizer in content/ and handed to Audio::LoadClip.
//
// Mono only: every clip can be placed in the world, and OpenAL pans only mono sounds. Samples are floats in
// [-1, 1] (values outside are clamped when loaded) at `sampleRate` frames per second (typically 44100).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace fw {

struct ClipData {
  std::vector<float> samples;
  int sampleRate = 44100;

  bool empty() const { return samples.empty() || sampleRate <= 0; }
  // Length in seconds; 0 for an empty clip.
  double Duration() const { return empty() ? 0.0 : double(samples.size()) / sampleRate; }

  // A clip from signed 16-bit samples (full scale 32768).
  static ClipData FromPcm16(std::span<const int16_t> pcm, int sampleRate) {
    ClipData clip;
    clip.sampleRate = sampleRate;
    clip.samples.reserve(pcm.size());
    for (int16_t s : pcm) clip.samples.push_back(float(s) / 32768.0f);
    return clip;
  }
};

} // namespace fw
