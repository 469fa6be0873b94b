// The synthesized sounds: sane levels, no clicks at their ends, seamless music loops, same samples each run.
#include "content/audio/SoundBank.h"
#include "content/audio/SoundLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace {

double Db(double v) { return 20.0 * std::log10(std::max(v, 1e-12)); }

double Peak(const std::vector<float>& v) {
  float peak = 0.0f;
  for (float s : v) peak = std::max(peak, std::fabs(s));
  return peak;
}

double Rms(const std::vector<float>& v, size_t from = 0, size_t to = SIZE_MAX) {
  to = std::min(to, v.size());
  double sum = 0.0;
  for (size_t i = from; i < to; ++i) sum += double(v[i]) * v[i];
  return to > from ? std::sqrt(sum / double(to - from)) : 0.0;
}

// Zero crossings a second: a rough measure of how high a sound sits.
double CrossingsPerSecond(const fw::ClipData& clip) {
  size_t crossings = 0;
  for (size_t i = 1; i < clip.samples.size(); ++i) {
    if ((clip.samples[i - 1] < 0.0f) != (clip.samples[i] < 0.0f)) ++crossings;
  }
  return double(crossings) / clip.Duration();
}

std::string Name(SoundName n) { return std::string(SoundNameText(n)); }

TEST(Sounds, EverySoundIsWellFormedAndLevelled) {
  for (SoundName n : AllSoundNames()) {
    SCOPED_TRACE(Name(n));
    const fw::ClipData& clip = GetSound(n);
    ASSERT_FALSE(clip.empty());
    EXPECT_EQ(clip.sampleRate, 44100);
    for (float s : clip.samples) {
      ASSERT_TRUE(std::isfinite(s));
      ASSERT_LE(std::fabs(s), 1.0f);
    }
    double peak = Db(Peak(clip.samples)), rms = Db(Rms(clip.samples));
    if (IsMusic(n)) {
      EXPECT_GE(clip.Duration(), 16.0);
      EXPECT_LE(clip.Duration(), 30.0);
      EXPECT_NEAR(peak, -6.0, 0.5);
      EXPECT_LT(rms, -15.0); // a bed under the effects, not a wall
      EXPECT_GT(rms, -30.0);
    } else {
      EXPECT_GE(clip.Duration(), 0.04);
      EXPECT_LE(clip.Duration(), 6.0);
      EXPECT_GE(peak, -8.0);
      EXPECT_LE(peak, -2.9);
      EXPECT_GT(rms, -30.0); // audible, not a whisper
    }
  }
}

TEST(Sounds, EffectsStartAndEndAtSilence) {
  for (SoundName n : AllSoundNames()) {
    if (IsMusic(n)) continue;
    SCOPED_TRACE(Name(n));
    const auto& s = GetSound(n).samples;
    ASSERT_GT(s.size(), 40u);
    EXPECT_LT(std::fabs(s.front()), 1e-3f);
    EXPECT_LT(std::fabs(s.back()), 1e-3f);
    // A click is a jump at the very edge; the first and last ten samples stay near zero.
    std::vector<float> head(s.begin(), s.begin() + 10), tail(s.end() - 10, s.end());
    EXPECT_LT(Peak(head), 0.05);
    EXPECT_LT(Peak(tail), 0.05);
  }
}

TEST(Sounds, MusicLoopsJoinWithoutAJump) {
  for (SoundName n : {SoundName::MusicHome, SoundName::MusicBattle}) {
    SCOPED_TRACE(Name(n));
    const auto& s = GetSound(n).samples;
    // The step from the last sample to the first is no bigger than the music's ordinary steps...
    std::vector<float> steps;
    for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::fabs(s[i] - s[i - 1]));
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
    float ordinary = steps[steps.size() * 99 / 100];
    EXPECT_LE(std::fabs(s.front() - s.back()), ordinary);
    // ...and neither end is faded to hide a seam: the music plays on right up to the join.
    const size_t window = 44100 / 100;
    double whole = Rms(s);
    EXPECT_GT(Rms(s, s.size() - window), whole / 10.0);
    EXPECT_GT(Rms(s, 0, window), whole / 10.0);
  }
}

TEST(Sounds, SameSamplesEveryTime) {
  for (SoundName n : AllSoundNames()) {
    SCOPED_TRACE(Name(n));
    EXPECT_TRUE(SynthesizeSound(n).samples == GetSound(n).samples);
  }
  // Different sounds really are different.
  EXPECT_FALSE(GetSound(SoundName::GrowlSmall).samples == GetSound(SoundName::GrowlMedium).samples);
}

TEST(Sounds, BiggerGrowlsAreLowerAndLonger) {
  const fw::ClipData& small = GetSound(SoundName::GrowlSmall);
  const fw::ClipData& medium = GetSound(SoundName::GrowlMedium);
  const fw::ClipData& large = GetSound(SoundName::GrowlLarge);
  EXPECT_GT(CrossingsPerSecond(small), CrossingsPerSecond(medium) * 1.15);
  EXPECT_GT(CrossingsPerSecond(medium), CrossingsPerSecond(large) * 1.15);
  EXPECT_LT(small.Duration(), medium.Duration());
  EXPECT_LT(medium.Duration(), large.Duration());
}

TEST(Sounds, NamesAndTextFormsMatch) {
  std::set<std::string> texts;
  for (SoundName n : AllSoundNames()) {
    std::string text = Name(n);
    EXPECT_FALSE(text.empty());
    EXPECT_TRUE(texts.insert(text).second) << "duplicate text " << text;
    EXPECT_EQ(ParseSoundName(text), n);
    EXPECT_EQ(&GetSound(text), &GetSound(n)); // one cached clip, whichever way it is asked for
  }
  EXPECT_EQ(ParseSoundName("Click"), std::nullopt);
  EXPECT_EQ(ParseSoundName(""), std::nullopt);
  EXPECT_TRUE(GetSound("no-such-sound").empty());
}

TEST(Sounds, BankLoadsEachSoundOnceIntoItsAudio) {
  fw::Audio audio(fw::AudioDef{.output = fw::AudioOutput::Silent});
  SoundBank bank(audio);
  fw::ClipId coin = bank.Clip(SoundName::Coin);
  EXPECT_NE(coin, 0u);
  EXPECT_EQ(bank.Clip("coin"), coin);
  EXPECT_NE(bank.Clip(SoundName::Gem), coin);
  EXPECT_NEAR(audio.ClipLength(coin), GetSound(SoundName::Coin).Duration(), 1e-9);
  EXPECT_EQ(bank.Clip("no-such-sound"), 0u);
}

} // namespace
