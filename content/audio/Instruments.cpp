/*
 * Synthesises single notes and drum hits as sample buffers. Each voice sets up its oscillators,
 * filters and noise, then hands Generate a function of the time in seconds that returns one
 * sample. Phases and filter memories advance with each call, so samples must be produced once and
 * in order. Held voices shape loudness with Adsr and outlast `held` by the release, struck ones
 * use exponential decays, and all finish through EaseEnds.
 */
#include "content/audio/Instruments.h"

#include "content/audio/Adsr.h"
#include "content/audio/Noise.h"
#include "content/audio/Svf.h"

#include <algorithm>

namespace synth {
namespace {

// Frequency ratio of an interval in hundredths of a semitone: 1200 gives 2, and -7 gives about
// 0.996, which turns 440 Hz into 438.2.
double Cents(double c) { return std::pow(2.0, c / 1200.0); }

} // namespace

// Ramps both ends linearly in place, so the first and last samples are exactly 0 and the note
// neither starts nor stops with a click. An empty note passes through untouched.
void EaseEnds(std::vector<float>& note, double inSeconds, double outSeconds) {
  const size_t n = note.size();
  // The extra 1 keeps the ramp at one sample or more, even for 0 seconds; the cap at n keeps a
  // note shorter than its ramp within bounds.
  size_t in = std::min(n, size_t(inSeconds * kRate) + 1);
  size_t out = std::min(n, size_t(outSeconds * kRate) + 1);
  for (size_t i = 0; i < in; ++i) note[i] *= float(i) / float(in);
  for (size_t i = 0; i < out; ++i) note[n - 1 - i] *= float(i) / float(out);
}

std::vector<float> Marimba(double hz, double seconds) {
  // A struck bar: the fundamental rings, the bar's high modes (about 3.9 and 10 times up) die fast and give
  // the woody attack.
  Oscillator f(Wave::Sine), p2(Wave::Sine), p3(Wave::Sine);
  auto note = Generate(seconds, [&](double t) {
    double attack = std::min(1.0, t / 0.002);
    // After 0.05 s the second mode is down to 37% of its start while the fundamental still has
    // 87%.
    return attack * (f.Next(hz) * std::exp(-t / 0.35) + 0.3 * p2.Next(hz * 3.93) * std::exp(-t / 0.05) +
                     0.08 * p3.Next(hz * 10.1) * std::exp(-t / 0.012));
  });
  EaseEnds(note, 0.002, 0.05);
  return note;
}

// A plucked string as a loop of noise one period long: reading it round and round gives the pitch,
// and averaging neighbours on each pass dulls the tone as it fades. `hz` must be above 0, as it
// divides the sample rate.
std::vector<float> Pluck(double hz, double seconds, uint32_t seed) {
  Noise noise(seed);
  // The string's averaging filter delays by half a sample; take it off the loop length to stay in tune.
  size_t period = size_t(std::max(2.0, kRate / hz - 0.5));
  std::vector<float> line(period);
  Svf soften;
  // The cutoff follows the pitch, so low and high strings start with a similar balance of
  // overtones.
  for (float& v : line) v = soften.Low(noise.White(), hz * 6.0);
  size_t at = 0;
  float previous = 0.0f;
  auto note = Generate(seconds, [&](double) {
    float v = line[at];
    // The average is heard one round later. Its gain is at most 0.997 a round, about 0.74 after
    // 100 rounds, so high notes, which go round more often, die sooner.
    line[at] = 0.4985f * (v + previous); // a little below 0.5: the string loses energy each round
    previous = v;
    if (++at == period) at = 0;
    return v;
  });
  // Thicken the thin top of the string with a sine body an octave below the attack's brightness.
  Oscillator body(Wave::Sine);
  for (size_t i = 0; i < note.size(); ++i) {
    double t = double(i) / kRate;
    note[i] = note[i] * 0.8f + float(0.35 * body.Next(hz) * std::exp(-t / 0.4) * std::min(1.0, t / 0.004));
  }
  EaseEnds(note, 0.003, 0.08);
  return note;
}

std::vector<float> Pad(const std::vector<double>& hz, double held) {
  const Adsr env{.attack = 0.7, .decay = 0.6, .sustain = 0.8, .release = 1.4};
  std::vector<Oscillator> oscs;
  std::vector<double> freqs;
  for (size_t i = 0; i < hz.size(); ++i) {
    // Two saws per note, slightly flat and slightly sharp, beat slowly against each other and
    // widen the chord.
    for (double detune : {-7.0, 6.0}) {
      oscs.emplace_back(Wave::Saw, 0.13 * double(oscs.size()));
      freqs.push_back(hz[i] * Cents(detune));
    }
  }
  Svf filter;
  // Keeps the level independent of the chord size: three notes make six saws, each at 1/6. The
  // floor of 1 avoids dividing by zero for an empty chord, which comes out silent.
  const double norm = 1.0 / std::max<size_t>(1, oscs.size());
  auto note = Generate(env.Length(held), [&](double t) {
    double sum = 0.0;
    for (size_t i = 0; i < oscs.size(); ++i) sum += oscs[i].Next(freqs[i]);
    // Drifts between 600 and 1200 Hz, one sweep in about 6.7 s.
    double cutoff = 900.0 + 300.0 * std::sin(kTwoPi * 0.15 * t);
    return filter.Low(float(sum * norm), cutoff, 0.6) * 2.0 * env.At(t, held);
  });
  EaseEnds(note);
  return note;
}

std::vector<float> Bass(double hz, double held, double brightness) {
  const Adsr env{.attack = 0.004, .decay = 0.2, .sustain = 0.65, .release = 0.06};
  Oscillator saw(Wave::Saw), sub(Wave::Sine);
  Svf filter;
  auto note = Generate(env.Length(held), [&](double t) {
    // With brightness 1 the cutoff starts at 1580 Hz and is near 695 Hz after 0.07 s. The sine is
    // added after the filter, so brightness leaves the low end alone.
    double cutoff = 180.0 + brightness * 1400.0 * std::exp(-t / 0.07);
    double x = filter.Low(saw.Next(hz) * 0.6f, cutoff, 1.1) + 0.7 * sub.Next(hz);
    return x * env.At(t, held);
  });
  EaseEnds(note);
  return note;
}

std::vector<float> Bell(double hz, double seconds) {
  // Two-operator FM at a ratio of 3.5: inharmonic partials that read as metal; the index decays faster
  // than the tone, so the bell starts bright and rings pure.
  Oscillator mod(Wave::Sine);
  double carrierPhase = 0.0;
  auto note = Generate(seconds, [&](double t) {
    double index = 2.5 * std::exp(-t / (seconds * 0.15));
    double m = mod.Next(hz * 3.5) * index;
    // The carrier's phase is kept by hand because the modulator is added to the phase, not to the
    // frequency.
    carrierPhase += hz / kRate;
    double c = std::sin(kTwoPi * carrierPhase + m);
    // At the end of the note this decay still stands at about 3.6%; EaseEnds takes that remainder
    // to 0.
    return c * std::exp(-t / (seconds * 0.3)) * std::min(1.0, t / 0.001);
  });
  EaseEnds(note, 0.001, 0.03);
  return note;
}

std::vector<float> Lead(double hz, double held) {
  const Adsr env{.attack = 0.01, .decay = 0.15, .sustain = 0.7, .release = 0.12};
  Oscillator sq(Wave::Square), saw(Wave::Saw);
  Svf filter;
  auto note = Generate(env.Length(held), [&](double t) {
    // Vibrato waits 0.18 s and reaches full depth at 0.38 s, so short notes stay straight. The
    // depth of 0.6% is about 10 cents either way.
    double vibrato = 1.0 + 0.006 * std::min(1.0, std::max(0.0, t - 0.18) / 0.2) * std::sin(kTwoPi * 5.5 * t);
    double f = hz * vibrato;
    double x = 0.5 * sq.Next(f) + 0.4 * saw.Next(f * Cents(5));
    return filter.Low(float(x), 2600.0, 0.8) * env.At(t, held);
  });
  EaseEnds(note);
  return note;
}

std::vector<float> Brass(const std::vector<double>& hz, double held, double brightness) {
  const Adsr env{.attack = 0.025, .decay = 0.2, .sustain = 0.65, .release = 0.18};
  std::vector<Oscillator> oscs;
  std::vector<double> freqs;
  for (double f : hz) {
    for (double detune : {-4.0, 4.0}) {
      oscs.emplace_back(Wave::Saw, 0.21 * double(oscs.size()));
      freqs.push_back(f * Cents(detune));
    }
  }
  Svf filter;
  const double norm = 1.0 / std::max<size_t>(1, oscs.size());
  auto note = Generate(env.Length(held), [&](double t) {
    double sum = 0.0;
    for (size_t i = 0; i < oscs.size(); ++i) sum += oscs[i].Next(freqs[i]);
    // Computed once and used for both cutoff and loudness, which keeps them in step.
    double e = env.At(t, held);
    // A brass note brightens as it swells: the cutoff follows the envelope.
    double cutoff = 350.0 + brightness * 2800.0 * e;
    return filter.Low(float(sum * norm), cutoff, 0.9) * 1.6 * e;
  });
  EaseEnds(note);
  return note;
}

std::vector<float> Kick() {
  Noise noise(7);
  Svf click;
  double phase = 0.0;
  auto note = Generate(0.42, [&](double t) {
    double hz = 48.0 + 110.0 * std::exp(-t / 0.035);
    // Summing the phase step by step keeps the wave continuous while the pitch falls from 158
    // towards 48 Hz; multiplying a changing pitch by t would bend it wrongly.
    phase += hz / kRate;
    double body = std::sin(kTwoPi * phase) * std::exp(-t / 0.22);
    double beater = click.Low(noise.White(), 3000.0) * std::exp(-t / 0.004);
    return body + 0.5 * beater;
  });
  // The ease-in is only half a millisecond because the beater click fades within a few.
  EaseEnds(note, 0.0005, 0.03);
  return note;
}

std::vector<float> Snare(uint32_t seed) {
  Noise noise(seed);
  Svf band;
  Oscillator tone(Wave::Triangle);
  auto note = Generate(0.3, [&](double t) {
    double shell = tone.Next(185.0 * (1.0 + 0.3 * std::exp(-t / 0.01))) * std::exp(-t / 0.05);
    double wires = band.High(noise.White(), 1500.0, 0.7) * std::exp(-t / 0.09);
    return 0.55 * shell + 0.8 * wires;
  });
  EaseEnds(note, 0.0005, 0.03);
  return note;
}

std::vector<float> HiHat(bool open, uint32_t seed) {
  Noise noise(seed);
  Svf hp, ring;
  double decay = open ? 0.22 : 0.035;
  // The length goes with the decay: an open hat has fallen to about 10% after 0.5 s, a closed one
  // to about 3% after 0.12 s.
  auto note = Generate(open ? 0.5 : 0.12, [&](double t) {
    double n = hp.High(noise.White(), 7000.0, 0.7);
    n += 0.4 * ring.Band(noise.White(), 10500.0, 3.0);
    return n * std::exp(-t / decay);
  });
  EaseEnds(note, 0.0005, 0.02);
  return note;
}

std::vector<float> Shaker(uint32_t seed) {
  Noise noise(seed);
  Svf band;
  auto note = Generate(0.1, [&](double t) {
    // Rises for 12 ms, then decays from that peak; the max holds the decay at 1 during the rise.
    double swell = std::min(1.0, t / 0.012) * std::exp(-std::max(0.0, t - 0.012) / 0.03);
    return band.Band(noise.White(), 6500.0, 1.2) * swell;
  });
  EaseEnds(note, 0.001, 0.02);
  return note;
}

std::vector<float> HandDrum(double hz, uint32_t seed) {
  Noise noise(seed);
  Svf slap;
  double phase = 0.0;
  auto note = Generate(0.5, [&](double t) {
    // The bend is a share of `hz`, starting 35% high, so drums of different tuning drop by the
    // same interval.
    phase += hz * (1.0 + 0.35 * std::exp(-t / 0.015)) / kRate;
    double skin = std::sin(kTwoPi * phase) * std::exp(-t / 0.16);
    double hand = slap.Band(noise.White(), 1400.0, 1.0) * std::exp(-t / 0.008);
    return skin + 0.6 * hand;
  });
  EaseEnds(note, 0.0005, 0.05);
  return note;
}

std::vector<float> Taiko(uint32_t seed) {
  Noise noise(seed);
  Svf skin;
  double phase = 0.0;
  auto note = Generate(1.1, [&](double t) {
    phase += (62.0 + 40.0 * std::exp(-t / 0.03)) / kRate;
    double boom = std::sin(kTwoPi * phase) * std::exp(-t / 0.35);
    double hit = skin.Low(noise.White(), 350.0, 0.8) * std::exp(-t / 0.07);
    return boom + 1.2 * hit;
  });
  EaseEnds(note, 0.0005, 0.1);
  return note;
}

std::vector<float> BirdCall(uint32_t seed) {
  // A few quick chirps: a fast downward or upward whistle with a flutter, the way small birds call.
  Noise noise(seed);
  int chirps = 2 + int(noise.Uniform() * 3.0);
  double base = noise.Range(2600.0, 3800.0);
  double sweep = noise.Uniform() < 0.5 ? -1.0 : 1.0;
  // The smallest gap, 0.09 s, exceeds the chirp length of 0.07 s, so chirps never overlap and one
  // phase serves them all.
  double gap = noise.Range(0.09, 0.16);
  double length = 0.07;
  double phase = 0.0;
  auto note = Generate(chirps * gap + 0.1, [&](double t) {
    // Splits time into slots: with a gap of 0.1, t = 0.23 lies 0.03 s into chirp 2, the third.
    int k = int(t / gap);
    double local = t - k * gap;
    if (k >= chirps || local > length) return 0.0;
    double u = local / length;
    // An upward sweep runs from 0.825 to 1.175 times the base, a downward one the reverse.
    double hz = base * (1.0 + sweep * 0.35 * (u - 0.5)) * (1.0 + 0.03 * std::sin(kTwoPi * 38.0 * local));
    phase += hz / kRate;
    double window = std::sin(3.141592653589793 * u);
    return std::sin(kTwoPi * phase) * window * window * (k == chirps - 1 ? 0.7 : 1.0);
  });
  EaseEnds(note);
  return note;
}

} // namespace synth
