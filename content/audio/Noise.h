// Deterministic noise: the same seed gives the same sounds on every run and machine.
#pragma once

#include <cstdint>

namespace synth {

class Noise {
public:
  explicit Noise(uint32_t seed) : state_(seed == 0 ? 0x9e3779b9u : seed) {}

  // Uniform in [0, 1).
  double Uniform() {
    // xorshift32: tiny, fast and plenty for audio noise.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return double(state_ >> 8) / double(1u << 24);
  }
  // Uniform in [lo, hi).
  double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
  // White noise in [-1, 1).
  float White() { return float(Uniform() * 2.0 - 1.0); }
  // Brown (red) noise: integrated white, leaking back to 0 so it never drifts away; about -1..1.
  float Brown() {
    brown_ = brown_ * 0.995f + White() * 0.1f;
    return brown_ * 0.35f;
  }

private:
  uint32_t state_;
  float brown_ = 0.0f;
};

} // namespace synth
