/*
 * Gathers rendered notes in a fixed-length mono buffer, applies effects to the whole of it and
 * hands it over as a clip. The loop flag set at construction decides whether notes wrap past the
 * end and whether the filters run twice. Effects touch only what is already mixed, so notes go in
 * first and one finishing call, which moves the samples out, comes last.
 */
#include "content/audio/SampleBuffer.h"

#include "content/audio/Oscillator.h"

#include <algorithm>
#include <cmath>

namespace synth {

SampleBuffer::SampleBuffer(double seconds, bool loop)
    : samples_(size_t(std::max(1.0, std::round(seconds * kRate)))), loop_(loop) {}

size_t SampleBuffer::Frame(double seconds) const { return size_t(std::max(0.0, std::round(seconds * kRate))); }

void SampleBuffer::Mix(const std::vector<float>& note, double seconds, float gain) {
  const size_t n = samples_.size();
  size_t at = Frame(seconds);
  if (loop_) {
    // Wraps the start too: a 24 s loop has 1058400 frames, so a note at 25 s begins at frame
    // 44100.
    at %= n;
    for (float v : note) {
      samples_[at] += v * gain;
      if (++at == n) at = 0;
    }
    return;
  }
  for (size_t i = 0; i < note.size() && at + i < n; ++i) samples_[at + i] += note[i] * gain;
}

void SampleBuffer::RemoveDc() {
  // A one-pole high-pass; round a loop twice so its state at the start is the one the end leaves.
  const double a = std::exp(-kTwoPi * 25.0 / kRate);
  double x1 = 0.0, y1 = 0.0;
  std::vector<float> out(samples_.size());
  for (int pass = loop_ ? 2 : 1; pass > 0; --pass) {
    for (size_t i = 0; i < samples_.size(); ++i) {
      double x = samples_[i];
      y1 = a * (y1 + x - x1);
      x1 = x;
      out[i] = float(y1);
    }
  }
  samples_.swap(out);
}

void SampleBuffer::AddReverb(const ReverbDef& def, float wet) {
  Reverb room(def);
  std::vector<float> tail(samples_.size());
  // On a loop the first pass just charges the delay lines; the second overwrites `tail`, so the
  // start carries the ringing of the end.
  for (int pass = loop_ ? 2 : 1; pass > 0; --pass) {
    for (size_t i = 0; i < samples_.size(); ++i) tail[i] = room.Process(samples_[i]);
  }
  for (size_t i = 0; i < samples_.size(); ++i) samples_[i] += tail[i] * wet;
}

void SampleBuffer::Saturate(float drive) {
  const float norm = 1.0f / std::tanh(drive);
  for (float& v : samples_) v = std::tanh(v * drive) * norm;
}

float SampleBuffer::Peak() const {
  float peak = 0.0f;
  for (float v : samples_) peak = std::max(peak, std::fabs(v));
  return peak;
}

float SampleBuffer::LoudestRms(double seconds) const {
  const size_t window = std::clamp<size_t>(size_t(seconds * kRate), 1, samples_.size());
  double sum = 0.0, best = 0.0;
  for (size_t i = 0; i < samples_.size(); ++i) {
    sum += double(samples_[i]) * samples_[i];
    // Drops the sample leaving the window, so no frame is summed again from scratch.
    if (i >= window) sum -= double(samples_[i - window]) * samples_[i - window];
    best = std::max(best, sum);
  }
  return float(std::sqrt(std::max(0.0, best) / double(window)));
}

void SampleBuffer::Normalize(float peak) {
  float now = Peak();
  if (now <= 0.0f) return;
  float scale = peak / now;
  for (float& v : samples_) v *= scale;
}

void SampleBuffer::TrimTail(float floor, double keepSeconds) {
  // The limit is relative to the peak, so trimming works before normalizing; a silent buffer
  // shrinks to the kept tail.
  float limit = Peak() * floor;
  size_t last = samples_.size();
  while (last > 0 && std::fabs(samples_[last - 1]) <= limit) --last;
  size_t keep = std::min(samples_.size(), last + size_t(keepSeconds * kRate));
  samples_.resize(std::max<size_t>(keep, 1));
}

void SampleBuffer::FadeEdges(double inSeconds, double outSeconds) {
  const size_t n = samples_.size();
  // The extra frame keeps the divisor below above zero; 0.002 s gives 88 + 1 = 89 frames.
  size_t in = std::min(n, size_t(inSeconds * kRate) + 1);
  size_t out = std::min(n, size_t(outSeconds * kRate) + 1);
  for (size_t i = 0; i < in; ++i) samples_[i] *= float(0.5 - 0.5 * std::cos(3.141592653589793 * i / in));
  for (size_t i = 0; i < out; ++i) {
    samples_[n - 1 - i] *= float(0.5 - 0.5 * std::cos(3.141592653589793 * i / out));
  }
}

fw::ClipData SampleBuffer::FinishEffect(float peak) {
  RemoveDc();
  TrimTail();
  FadeEdges(0.002, 0.015);
  Normalize(peak);
  float loudness = LoudestRms(0.05);
  // Only ever turns down: a clip at twice the limit is halved, ending below the requested peak.
  if (loudness > kEffectLoudness) {
    for (float& v : samples_) v *= kEffectLoudness / loudness;
  }
  return Take();
}

fw::ClipData SampleBuffer::FinishLoop(float peak) {
  // No trim or fade here, since either would break the loop's length or its join.
  RemoveDc();
  Normalize(peak);
  return Take();
}

fw::ClipData SampleBuffer::Take() {
  fw::ClipData clip;
  clip.sampleRate = kRate;
  clip.samples = std::move(samples_);
  // Leaves one silent frame, because `Mix` on a loop takes a remainder by the length.
  samples_.assign(1, 0.0f);
  return clip;
}

} // namespace synth
