// A small mono room (Schroeder-Moorer, as in Freeverb): damped comb filters in parallel, then all-passes.
// It gives effects a little air and the music its space.
#pragma once

#include <cstddef>
#include <vector>

namespace synth {

struct ReverbDef {
  double room = 0.5; // 0 (small, short) .. 1 (hall, long)
  double damp = 0.4; // 0 (bright) .. 1 (dark)
};

class Reverb {
public:
  explicit Reverb(const ReverbDef& def = {});
  // The wet signal for input `x` (the caller mixes it with the dry one).
  float Process(float x);

private:
  struct Comb {
    std::vector<float> line;
    std::size_t at = 0;
    float store = 0.0f;
  };
  struct AllPass {
    std::vector<float> line;
    std::size_t at = 0;
  };
  std::vector<Comb> combs_;
  std::vector<AllPass> allPasses_;
  float feedback_;
  float damp_;
};

} // namespace synth
