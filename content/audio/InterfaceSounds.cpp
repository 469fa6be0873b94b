// Interface and reward sounds: short, bright and friendly, tuned to C major so that rewards heard together
// (gold and an upgrade) agree with each other.
#include "content/audio/Instruments.h"
#include "content/audio/Noise.h"
#include "content/audio/SampleBuffer.h"
#include "content/audio/SoundRecipes.h"
#include "content/audio/Svf.h"

namespace recipes {

using namespace synth;

fw::ClipData Click() {
  // A soft wooden tick: a short sine blip that drops a little in pitch, with a breath of noise on top.
  Noise noise(11);
  Svf air;
  double phase = 0.0;
  SampleBuffer out(0.07, false);
  out.Mix(Generate(0.07, [&](double t) {
    phase += (1150.0 + 450.0 * std::exp(-t / 0.006)) / kRate;
    double tone = std::sin(kTwoPi * phase) * std::exp(-t / 0.012);
    double tick = air.Band(noise.White(), 4200.0, 1.5) * std::exp(-t / 0.0025);
    return tone + 0.35 * tick + 0.15 * std::sin(2.0 * kTwoPi * phase) * std::exp(-t / 0.006);
  }), 0.0);
  return out.FinishEffect();
}

fw::ClipData Close() {
  // Two quick falling notes (A5, D5): the "back" answer to the click's "go".
  SampleBuffer out(0.25, false);
  auto note = [](double hz) {
    Oscillator tri(Wave::Triangle), sine(Wave::Sine);
    return Generate(0.14, [&](double t) {
      double env = std::min(1.0, t / 0.003) * std::exp(-t / 0.035);
      return (0.5 * tri.Next(hz) + 0.7 * sine.Next(hz)) * env;
    });
  };
  out.Mix(note(NoteHz(81)), 0.0);
  out.Mix(note(NoteHz(74)), 0.065, 0.9f);
  return out.FinishEffect();
}

fw::ClipData Coin() {
  // The classic pickup: a short B5 jumping to a ringing E6.
  SampleBuffer out(0.6, false);
  auto note = [](double hz, double decay, double seconds) {
    Oscillator sq(Wave::Square), sine(Wave::Sine);
    Svf soften;
    return Generate(seconds, [&](double t) {
      double x = soften.Low(sq.Next(hz) * 0.35f, 4500.0) + 0.6 * sine.Next(hz);
      return x * std::min(1.0, t / 0.002) * std::exp(-t / decay);
    });
  };
  out.Mix(note(NoteHz(83), 0.2, 0.075), 0.0);
  out.Mix(note(NoteHz(88), 0.16, 0.5), 0.07);
  out.AddReverb({.room = 0.35, .damp = 0.3}, 0.15f);
  return out.FinishEffect();
}

fw::ClipData Gem() {
  // Crystal: a fast upward run of bells (E6 G#6 B6 E7) and a few high glints after it.
  SampleBuffer out(1.3, false);
  const int run[] = {88, 92, 95, 100};
  for (int i = 0; i < 4; ++i) out.Mix(Bell(NoteHz(run[i]), 0.9), 0.05 * i, 0.5f);
  Noise noise(23);
  for (int i = 0; i < 6; ++i) {
    double at = 0.2 + 0.09 * i + noise.Range(0.0, 0.03);
    out.Mix(Bell(noise.Range(4500.0, 7500.0), 0.25), at, 0.15f);
  }
  out.AddReverb({.room = 0.6, .damp = 0.2}, 0.3f);
  return out.FinishEffect();
}

fw::ClipData Upgrade() {
  // A rising arpeggio C5 E5 G5 C6 on a soft square, the last note held, over a short rising whoosh.
  SampleBuffer out(1.0, false);
  const int run[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) {
    double held = i == 3 ? 0.3 : 0.06;
    out.Mix(Lead(NoteHz(run[i]), held), 0.07 * i, 0.5f);
    out.Mix(Marimba(NoteHz(run[i] + 12), 0.4), 0.07 * i, 0.25f);
  }
  Noise noise(31);
  Svf sweep;
  out.Mix(Generate(0.35, [&](double t) {
    return sweep.Band(noise.White(), 800.0 + 5000.0 * t / 0.35, 1.5) * std::sin(3.14159 * t / 0.35) * 0.25;
  }), 0.0);
  out.AddReverb({.room = 0.45, .damp = 0.3}, 0.2f);
  return out.FinishEffect();
}

fw::ClipData Evolve() {
  // Growing up: a chord that glides upward and opens, landing on a bright C major with bells.
  SampleBuffer out(2.2, false);
  std::vector<Oscillator> oscs;
  const double target[] = {NoteHz(60), NoteHz(64), NoteHz(67), NoteHz(72)};
  for (int i = 0; i < 8; ++i) oscs.emplace_back(Wave::Saw, 0.17 * i);
  Svf filter;
  out.Mix(Generate(1.9, [&](double t) {
    double glide = std::min(1.0, t / 0.7);
    double bend = std::pow(2.0, -7.0 / 12.0 * (1.0 - glide * glide * (3.0 - 2.0 * glide)));
    double sum = 0.0;
    for (int i = 0; i < 8; ++i) sum += oscs[i].Next(target[i / 2] * bend * (i % 2 ? 1.004 : 0.996));
    double env = std::min(1.0, t / 0.15) * (t < 1.2 ? 1.0 : std::exp(-(t - 1.2) / 0.25));
    return filter.Low(float(sum / 8.0), 400.0 + 3500.0 * glide, 1.2) * env;
  }), 0.0, 0.9f);
  const int bells[] = {84, 88, 91, 96};
  for (int i = 0; i < 4; ++i) out.Mix(Bell(NoteHz(bells[i]), 1.0), 0.7 + 0.06 * i, 0.35f);
  out.Mix(Marimba(NoteHz(48), 1.2), 0.7, 0.5f);
  out.AddReverb({.room = 0.7, .damp = 0.3}, 0.3f);
  return out.FinishEffect();
}

fw::ClipData Ultimate() {
  // The top of the ladder: a drum boom, a full brass C major swelling in, and a cascade of bells.
  SampleBuffer out(3.0, false);
  out.Mix(Taiko(41), 0.0, 0.9f);
  out.Mix(Taiko(42), 0.5, 0.6f);
  out.Mix(Brass({NoteHz(48), NoteHz(55), NoteHz(60), NoteHz(64), NoteHz(67)}, 1.3, 1.2), 0.02, 0.7f);
  out.Mix(Bass(NoteHz(36), 1.3, 0.5), 0.0, 0.5f);
  const int bells[] = {79, 84, 88, 91, 96, 100};
  for (int i = 0; i < 6; ++i) out.Mix(Bell(NoteHz(bells[i]), 1.1), 0.35 + 0.08 * i, 0.3f);
  out.AddReverb({.room = 0.8, .damp = 0.35}, 0.35f);
  out.Saturate(1.2f);
  return out.FinishEffect();
}

fw::ClipData CannotBuy() {
  // "Uh-uh": two short, low, muffled notes falling a minor third; clearly a no, never harsh.
  SampleBuffer out(0.4, false);
  auto note = [](double hz) {
    Oscillator sq(Wave::Square), sine(Wave::Sine);
    Svf muffle;
    return Generate(0.13, [&](double t) {
      double env = std::min(1.0, t / 0.005) * (t < 0.09 ? 1.0 : std::max(0.0, 1.0 - (t - 0.09) / 0.04));
      return (muffle.Low(sq.Next(hz) * 0.5f, 900.0, 0.9) + 0.5 * sine.Next(hz)) * env;
    });
  };
  out.Mix(note(NoteHz(58)), 0.0);
  out.Mix(note(NoteHz(55)), 0.16);
  return out.FinishEffect();
}

fw::ClipData Fade() {
  // The banner's entrance: an airy upward sweep with a small chime at its top.
  SampleBuffer out(0.9, false);
  Noise noise(53);
  Svf sweep;
  out.Mix(Generate(0.5, [&](double t) {
    double u = t / 0.5;
    return sweep.Band(noise.White(), 500.0 + 3500.0 * u * u, 2.0) * std::sin(3.14159 * u);
  }), 0.0, 0.7f);
  out.Mix(Bell(NoteHz(88), 0.5), 0.35, 0.3f);
  out.AddReverb({.room = 0.5, .damp = 0.3}, 0.25f);
  return out.FinishEffect();
}

} // namespace recipes
