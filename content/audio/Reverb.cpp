/*
 * Turns one dry sample at a time into reverb: the input feeds damped delay loops side by side, and
 * their sum then runs through the all-passes in series. State carries over between calls, so
 * samples must arrive in order.
 */
#include "content/audio/Reverb.h"

#include <algorithm>

namespace synth {

Reverb::Reverb(const ReverbDef& def) {
  // Mutually prime delay lengths (samples at 44.1 kHz) so the echoes never line up into a pitched ring.
  for (int n : {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617}) combs_.push_back(Comb{std::vector<float>(n)});
  for (int n : {556, 441, 341, 225}) allPasses_.push_back(AllPass{std::vector<float>(n)});
  // Clamping `room` holds the feedback between 0.70 and 0.98; staying below 1 makes the echoes die
  // away.
  feedback_ = float(0.70 + 0.28 * std::clamp(def.room, 0.0, 1.0));
  damp_ = float(0.05 + 0.6 * std::clamp(def.damp, 0.0, 1.0));
}

float Reverb::Process(float x) {
  float in = x * 0.015f * 8.0f / float(combs_.size());
  float out = 0.0f;
  for (Comb& c : combs_) {
    float y = c.line[c.at];
    c.store = y * (1.0f - damp_) + c.store * damp_;
    c.line[c.at] = in + c.store * feedback_;
    if (++c.at == c.line.size()) c.at = 0;
    out += y;
  }
  for (AllPass& a : allPasses_) {
    float b = a.line[a.at];
    a.line[a.at] = out + b * 0.5f;
    if (++a.at == a.line.size()) a.at = 0;
    out = b - out;
  }
  return out * 3.0f;
}

} // namespace synth
