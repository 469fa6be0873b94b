// The audio device and its silent form. The Offline output mixes through OpenAL Soft into memory, so these
// tests hear what a player would, without a sound card.
#include "platform/audio/Audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace fw {
void PrintTo(AudioOutput output, std::ostream* os) {
  *os << (output == AudioOutput::Silent ? "Silent" : output == AudioOutput::Offline ? "Offline" : "Device");
}
} // namespace fw

namespace {

using fw::Audio;
using fw::AudioDef;
using fw::AudioOutput;

// A steady tone: easy to tell from silence in the mixed output.
fw::ClipData Tone(double seconds, double hz = 440.0) {
  fw::ClipData clip;
  clip.sampleRate = 44100;
  clip.samples.resize(size_t(seconds * clip.sampleRate));
  for (size_t i = 0; i < clip.samples.size(); ++i) {
    clip.samples[i] = float(0.5 * std::sin(6.283185307 * hz * double(i) / clip.sampleRate));
  }
  return clip;
}

double Rms(const std::vector<float>& v, size_t skip = 0) {
  double sum = 0.0;
  size_t n = 0;
  for (size_t i = skip; i < v.size(); ++i, ++n) sum += double(v[i]) * v[i];
  return n ? std::sqrt(sum / double(n)) : 0.0;
}

// Advances `seconds` in frame-sized steps, as the game loop does.
void Advance(Audio& audio, double seconds) {
  for (double t = 0.0; t < seconds - 1e-9; t += 0.0125) audio.Update(0.0125);
}

class AudioOutputs : public testing::TestWithParam<AudioOutput> {};

INSTANTIATE_TEST_SUITE_P(SilentAndMixed, AudioOutputs, testing::Values(AudioOutput::Silent, AudioOutput::Offline),
                         [](const auto& info) { return info.param == AudioOutput::Silent ? "Silent" : "Offline"; });

TEST_P(AudioOutputs, SourceSettingsReadBackAsSet) {
  Audio audio(AudioDef{.output = GetParam()});
  EXPECT_EQ(audio.IsSilent(), GetParam() == AudioOutput::Silent);
  fw::ClipId clip = audio.LoadClip(Tone(0.5));
  ASSERT_NE(clip, 0u);
  EXPECT_NEAR(audio.ClipLength(clip), 0.5, 1e-6);

  fw::SourceId s = audio.CreateSource();
  ASSERT_TRUE(audio.HasSource(s));
  EXPECT_EQ(audio.GetClip(s), 0u);
  EXPECT_FLOAT_EQ(audio.GetVolume(s), 1.0f);
  EXPECT_FALSE(audio.GetSpatial(s));
  EXPECT_FALSE(audio.IsPlaying(s));

  audio.SetClip(s, clip);
  audio.SetVolume(s, 0.25f);
  audio.SetPitch(s, 1.5f);
  audio.SetLoop(s, true);
  audio.SetMute(s, true);
  audio.SetIgnoreListenerPause(s, true);
  audio.SetSpatial(s, true);
  audio.SetPosition(s, {1.0f, 2.0f, 3.0f});
  EXPECT_EQ(audio.GetClip(s), clip);
  EXPECT_FLOAT_EQ(audio.GetVolume(s), 0.25f);
  EXPECT_FLOAT_EQ(audio.GetPitch(s), 1.5f);
  EXPECT_TRUE(audio.GetLoop(s));
  EXPECT_TRUE(audio.GetMute(s));
  EXPECT_TRUE(audio.GetIgnoreListenerPause(s));
  EXPECT_TRUE(audio.GetSpatial(s));
  EXPECT_EQ(audio.GetPosition(s), glm::vec3(1.0f, 2.0f, 3.0f));

  // Out-of-range values are held to their range; a value that is no number changes nothing.
  audio.SetVolume(s, 3.0f);
  EXPECT_FLOAT_EQ(audio.GetVolume(s), 1.0f);
  audio.SetVolume(s, -1.0f);
  EXPECT_FLOAT_EQ(audio.GetVolume(s), 0.0f);
  audio.SetVolume(s, NAN);
  EXPECT_FLOAT_EQ(audio.GetVolume(s), 0.0f);
  audio.SetListenerVolume(2.0f);
  EXPECT_FLOAT_EQ(audio.GetListenerVolume(), 1.0f);
}

TEST_P(AudioOutputs, PlayPauseStopAndTheEndOfAClip) {
  Audio audio(AudioDef{.output = GetParam()});
  fw::ClipId clip = audio.LoadClip(Tone(0.3));
  fw::SourceId s = audio.CreateSource();

  audio.Play(s); // no clip yet: stays stopped
  EXPECT_FALSE(audio.IsPlaying(s));

  audio.SetClip(s, clip);
  audio.Play(s);
  EXPECT_TRUE(audio.IsPlaying(s));
  Advance(audio, 0.1);
  EXPECT_NEAR(audio.GetTime(s), 0.1, 0.03);

  audio.Pause(s);
  EXPECT_FALSE(audio.IsPlaying(s));
  EXPECT_TRUE(audio.IsPaused(s));
  double held = audio.GetTime(s);
  Advance(audio, 0.1);
  EXPECT_NEAR(audio.GetTime(s), held, 0.005);
  audio.UnPause(s);
  EXPECT_TRUE(audio.IsPlaying(s));

  Advance(audio, 0.4); // past the end: a clip that does not loop ends by itself
  EXPECT_FALSE(audio.IsPlaying(s));
  EXPECT_DOUBLE_EQ(audio.GetTime(s), 0.0);

  audio.SetLoop(s, true);
  audio.Play(s);
  Advance(audio, 0.7);
  EXPECT_TRUE(audio.IsPlaying(s));
  EXPECT_LT(audio.GetTime(s), 0.3);

  // A new clip stops the source; so does unloading the one it plays.
  audio.SetClip(s, audio.LoadClip(Tone(0.2)));
  EXPECT_FALSE(audio.IsPlaying(s));
  audio.Play(s);
  audio.UnloadClip(audio.GetClip(s));
  EXPECT_FALSE(audio.IsPlaying(s));
  EXPECT_EQ(audio.GetClip(s), 0u);
}

TEST_P(AudioOutputs, ListenerPauseHoldsSourcesThatDoNotIgnoreIt) {
  Audio audio(AudioDef{.output = GetParam()});
  fw::ClipId clip = audio.LoadClip(Tone(1.0));
  fw::SourceId effect = audio.CreateSource();
  fw::SourceId music = audio.CreateSource();
  for (fw::SourceId s : {effect, music}) {
    audio.SetClip(s, clip);
    audio.SetLoop(s, true);
    audio.Play(s);
  }
  audio.SetIgnoreListenerPause(music, true);
  Advance(audio, 0.2);

  audio.SetListenerPause(true);
  EXPECT_TRUE(audio.GetListenerPause());
  double effectAt = audio.GetTime(effect), musicAt = audio.GetTime(music);
  Advance(audio, 0.3);
  // Held, not stopped: it still counts as playing and has not moved on; the music went on.
  EXPECT_TRUE(audio.IsPlaying(effect));
  EXPECT_NEAR(audio.GetTime(effect), effectAt, 0.005);
  EXPECT_NEAR(audio.GetTime(music), musicAt + 0.3, 0.03);

  // One-shots made during the pause are dropped, not saved up for later.
  audio.PlayClipAtPoint(clip, {0.0f, 0.0f, 0.0f}, 1.0f);
  EXPECT_EQ(audio.OneShotCount(), 0);

  // A source that stops ignoring the pause is held at once, and the other way round.
  audio.SetIgnoreListenerPause(music, false);
  audio.SetIgnoreListenerPause(effect, true);
  musicAt = audio.GetTime(music);
  Advance(audio, 0.1);
  EXPECT_NEAR(audio.GetTime(music), musicAt, 0.005);
  EXPECT_NEAR(audio.GetTime(effect), effectAt + 0.1, 0.03);
  audio.SetIgnoreListenerPause(effect, false);

  // Lifting the pause lets them go on from where they were.
  effectAt = audio.GetTime(effect);
  audio.SetListenerPause(false);
  Advance(audio, 0.2);
  EXPECT_NEAR(audio.GetTime(effect), effectAt + 0.2, 0.03);
  EXPECT_NEAR(audio.GetTime(music), musicAt + 0.2, 0.03);
}

TEST_P(AudioOutputs, OneShotsCleanUpAfterThemselves) {
  Audio audio(AudioDef{.output = GetParam(), .maxOneShots = 3});
  fw::ClipId clip = audio.LoadClip(Tone(0.2));
  for (int i = 0; i < 5; ++i) audio.PlayClipAtPoint(clip, {float(i), 0.0f, 0.0f}, 0.8f);
  EXPECT_EQ(audio.OneShotCount(), 3); // the rest were dropped
  Advance(audio, 0.1);
  EXPECT_EQ(audio.OneShotCount(), 3);
  Advance(audio, 0.2);
  EXPECT_EQ(audio.OneShotCount(), 0);

  // Unloading a clip ends its one-shots at once.
  audio.PlayClipAtPoint(clip, {0.0f, 0.0f, 0.0f}, 1.0f);
  audio.UnloadClip(clip);
  EXPECT_EQ(audio.OneShotCount(), 0);
}

TEST_P(AudioOutputs, AbsentThingsAreDroppedQuietly) {
  Audio audio(AudioDef{.output = GetParam()});
  EXPECT_EQ(audio.LoadClip(fw::ClipData{}), 0u);
  EXPECT_EQ(audio.LoadClip(fw::ClipData{.samples = {0.1f}, .sampleRate = 0}), 0u);

  fw::SourceId gone = audio.CreateSource();
  audio.DestroySource(gone);
  fw::SourceId fresh = audio.CreateSource();
  EXPECT_NE(fresh, gone); // ids are not reused, so a stale one stays absent
  for (fw::SourceId s : {fw::SourceId(0), gone, fw::SourceId(9999)}) {
    audio.SetClip(s, 1);
    audio.SetVolume(s, 0.5f);
    audio.SetMute(s, true);
    audio.Play(s);
    audio.Pause(s);
    audio.Stop(s);
    audio.DestroySource(s);
    EXPECT_FALSE(audio.HasSource(s));
    EXPECT_FALSE(audio.IsPlaying(s));
    EXPECT_EQ(audio.GetClip(s), 0u);
    EXPECT_FLOAT_EQ(audio.GetVolume(s), 0.0f);
  }
  audio.SetClip(fresh, 12345); // no such clip: unchanged
  EXPECT_EQ(audio.GetClip(fresh), 0u);
  audio.PlayClipAtPoint(0, {0.0f, 0.0f, 0.0f});
  audio.PlayClipAtPoint(777, {0.0f, 0.0f, 0.0f});
  audio.UnloadClip(777);
  EXPECT_EQ(audio.OneShotCount(), 0);
  audio.SetListenerOrientation({0.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}); // degenerate: ignored
  audio.Update(-1.0);
  audio.Update(NAN);
}

// What the Offline mix actually contains.
class AudioMix : public testing::Test {
protected:
  void SetUp() override {
    if (audio.IsSilent()) GTEST_SKIP() << "OpenAL Soft loopback is not available";
    clip = audio.LoadClip(Tone(2.0));
    source = audio.CreateSource();
    audio.SetClip(source, clip);
    audio.SetLoop(source, true);
  }
  // RMS of the next `seconds` of output, leaving out the first 20 ms in which a change ramps in.
  double Listen(double seconds = 0.1) {
    audio.TakeOfflineOutput();
    Advance(audio, seconds);
    return Rms(audio.TakeOfflineOutput(), size_t(0.02 * 44100) * 2);
  }

