/*
 * Builds short synthesized clips and hands them out by name from a cache. Each recipe mixes
 * computed notes into a SampleBuffer at set times, adds reverb where it wants some space, and ends
 * in FinishEffect, which levels and trims the result. GetPetSound runs a recipe on the first
 * request for its name and keeps the clip in a static map; two of its branches return the shared
 * library's clip instead. Noise seeds are fixed, so a recipe gives the same clip on each run.
 */
#include "content/audio/PetSounds.h"

#include "content/audio/Instruments.h"
#include "content/audio/Noise.h"
#include "content/audio/SampleBuffer.h"
#include "content/audio/SoundLibrary.h"
#include "content/audio/Svf.h"

#include <map>
#include <string>

namespace {

using namespace synth;

// A tone gliding from `from` to `to` Hz over `seconds`, with a soft attack and an exponential tail.
std::vector<float> Glide(double from, double to, double seconds, Wave wave, double decay) {
  Oscillator osc(wave);
  return Generate(seconds, [&](double t) {
    // The pitch moves by equal ratios, not equal steps in Hz: 300 to 900 over 0.18 s passes about
    // 520 at the midpoint. Both ends must be above zero.
    const double hz = from * std::pow(to / from, t / seconds);
    // The 5 ms ramp starts the tone from zero so it does not click; `decay` is the time in seconds
    // in which the tail falls to about 37%.
    return osc.Next(hz) * std::min(1.0, t / 0.005) * std::exp(-t / decay);
  });
}

fw::ClipData Feed() {
  SampleBuffer out(0.25, false);
  out.Mix(Glide(300, 900, 0.18, Wave::Sine, 0.08), 0.0);
  out.Mix(Glide(600, 1800, 0.12, Wave::Triangle, 0.05), 0.02, 0.4f);
  return out.FinishEffect();
}

fw::ClipData Slurp() {
  Noise noise(5);
  Svf filter;
  SampleBuffer out(0.35, false);
  out.Mix(Generate(0.35, [&](double t) {
    const double hz = 500.0 + 1800.0 * t;
    // The half sine is zero at both ends and highest at 0.175 s, while the band climbs from 500 to
    // 1130 Hz.
    return filter.Band(float(noise.White()), hz, 4.0) * std::sin(3.14159 * t / 0.35);
  }), 0.0);
  return out.FinishEffect();
}

fw::ClipData Gulp() {
  SampleBuffer out(0.3, false);
  out.Mix(Glide(420, 160, 0.22, Wave::Sine, 0.07), 0.0);
  out.Mix(Glide(260, 110, 0.2, Wave::Sine, 0.06), 0.08, 0.7f);
  return out.FinishEffect();
}

fw::ClipData EvolveDark() {
  // A deep swell rising for three seconds under a slow shimmer.
  SampleBuffer out(3.4, false);
  Oscillator a(Wave::Saw), b(Wave::Saw), lfo(Wave::Sine);
  Svf filter;
  out.Mix(Generate(3.4, [&](double t) {
    // The pitch doubles every 2 s, from 55 to about 179 Hz; the second saw runs 0.7% sharp, so the
    // two drift in and out of phase.
    const double hz = 55.0 * std::pow(2.0, t / 2.0);
    const double env = std::min(1.0, t / 2.5) * std::min(1.0, (3.4 - t) / 0.4);
    const double x = 0.5 * a.Next(hz) + 0.5 * b.Next(hz * 1.007);
    return filter.Low(float(x), 200.0 + 1400.0 * t / 3.4, 1.2) * env * (0.8 + 0.2 * lfo.Next(6.0));
  }), 0.0);
  out.AddReverb({.room = 0.8, .damp = 0.4}, 0.3f);
  return out.FinishEffect();
}

fw::ClipData EvolveBright() {
  SampleBuffer out(2.2, false);
  const int notes[] = {72, 76, 79, 84, 88};
  for (int i = 0; i < 5; ++i) out.Mix(Bell(NoteHz(notes[i]), 1.6), i * 0.09, 0.6f);
  out.AddReverb({.room = 0.7, .damp = 0.3}, 0.3f);
  return out.FinishEffect();
}

fw::ClipData Boil() {
  // Bubbles: short rising blips at uneven moments over a low simmer.
  Noise noise(21);
  SampleBuffer out(1.4, false);
  for (int i = 0; i < 16; ++i) {
    // Bubbles start before 1.2 s and last 0.06 s, so they end inside the 1.4 s buffer. Reordering
    // the Uniform calls would change the whole pattern.
    const double at = noise.Uniform() * 1.2;
    const double base = 180.0 + noise.Uniform() * 260.0;
    out.Mix(Glide(base, base * 2.2, 0.06, Wave::Sine, 0.03), at, 0.5f + float(noise.Uniform()) * 0.4f);
  }
  return out.FinishEffect();
}

fw::ClipData Yahoo() {
  // A cheer: a quick bright arpeggio up to a held high note.
  SampleBuffer out(1.1, false);
  const int notes[] = {67, 71, 74, 79};
  for (int i = 0; i < 4; ++i) out.Mix(Lead(NoteHz(notes[i]), i == 3 ? 0.5 : 0.09), i * 0.09, i == 3 ? 0.8f : 0.6f);
  out.Mix(Marimba(NoteHz(91), 0.6), 0.27, 0.4f);
  out.AddReverb({.room = 0.4, .damp = 0.3}, 0.15f);
  return out.FinishEffect();
}

fw::ClipData Bite() {
  Noise noise(9);
  Svf filter;
  SampleBuffer out(0.15, false);
  out.Mix(Generate(0.15, [&](double t) {
    return filter.Band(float(noise.White()), 2500.0, 1.5) * std::exp(-t / 0.02) +
           0.6 * std::sin(kTwoPi * 140.0 * t) * std::exp(-t / 0.03);
  }), 0.0);
  return out.FinishEffect();
}

fw::ClipData Squish() {
  Noise noise(13);
  Svf filter;
  SampleBuffer out(0.3, false);
  out.Mix(Generate(0.3, [&](double t) {
    // The cutoff falls from 900 to 300 Hz over the 0.3 s; a longer clip needs a gentler slope, as
    // this one reaches zero at 0.45 s.
    return filter.Low(float(noise.White()), 900.0 - 2000.0 * t, 2.0) * std::exp(-t / 0.08);
  }), 0.0);
  return out.FinishEffect();
}

fw::ClipData Page() {
  Noise noise(17);
  Svf filter;
  SampleBuffer out(0.2, false);
  out.Mix(Generate(0.2, [&](double t) {
    return filter.High(float(noise.White()), 3000.0 + 6000.0 * t, 0.8) * std::sin(3.14159 * t / 0.2);
  }), 0.0);
  return out.FinishEffect();
}

} // namespace

const fw::ClipData& GetPetSound(std::string_view name) {
  // std::less<> lets find take the string_view without building a string. Map entries do not move
  // when others are added, so returned references stay valid.
  static std::map<std::string, fw::ClipData, std::less<>> cache;
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  fw::ClipData clip;
  if (name == "pet-feed") clip = Feed();
  else if (name == "pet-slurp") clip = Slurp();
  else if (name == "pet-gulp") clip = Gulp();
  else if (name == "pet-evolve-1") clip = EvolveDark();
  else if (name == "pet-evolve-2") clip = EvolveBright();
  else if (name == "pet-boil") clip = Boil();
  else if (name == "pet-yahoo") clip = Yahoo();
  else if (name == "pet-bite") clip = Bite();
  else if (name == "pet-squish") clip = Squish();
  else if (name == "pet-page") clip = Page();
  else if (name == "music-pet") return GetSound(SoundName::MusicHome);  // the calm jungle loop suits the pet too
  else if (auto other = ParseSoundName(name)) return GetSound(*other);
  return cache.emplace(std::string(name), std::move(clip)).first->second;
}
