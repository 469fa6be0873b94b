// The instruments the sounds and the music are played on. Each call renders one note, mono at kRate, from
// silence back to silence, with its loudest moment near 1 (the caller sets the mix level).
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "content/audio/Oscillator.h"

namespace synth {

// A note `seconds` long from f(t), t in seconds.
template <class F>
std::vector<float> Generate(double seconds, F&& f) {
  std::vector<float> out(size_t(std::max(1.0, seconds * kRate)));
  for (size_t i = 0; i < out.size(); ++i) out[i] = float(f(double(i) / kRate));
  return out;
}

// Short linear ramps at both ends of a rendered note, so that a note cut off early still ends at zero.
void EaseEnds(std::vector<float>& note, double inSeconds = 0.002, double outSeconds = 0.01);

// Tonal
std::vector<float> Marimba(double hz, double seconds = 1.2);
std::vector<float> Pluck(double hz, double seconds, uint32_t seed); // a plucked string (Karplus-Strong)
std::vector<float> Pad(const std::vector<double>& hz, double held);  // a soft chord of detuned saws
std::vector<float> Bass(double hz, double held, double brightness = 1.0);
std::vector<float> Bell(double hz, double seconds);                  // FM bell
std::vector<float> Lead(double hz, double held);                     // a square lead with late vibrato
std::vector<float> Brass(const std::vector<double>& hz, double held, double brightness = 1.0);

// Percussion
std::vector<float> Kick();
std::vector<float> Snare(uint32_t seed);
std::vector<float> HiHat(bool open, uint32_t seed);
std::vector<float> Shaker(uint32_t seed);
std::vector<float> HandDrum(double hz, uint32_t seed);
std::vector<float> Taiko(uint32_t seed);

// Ambience
std::vector<float> BirdCall(uint32_t seed);

} // namespace synth
