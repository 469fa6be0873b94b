// Battle sounds: bodies, blows and voices. Mostly shaped noise, kept low and round so that many of them at
// once stay a rumble rather than a hiss.
#include "content/audio/Adsr.h"
#include "content/audio/Instruments.h"
#include "content/audio/Noise.h"
#include "content/audio/SampleBuffer.h"
#include "content/audio/SoundRecipes.h"
#include "content/audio/Svf.h"

#include <algorithm>

namespace recipes {

using namespace synth;

fw::ClipData Hit() {
  // A punch: a falling low thump, a short crack of noise, and a little grit.
  Noise noise(61);
  Svf crack, grit;
  double phase = 0.0;
  SampleBuffer out(0.35, false);
  out.Mix(Generate(0.35, [&](double t) {
    phase += (55.0 + 130.0 * std::exp(-t / 0.025)) / kRate;
    double thump = std::sin(kTwoPi * phase) * std::exp(-t / 0.09);
    double n = noise.White();
    double smack = crack.Low(n, 2600.0, 0.8) * std::exp(-t / 0.018);
    double crunch = grit.Band(n, 900.0, 2.0) * std::exp(-t / 0.05);
    return thump + 0.9 * smack + 0.5 * crunch;
  }), 0.0);
  out.Saturate(2.0f);
  return out.FinishEffect();
}

fw::ClipData Explosion() {
  // A blast: noise whose brightness falls from a crack to a rumble, over a deep falling boom.
  Noise noise(71);
  Svf body, boomFilter;
  double phase = 0.0;
  SampleBuffer out(2.4, false);
  out.Mix(Generate(2.2, [&](double t) {
    double env = std::min(1.0, t / 0.004) * std::exp(-t / 0.45);
    double cutoff = 150.0 + 4500.0 * std::exp(-t / 0.12);
    double n = 0.6 * noise.White() + 1.5 * noise.Brown();
    double roar = body.Low(float(n), cutoff, 0.9);
    phase += (30.0 + 60.0 * std::exp(-t / 0.08)) / kRate;
    double boom = boomFilter.Low(float(std::sin(kTwoPi * phase)), 200.0) * std::exp(-t / 0.4);
    return (roar * 1.4 + boom) * env;
  }), 0.0);
  out.Saturate(1.8f);
  out.AddReverb({.room = 0.7, .damp = 0.6}, 0.3f);
  return out.FinishEffect();
}

fw::ClipData Blood() {
  // A wet splatter: a few resonant squelches whose pitch drops, over a soft body thud.
  Noise noise(83);
  SampleBuffer out(0.8, false);
  for (int i = 0; i < 5; ++i) {
    double at = i == 0 ? 0.0 : noise.Range(0.03, 0.4);
    double top = noise.Range(900.0, 1600.0);
    double length = noise.Range(0.06, 0.12);
    Svf squelch;
    Noise grain(100 + i);
    out.Mix(Generate(length, [&](double t) {
      double u = t / length;
      double hz = top * (1.0 - 0.7 * u);
      double env = std::sin(3.14159 * u) * (1.0 - 0.5 * u);
      return squelch.Band(grain.White(), hz, 5.0) * env * 2.5;
    }), at, i == 0 ? 1.0f : float(noise.Range(0.4, 0.8)));
  }
  double phase = 0.0;
  out.Mix(Generate(0.2, [&](double t) {
    phase += (70.0 + 50.0 * std::exp(-t / 0.02)) / kRate;
    return std::sin(kTwoPi * phase) * std::exp(-t / 0.06);
  }), 0.0, 0.6f);
  out.AddReverb({.room = 0.3, .damp = 0.5}, 0.15f);
  return out.FinishEffect();
}

fw::ClipData Footstep() {
  // A heavy foot on earth: a dull thud and a brush of dirt.
  Noise noise(91);
  Svf earth, dirt;
  double phase = 0.0;
  SampleBuffer out(0.22, false);
  out.Mix(Generate(0.22, [&](double t) {
    phase += (48.0 + 45.0 * std::exp(-t / 0.02)) / kRate;
    double thud = std::sin(kTwoPi * phase) * std::exp(-t / 0.05);
    double n = noise.White();
    double soil = earth.Low(n, 450.0, 0.8) * std::exp(-t / 0.035);
    double scuff = dirt.Band(n, 2800.0, 1.0) * std::exp(-t / 0.012);
    return thud + 1.2 * soil + 0.2 * scuff;
  }), 0.0);
  return out.FinishEffect();
}

fw::ClipData WingBeat() {
  // One stroke of a leathery wing: a push of air that swells and falls in pitch, with a soft whump.
  Noise noise(97);
  Svf air, whump;
  const double length = 0.32;
  SampleBuffer out(0.36, false);
  out.Mix(Generate(length, [&](double t) {
    double u = t / length;
    double swell = std::pow(std::sin(3.14159 * u), 2.0);
    double hz = 350.0 + 700.0 * std::sin(3.14159 * u);
    double n = noise.White();
    return (air.Band(n, hz, 0.9) * 1.5 + whump.Low(n, 180.0, 0.7) * 2.0 * (1.0 - u)) * swell;
  }), 0.0);
  return out.FinishEffect();
}

fw::ClipData Growl(GrowlSize size) {
  // A roar is a throat and a mouth: a rough pitched buzz (with a subharmonic and an irregular flutter) plus
  // breath noise, shaped by three vocal-tract resonances. Bigger animals have a lower voice, lower
  // resonances, a longer call and a darker mouth.
  struct Voice {
    double seconds, hz;
    double formants[3];
    double dark;     // final low-pass, Hz
    double flutter;  // rate of the throat's flutter, Hz
    double sub;      // subharmonic level
    uint32_t seed;
  };
  static const Voice voices[] = {
      {0.8, 240.0, {650.0, 1500.0, 2900.0}, 5200.0, 38.0, 0.25, 201},
      {1.2, 135.0, {430.0, 1050.0, 2300.0}, 3600.0, 30.0, 0.4, 202},
      {1.7, 72.0, {280.0, 720.0, 1750.0}, 2300.0, 23.0, 0.6, 203},
  };
  const Voice& v = voices[int(size)];
  const Adsr env{.attack = 0.06 + 0.05 * int(size), .decay = 0.3, .sustain = 0.8, .release = 0.35 + 0.1 * int(size)};
  const double held = v.seconds - env.release;

  Noise noise(v.seed);
  Oscillator buzz(Wave::Saw), subOsc(Wave::Saw), rumble(Wave::Sine);
  Svf f1, f2, f3, dark;
  double jitter = 0.0, flutterPhase = 0.0;
  SampleBuffer out(v.seconds + 0.3, false);
  out.Mix(Generate(v.seconds, [&](double t) {
    double u = t / v.seconds;
    // Pitch rises into the roar, holds, and sags at the end as the breath runs out.
    double contour = 0.8 + 0.3 * std::sin(3.14159 * std::min(1.0, u * 1.4)) - 0.15 * u;
    jitter = jitter * 0.999 + noise.White() * 0.002;
    double hz = v.hz * contour * (1.0 + jitter);
    flutterPhase += v.flutter * (1.0 + 0.3 * jitter * 50.0) / kRate;
    double flutter = 0.65 + 0.35 * std::sin(kTwoPi * flutterPhase);
    double throat = (buzz.Next(hz) + v.sub * subOsc.Next(hz * 0.5)) * flutter;
    double source = throat * 0.8 + noise.White() * 0.45;
    // The mouth opens through the call, lifting the resonances a little.
    double open = 1.0 + 0.18 * std::sin(3.14159 * u);
    double shaped = f1.Band(float(source), v.formants[0] * open, 4.0) +
                    0.7 * f2.Band(float(source), v.formants[1] * open, 5.0) +
                    0.35 * f3.Band(float(source), v.formants[2] * open, 6.0);
    double low = dark.Low(float(shaped), v.dark, 0.7);
    double chest = size == GrowlSize::Large ? 0.35 * rumble.Next(hz * 0.5) : 0.0;
    return (low * 2.2 + chest) * env.At(t, held);
  }), 0.0);
  out.Saturate(2.2f);
  out.AddReverb({.room = 0.45, .damp = 0.5}, 0.15f);
  return out.FinishEffect();
}

fw::ClipData Firework() {
  // A rocket whistles up, bursts, and its sparks crackle away.
  Noise noise(113);
  SampleBuffer out(2.8, false);
  const double launch = 0.65;
  {
    Svf hiss;
    double phase = 0.0;
    out.Mix(Generate(launch, [&](double t) {
      double u = t / launch;
      phase += (900.0 + 1500.0 * u + 40.0 * std::sin(kTwoPi * 9.0 * t)) / kRate;
      double env = std::min(1.0, t / 0.05) * (0.4 + 0.6 * u);
      return (0.35 * std::sin(kTwoPi * phase) + 0.5 * hiss.High(noise.White(), 3000.0)) * env;
    }), 0.0, 0.5f);
  }
  {
    Svf body;
    double phase = 0.0;
    out.Mix(Generate(0.8, [&](double t) {
      phase += (45.0 + 60.0 * std::exp(-t / 0.04)) / kRate;
      double cutoff = 300.0 + 5000.0 * std::exp(-t / 0.05);
      double bang = body.Low(noise.White(), cutoff, 0.8) * std::exp(-t / 0.15);
      return (bang + 0.8 * std::sin(kTwoPi * phase) * std::exp(-t / 0.2)) * std::min(1.0, t / 0.002);
    }), launch, 1.0f);
  }
  for (int i = 0; i < 45; ++i) {
    // Sparks thin out over time: draw their times from a falling density.
    double u = noise.Uniform();
    double at = launch + 0.08 + 1.6 * u * u;
    double hz = noise.Range(2500.0, 6500.0);
    Svf crackle;
    Noise grain(300 + i);
    out.Mix(Generate(0.006, [&](double t) {
      return crackle.Band(grain.White(), hz, 2.0) * std::exp(-t / 0.0015) * 3.0;
    }), at, float(0.5 * (1.0 - 0.6 * u * u)));
  }
  out.AddReverb({.room = 0.8, .damp = 0.4}, 0.35f);
  return out.FinishEffect();
}

} // namespace recipes
