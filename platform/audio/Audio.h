// Sound output: clips, one-shot sounds at a point, sources, and the listener.
//
// One Audio owns the sound device (OpenAL Soft). Clips are loaded once and shared by every source and
// one-shot. A source plays one clip at a time, in the world (3D, attenuated by distance from the listener) or
// flat (2D, the default, as music wants). The listener's pause holds every source that does not ignore it and
// lets them go on where they were when it is lifted; that is how the game mutes sound effects while the music
// source, which ignores the pause, keeps playing. Muting a source silences it without stopping it.
//
// Without a sound device, or when silence is asked for (--headless), nothing is heard but every call works
// the same: sources keep their clip, flags and run state, their time advances with Update, and a clip that is
// not looping ends after its length, so game logic reads the same values with or without a device.
//
// Ids are never reused within one Audio, so a stale id stays absent. A call with an absent id (0, destroyed,
// unknown) is dropped and a getter returns its default. Everything runs on the game-loop thread.
#pragma once

#include "platform/audio/ClipData.h"

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

namespace fw {

using ClipId = uint32_t;   // 0: no clip
using SourceId = uint32_t; // 0: no source

enum class AudioOutput {
  Device,  // the default sound device; silent, with one message on standard error, when there is none
  Silent,  // no output at all, nothing printed (--headless)
  Offline, // mixed into memory as Update advances time (tests, capture); needs no sound device
};

struct AudioDef {
  AudioOutput output = AudioOutput::Device;
  // World sources: full volume up to referenceDistance (world units), then falling as
  // referenceDistance / (referenceDistance + rolloff * (d - referenceDistance)), no lower past maxDistance.
  float referenceDistance = 8.0f;
  float maxDistance = 60.0f;
  float rolloff = 1.0f;
  // One-shots sounding at once; one more is dropped. Typically 32..64.
  int maxOneShots = 48;
  // Frames per second of the Offline output (interleaved stereo).
  int offlineRate = 44100;
};

class OpenAlBackend;

class Audio {
public:
  explicit Audio(const AudioDef& def = {});
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // True when nothing can be heard (no device, or silence asked for).
  bool IsSilent() const { return backend_ == nullptr; }

  // --- Clips ---
  // Copies `data` into a new clip. An empty clip (no samples, or no rate) yields 0.
  ClipId LoadClip(const ClipData& data);
  // A clip whose samples are still being made (on a worker, or read from a cache): it has its length at once,
  // so sources play it, time it and end it as if it were loaded, silently until the samples arrive. Update
  // hands them to the device as soon as they are ready and a playing source is heard from where it has got
  // to; a one-shot asked for before then is skipped. `startMaking` is called only when something can be heard
  // (silent audio needs the length alone). A length of 0 or less yields 0.
  ClipId LoadClipLater(double lengthSeconds, const std::function<std::shared_future<ClipData>()>& startMaking);
  // Whether the clip still waits for its samples.
  bool ClipWaiting(ClipId clip) const;
  // Stops every source playing `clip` and leaves it without a clip; ends its one-shots.
  void UnloadClip(ClipId clip);
  // Seconds; 0 for an absent clip.
  double ClipLength(ClipId clip) const;

  // --- One-shots ---
  // Plays `clip` once at `position` (world units, attenuated like a 3D source), `volume` 0..1. The sound
  // cleans itself up when it ends. While the listener is paused the sound is dropped, not kept for later.
  void PlayClipAtPoint(ClipId clip, glm::vec3 position, float volume = 1.0f);
  // One-shots still sounding (reclaimed by Update).
  int OneShotCount() const;

  // --- Sources ---
  // A new source: no clip, volume 1, pitch 1, not looping, not muted, 2D, stopped.
  SourceId CreateSource();
  void DestroySource(SourceId source);
  bool HasSource(SourceId source) const;

