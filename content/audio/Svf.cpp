/*
 * Runs one sample through a two-integrator filter and returns its low, band and high outputs
 * together.
 */
#include "content/audio/Svf.h"

#include "content/audio/Oscillator.h"

#include <algorithm>
#include <cmath>

namespace synth {

// Each call advances ic1_ and ic2_, so use one Svf per signal and call it once per sample; Low
// followed by Band on the same sample would step the filter twice.
Svf::Out Svf::Process(float x, double hz, double q) {
  // The upper limit keeps the tangent's angle at 0.45 pi, short of the pole at half the sample
  // rate.
  hz = std::clamp(hz, 10.0, kRate * 0.45);
  double g = std::tan(3.141592653589793 * hz / kRate);
  double k = 1.0 / std::max(q, 0.1);
  double a1 = 1.0 / (1.0 + g * (g + k));
  double a2 = g * a1;
  double a3 = g * a2;
  double v3 = x - ic2_;
  double v1 = a1 * ic1_ + a2 * v3;
  double v2 = ic2_ + a2 * ic1_ + a3 * v3;
  ic1_ = 2.0 * v1 - ic1_;
  ic2_ = 2.0 * v2 - ic2_;
  return Out{float(v2), float(v1), float(x - k * v1 - v2)};
}

} // namespace synth
