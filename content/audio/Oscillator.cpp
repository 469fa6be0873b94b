#include "content/audio/Oscillator.h"

#include <cmath>

namespace synth {
namespace {

// Correction around a unit jump at phase 0 for a phase step of `dt`.
double PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

} // namespace

float Oscillator::Next(double hz) {
  double dt = std::fabs(hz) / kRate;
  if (dt > 0.5) dt = 0.5;
  double out = 0.0;
  switch (wave_) {
  case Wave::Sine:
    out = std::sin(kTwoPi * phase_);
    break;
  case Wave::Saw:
    out = 2.0 * phase_ - 1.0 - PolyBlep(phase_, dt);
    break;
  case Wave::Triangle:
    // Its harmonics fall off fast enough that the plain shape does not alias audibly.
    out = 1.0 - 4.0 * std::fabs(phase_ - 0.5);
    break;
  case Wave::Square:
    out = (phase_ < 0.5 ? 1.0 : -1.0) + PolyBlep(phase_, dt) - PolyBlep(std::fmod(phase_ + 0.5, 1.0), dt);
    break;
  }
  phase_ += dt;
  if (phase_ >= 1.0) phase_ -= 1.0;
  return float(out);
}

double NoteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

} // namespace synth