  // Changing the clip stops the source.
  void SetClip(SourceId source, ClipId clip);
  ClipId GetClip(SourceId source) const;
  // 0..1 (clamped).
  void SetVolume(SourceId source, float volume);
  float GetVolume(SourceId source) const;
  // Playback speed factor, 0.25..4 (clamped); 1 is as recorded.
  void SetPitch(SourceId source, float pitch);
  float GetPitch(SourceId source) const;
  void SetLoop(SourceId source, bool loop);
  bool GetLoop(SourceId source) const;
  // A muted source goes on playing, unheard.
  void SetMute(SourceId source, bool mute);
  bool GetMute(SourceId source) const;
  // A source that ignores the listener's pause plays through it (the music).
  void SetIgnoreListenerPause(SourceId source, bool ignore);
  bool GetIgnoreListenerPause(SourceId source) const;
  // World position (used when spatial).
  void SetPosition(SourceId source, glm::vec3 position);
  glm::vec3 GetPosition(SourceId source) const;
  // true: 3D at its position; false: 2D, heard flat at full volume wherever the listener is.
  void SetSpatial(SourceId source, bool spatial);
  bool GetSpatial(SourceId source) const;

  // Starts the clip from its beginning (a source without a clip stays stopped).
  void Play(SourceId source);
  // Stops and rewinds.
  void Stop(SourceId source);
  // Holds the source where it is; UnPause goes on from there. Play restarts instead.
  void Pause(SourceId source);
  void UnPause(SourceId source);
  // Started and neither stopped, paused, nor at the end of a clip that does not loop. A source held by the
  // listener's pause still counts as playing: it goes on when the pause is lifted.
  bool IsPlaying(SourceId source) const;
  bool IsPaused(SourceId source) const;
  // Position in the clip, seconds.
  double GetTime(SourceId source) const;

  // --- Listener ---
  void SetListenerPause(bool paused);
  bool GetListenerPause() const { return listenerPaused_; }
  // Master volume 0..1 (clamped).
  void SetListenerVolume(float volume);
  float GetListenerVolume() const { return listenerVolume_; }
  void SetListenerPosition(glm::vec3 position);
  glm::vec3 GetListenerPosition() const { return listenerPosition_; }
  // `forward` and `up` need not be unit length; a degenerate pair is ignored.
  void SetListenerOrientation(glm::vec3 forward, glm::vec3 up);

  // Once per frame with the real (unscaled) seconds since the last call: ends sources whose clip ran out,
  // reclaims finished one-shots, advances the time of sources that nothing is heard from, notices a lost
  // device (and goes on silent), and mixes the Offline output.
  void Update(double realSeconds);

  // Offline output only: interleaved stereo samples (-1..1) mixed since the last call.
  std::vector<float> TakeOfflineOutput();

private:
  struct Clip;
  struct Source;

  Source* Find(SourceId source);
  const Source* Find(SourceId source) const;
  SourceId AddSource(bool oneShot);
  void RemoveSource(SourceId id);
  // Shared by sources and one-shots (which the public calls do not reach).
  void AssignClip(Source& s, ClipId clip); // stops the source
  void Start(Source& s);                   // from the beginning
  void Halt(Source& s);                    // stop and rewind
  // Brings the device voice of `s` in line with its run state, the listener's pause and its flags.
  void ApplyRun(Source& s);
  void ApplyGain(Source& s);
  void ApplyPlacement(Source& s);
  void StepSilent(Source& s, double seconds);
  // Hands the device the samples of waiting clips that have arrived.
  void ReceiveReadyClips();
  void LoseDevice();

  AudioDef def_;
  std::unique_ptr<OpenAlBackend> backend_;
  std::unordered_map<ClipId, std::unique_ptr<Clip>> clips_;
  std::unordered_map<SourceId, std::unique_ptr<Source>> sources_;
  std::vector<float> offlineOut_;
  double offlineFrameDebt_ = 0.0;
  ClipId nextClip_ = 1;
  SourceId nextSource_ = 1;
  int oneShots_ = 0;
  bool listenerPaused_ = false;
  float listenerVolume_ = 1.0f;
  glm::vec3 listenerPosition_{0.0f};
};

// The process-wide audio that game code plays through. Until one is installed, a silent stand-in answers,
// so code and tests that never install one still run.
Audio& GlobalAudio();
// Installs `audio` (not owned; it must outlive its use). nullptr restores the silent stand-in.
void InstallAudio(Audio* audio);

} // namespace fw
