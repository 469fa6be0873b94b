// An attack-decay-sustain-release envelope, the loudness shape of one note.
#pragma once

#include <algorithm>

namespace synth {

struct Adsr {
  double attack = 0.005; // seconds from 0 to full
  double decay = 0.1;    // seconds from full down to sustain
  double sustain = 0.7;  // level held while the note is held, 0..1
  double release = 0.1;  // seconds from the level at release down to 0

  // Level at `t` seconds into a note held for `held` seconds (then released).
  double At(double t, double held) const {
    if (t < 0.0) return 0.0;
    if (t >= held) {
      double r = release > 0.0 ? 1.0 - (t - held) / release : 0.0;
      return r <= 0.0 ? 0.0 : Held(held) * r * r; // squared: falls off the way a ringing note does
    }
    return Held(t);
  }
  // Seconds until the note is silent.
  double Length(double held) const { return held + release; }

private:
  double Held(double t) const {
    if (t < attack) return t / attack;
    double d = decay > 0.0 ? std::min(1.0, (t - attack) / decay) : 1.0;
    return 1.0 - (1.0 - sustain) * (1.0 - (1.0 - d) * (1.0 - d));
  }
};

} // namespace synth