  Audio audio{AudioDef{.output = AudioOutput::Offline}};
  fw::ClipId clip = 0;
  fw::SourceId source = 0;
};

TEST_F(AudioMix, WhatIsHeardFollowsTheControls) {
  EXPECT_LT(Listen(), 1e-4);
  audio.Play(source);
  double full = Listen();
  EXPECT_GT(full, 0.1);

  audio.SetVolume(source, 0.5f);
  EXPECT_NEAR(Listen() / full, 0.5, 0.1);
  audio.SetVolume(source, 1.0f);

  audio.SetMute(source, true);
  EXPECT_LT(Listen(), 1e-4);
  EXPECT_TRUE(audio.IsPlaying(source));
  audio.SetMute(source, false);

  audio.SetListenerVolume(0.0f);
  EXPECT_LT(Listen(), 1e-4);
  audio.SetListenerVolume(1.0f);

  audio.SetListenerPause(true);
  EXPECT_LT(Listen(), 1e-4);
  audio.SetIgnoreListenerPause(source, true);
  EXPECT_NEAR(Listen() / full, 1.0, 0.1);
  audio.SetListenerPause(false);

  audio.Stop(source);
  EXPECT_LT(Listen(), 1e-4);
}

TEST_F(AudioMix, WorldSourcesFadeWithDistanceAndFlatOnesDoNot) {
  audio.Play(source);
  double flat = Listen();
  audio.SetPosition(source, {0.0f, 0.0f, -40.0f});
  EXPECT_NEAR(Listen() / flat, 1.0, 0.1); // 2D: position does not matter
  audio.SetSpatial(source, true);
  double far = Listen();
  EXPECT_LT(far, flat * 0.4);
  audio.SetListenerPosition({0.0f, 0.0f, -38.0f});
  EXPECT_GT(Listen(), far * 2.0);
}

TEST_F(AudioMix, OneShotIsHeardOnceThenGone) {
  fw::ClipId blip = audio.LoadClip(Tone(0.15, 880.0));
  audio.PlayClipAtPoint(blip, audio.GetListenerPosition(), 1.0f);
  EXPECT_GT(Listen(0.1), 0.05);
  EXPECT_EQ(audio.OneShotCount(), 1);
  Advance(audio, 0.1);
  EXPECT_EQ(audio.OneShotCount(), 0);
  EXPECT_LT(Listen(0.1), 1e-4);
}

TEST(AudioDevice, WithoutADeviceItSaysSoInOneLineAndGoesOn) {
  testing::internal::CaptureStderr();
  Audio first{AudioDef{}};
  Audio second{AudioDef{}};
  std::string said = testing::internal::GetCapturedStderr();
  if (!first.IsSilent()) GTEST_SKIP() << "this machine has a sound device";
  // The sound libraries' own complaints stay hidden; ours comes at most once per process (this test may not
  // be the first to open a device in it).
  EXPECT_TRUE(said.empty() || said == "fenwold: audio: no sound device, running silent\n") << said;

  fw::SourceId s = first.CreateSource();
  first.SetClip(s, first.LoadClip(Tone(0.1)));
  first.Play(s);
  EXPECT_TRUE(first.IsPlaying(s));
  Advance(first, 0.2);
  EXPECT_FALSE(first.IsPlaying(s));
}

TEST(AudioDevice, SilentOutputSaysNothing) {
  testing::internal::CaptureStderr();
  Audio audio{AudioDef{.output = AudioOutput::Silent}};
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(audio.IsSilent());
}

TEST(AudioDevice, GlobalAudioIsASilentStandInUntilOneIsInstalled) {
  EXPECT_TRUE(fw::GlobalAudio().IsSilent());
  Audio mine{AudioDef{.output = AudioOutput::Offline}};
  fw::InstallAudio(&mine);
  EXPECT_EQ(&fw::GlobalAudio(), &mine);
  fw::InstallAudio(nullptr);
  EXPECT_NE(&fw::GlobalAudio(), &mine);
}

} // namespace
