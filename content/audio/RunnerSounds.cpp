/*
 * Synthesizes a few short effects and one looping tune, and caches each under its name. The
 * effects end in FinishEffect and the tune in FinishLoop, its buffer wrapping late notes round to
 * the start instead of cutting them off. GetRunnerSound does the work on the first request for a
 * name, so that caller waits while the clip is made.
 */
#include "content/audio/RunnerSounds.h"

#include "content/audio/Instruments.h"
#include "content/audio/Noise.h"
#include "content/audio/SampleBuffer.h"
#include "content/audio/Svf.h"

#include <cmath>
#include <map>
#include <string>

using namespace synth;

namespace {

fw::ClipData Start() {
  // A rising two-note chime.
  SampleBuffer out(0.7, false);
  out.Mix(Bell(880.0, 0.5), 0.0, 0.7f);
  out.Mix(Bell(1318.5, 0.5), 0.09, 0.8f);
  return out.FinishEffect();
}

fw::ClipData Hit() {
  // A metal ball knocking on stone: a short inharmonic ping over a dull thud.
  Noise noise(23);
  Svf body;
  SampleBuffer out(0.25, false);
  out.Mix(Generate(0.25, [&](double t) {
    const double ping = 0.5 * std::sin(kTwoPi * 2150.0 * t) * std::exp(-t / 0.035) +
                        0.3 * std::sin(kTwoPi * 3310.0 * t) * std::exp(-t / 0.02);
    const double thud = body.Low(noise.White(), 380.0, 0.9) * std::exp(-t / 0.03);
    return ping + 1.4 * thud;
  }), 0.0);
  return out.FinishEffect();
}

fw::ClipData Pickup() {
  // A bright upward sparkle.
  SampleBuffer out(0.5, false);
  const double notes[] = {1046.5, 1318.5, 1568.0, 2093.0};
  for (int i = 0; i < 4; ++i) out.Mix(Bell(notes[i], 0.25), 0.045 * i, 0.6f);
  return out.FinishEffect();
}

fw::ClipData Dead() {
  // A falling buzz and a low thump.
  double phase = 0.0;
  SampleBuffer out(1.1, false);
  out.Mix(Generate(1.0, [&](double t) {
    // Adding up the phase keeps the wave continuous as the pitch falls from 580 to about 118 Hz at
    // 1 s; the step counts on one call per frame at kRate.
    phase += (520.0 * std::exp(-t * 2.2) + 60.0) / kRate;
    const double saw = 2.0 * (phase - std::floor(phase)) - 1.0;
    return 0.6 * saw * std::exp(-t * 2.0);
  }), 0.0);
  out.Mix(Kick(), 0.0, 0.9f);
  return out.FinishEffect();
}

fw::ClipData Music() {
  // Eight bars of a bright arpeggio over a walking bass, 132 beats a minute, looping.
  const double beat = 60.0 / 132.0;
  const double bars = 8.0;
  // 32 beats, about 14.5 s. The length must stay a whole number of bars, or the beat would stumble
  // where the loop joins.
  SampleBuffer out(bars * 4.0 * beat, true);
  // A minor, F, C, G: root notes and their arpeggios.
  const double roots[] = {110.0, 87.31, 130.81, 98.0};
  const double chords[4][3] = {{440.0, 523.25, 659.25}, {349.23, 440.0, 523.25},
                               {392.0, 523.25, 659.25}, {392.0, 493.88, 587.33}};
  for (int bar = 0; bar < int(bars); ++bar) {
    const int c = bar % 4;
    for (int step = 0; step < 8; ++step) {
      const double at = (bar * 4.0 + step * 0.5) * beat;
      // Picks chord tones 0 1 2 1, then 1 2 0 1; the second four play an octave higher.
      const int tone = (step % 4 == 3) ? 1 : step % 3;
      out.Mix(Marimba(chords[c][tone] * (step >= 4 ? 2.0 : 1.0), 0.4), at, 0.32f);
    }
    // The third beat goes up a fifth, from 110 to 165 Hz in the A minor bars.
    for (int b = 0; b < 4; ++b) out.Mix(Bass(roots[c] * (b == 2 ? 1.5 : 1.0), beat * 0.8, 0.7), (bar * 4.0 + b) * beat, 0.5f);
    for (int b = 0; b < 4; ++b) {
      if (b % 2 == 0) out.Mix(Kick(), (bar * 4.0 + b) * beat, 0.5f);
      // `b` stays below 8, so bar * 8 + b gives each hat in the loop its own seed.
      out.Mix(HiHat(false, uint32_t(bar * 8 + b)), (bar * 4.0 + b + 0.5) * beat, 0.22f);
    }
  }
  return out.FinishLoop();
}

} // namespace

const fw::ClipData& GetRunnerSound(std::string_view name) {
  static std::map<std::string, fw::ClipData, std::less<>> cache;
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  fw::ClipData clip;
  if (name == "runner-start") clip = Start();
  else if (name == "runner-hit") clip = Hit();
  else if (name == "runner-pickup") clip = Pickup();
  else if (name == "runner-dead") clip = Dead();
  else if (name == "runner-music") clip = Music();
  // An unknown name is stored too, as an empty clip.
  return cache.emplace(std::string(name), std::move(clip)).first->second;
}
