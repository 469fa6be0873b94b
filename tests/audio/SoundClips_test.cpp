// The sounds' table, the sound cache, and clips whose samples arrive late.
#include "content/audio/SoundClips.h"
#include "content/audio/SoundLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <future>

namespace {

// Compares the facts with samples synthesized on the spot, so a change to a sound that leaves its
// table entry behind fails here, traced by the sound's name.
TEST(SoundFacts, TheBuildsTableDescribesTheSamplesThisBuildMakes) {
  for (int i = 0; i < kSoundNameCount; ++i) {
    const fw::ClipData clip = SynthesizeSound(SoundName(i));
    SCOPED_TRACE(std::string(SoundNameText(SoundName(i))));
    EXPECT_EQ(FactsOf(SoundName(i)).sampleCount, clip.samples.size());
    EXPECT_EQ(FactsOf(SoundName(i)).hash, HashSamples(clip));
    EXPECT_DOUBLE_EQ(FactsOf(SoundName(i)).Seconds(), clip.Duration());
  }
}

// Points XDG_CACHE_HOME at a temporary folder named after the process id, so test processes
// running side by side do not share entries and the user's own cache is left alone.
class SoundCache : public ::testing::Test {
protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("fenwold-sound-cache-" + std::to_string(::getpid()));
    // A process id can come round again, so leftovers are cleared first; the test counts on
    // starting with an empty cache.
    std::filesystem::remove_all(folder_);
    ::setenv("XDG_CACHE_HOME", folder_.c_str(), 1);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  // Gives the first file in the cache folder. The folder must hold one, because an end iterator
  // cannot be dereferenced; the test asserts a count of 1 before calling this.
  std::filesystem::path Entry() const {
    const auto files = std::filesystem::directory_iterator(SoundCacheFolder());
    return files->path();
  }
  std::filesystem::path folder_;
};

TEST_F(SoundCache, AnEntryIsWrittenUsedAndRebuiltWhenItIsNotWhatTheBuildMakes) {
  const fw::ClipData made = SynthesizeSound(SoundName::Coin);
  EXPECT_EQ(LoadOrMakeSound(SoundName::Coin).samples, made.samples) << "empty cache: made";
  ASSERT_EQ(std::distance(std::filesystem::directory_iterator(SoundCacheFolder()), {}), 1);
  const std::filesystem::path entry = Entry();
  const auto size = std::filesystem::file_size(entry);

  // A full cache serves the entry as it is: a changed sample in a whole entry would be read back (and then
  // refused by its hash, below), so an entry left alone must read back exactly.
  EXPECT_EQ(LoadOrMakeSound(SoundName::Coin).samples, made.samples) << "full cache";

  // One way to spoil the entry. With truncate set, apply stays null and is not called, since the
  // cut is made by path and not through a stream.
  struct Damage {
    const char* what;
    std::function<void(std::fstream&)> apply;
    bool truncate = false;
  } damages[] = {
      {"a flipped sample", [](std::fstream& f) { f.seekp(64); f.put('\x7f'); }},
      {"a wrong header", [](std::fstream& f) { f.seekp(0); f.put('X'); }},
      {"cut short", nullptr, true},
  };
  // Each round relies on the one before having rebuilt the entry, so every kind of damage starts
  // from a whole file.
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.what);
    if (d.truncate) {
      std::filesystem::resize_file(entry, size / 2);
    } else {
      // Opening with both in and out keeps the existing bytes. The stream must close at the end of
      // this block so that its change is on disk before the sound is loaded.
      std::fstream f(entry, std::ios::in | std::ios::out | std::ios::binary);
      d.apply(f);
    }
    EXPECT_EQ(LoadOrMakeSound(SoundName::Coin).samples, made.samples) << "ignored and made again";
    EXPECT_EQ(std::filesystem::file_size(entry), size) << "and written whole again";
  }
}

TEST(LateClip, PlaysSilentlyFromItsLengthAndIsHeardWhenItsSamplesArrive) {
  fw::Audio audio(fw::AudioDef{.output = fw::AudioOutput::Offline});
  if (audio.IsSilent()) GTEST_SKIP() << "no offline mixer here";
  std::promise<fw::ClipData> samples;
  // A promise hands out its future only once and throws on a second get_future, so this also
  // relies on the samples being asked for no more than once.
  const fw::ClipId clip = audio.LoadClipLater(1.0, [&] { return samples.get_future().share(); });
  ASSERT_NE(clip, 0u);
  EXPECT_TRUE(audio.ClipWaiting(clip));
  EXPECT_DOUBLE_EQ(audio.ClipLength(clip), 1.0);

  const fw::SourceId source = audio.CreateSource();
  audio.SetClip(source, clip);
  audio.Play(source);
  audio.PlayClipAtPoint(clip, {0, 0, 0});
  EXPECT_EQ(audio.OneShotCount(), 0) << "an effect asked for before its samples is skipped";
  audio.Update(0.25);
  EXPECT_TRUE(audio.IsPlaying(source));
  EXPECT_NEAR(audio.GetTime(source), 0.25, 1e-9) << "timed as if it were heard";
  // Throws away the silent 0.25 seconds, so that what is taken later was mixed after the samples
  // were supplied.
  audio.TakeOfflineOutput();

  fw::ClipData tone;
  tone.samples.assign(44100, 0.5f);
  samples.set_value(tone);
  audio.Update(0.1);
  audio.Update(0.1);
  EXPECT_FALSE(audio.ClipWaiting(clip));
  const std::vector<float> heard = audio.TakeOfflineOutput();
  EXPECT_TRUE(std::any_of(heard.begin(), heard.end(), [](float s) { return std::fabs(s) > 0.05f; })) << "now heard";
  // The clock has reached 0.25 + 0.1 + 0.1 = 0.45 seconds; one more second passes the clip's
  // length of 1.0.
  audio.Update(1.0);
  EXPECT_FALSE(audio.IsPlaying(source)) << "and it ends where its length said";
}

TEST(LateClip, SilentAudioNeverAsksForSamples) {
  fw::Audio audio(fw::AudioDef{.output = fw::AudioOutput::Silent});
  bool asked = false;
  const fw::ClipId clip = audio.LoadClipLater(0.5, [&] {
    asked = true;
    // An empty future is enough here, as the callback only records that it was called.
    return std::shared_future<fw::ClipData>();
  });
  EXPECT_NE(clip, 0u);
  EXPECT_FALSE(asked);
  EXPECT_DOUBLE_EQ(audio.ClipLength(clip), 0.5);
}

} // namespace
