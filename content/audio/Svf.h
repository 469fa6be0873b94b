// A state-variable filter (trapezoidal, after Zavalishin): low-, band- and high-pass at once, stable while
// its cutoff moves every sample, which sweeps and growls need.
#pragma once

namespace synth {

class Svf {
public:
  struct Out {
    float low, band, high;
  };
  // `hz` is clamped below half the sample rate; `q` 0.5 (soft) .. 10 (ringing).
  Out Process(float x, double hz, double q = 0.707);
  float Low(float x, double hz, double q = 0.707) { return Process(x, hz, q).low; }
  float Band(float x, double hz, double q = 0.707) { return Process(x, hz, q).band; }
  float High(float x, double hz, double q = 0.707) { return Process(x, hz, q).high; }

private:
  double ic1_ = 0.0, ic2_ = 0.0;
};

} // namespace synth
