/*
 * Keeps the game's view of clips and sources in two maps keyed by id, and mirrors it onto an
 * OpenAL backend when there is one. A public call looks up a source, changes its fields and pushes
 * the change to its device voice; without a voice only the bookkeeping happens. Start, Halt and
 * ApplyRun turn run state, listener pause and clip readiness into device calls. Update has to run
 * once per frame, since it delivers late samples, mixes offline output, steps unheard sources and
 * removes ended one-shots.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/OpenAlBackend.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include <glm/geometric.hpp>

namespace fw {

struct Audio::Clip {
  double length = 0.0;
  uint32_t buffer = 0; // device buffer, 0 when silent
  std::shared_future<ClipData> samples; // still being made while valid
  bool waiting() const { return samples.valid(); }
};

// run is what the caller asked for, while voiceRunning is what the device was last told. ApplyRun
// compares the two and sends a command only when they differ.
struct Audio::Source {
  enum class Run { Stopped, Playing, Paused };

  ClipId clip = 0;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  bool mute = false;
  bool ignorePause = false;
  bool spatial = false;
  bool oneShot = false;
  glm::vec3 position{0.0f};
  Run run = Run::Stopped;
  // Position in the clip of a source that has no voice; with a voice the device keeps it.
  double time = 0.0;
  // Device voice, 0 when nothing is heard from this source (silent audio, or the device ran out of voices).
  uint32_t voice = 0;
  // The voice is currently sounding (playing, not held by the listener's pause or paused).
  bool voiceRunning = false;
};

namespace {

// Said once per process: tests and tools may make many Audio objects.
void SaySilentOnce(const char* what) {
  static bool said = false;
  if (said) return;
  said = true;
  std::fprintf(stderr, "fenwold: audio: %s, running silent\n", what);
}

// 0..1; a value that is not a number leaves `fallback`.
float ClampUnit(float value, float fallback) {
  // Infinity takes the fallback too, instead of becoming 1. NaN has to be caught before the clamp,
  // whose comparisons would let it through.
  return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : fallback;
}

} // namespace

Audio::Audio(const AudioDef& def) : def_(def) {
  def_.maxOneShots = std::max(0, def_.maxOneShots);
  switch (def_.output) {
  case AudioOutput::Silent:
    break;
  case AudioOutput::Device:
    // On failure backend_ stays null, the same state as Silent output.
    backend_ = OpenAlBackend::OpenDevice(def_);
    if (backend_ == nullptr) SaySilentOnce("no sound device");
    break;
  case AudioOutput::Offline:
    backend_ = OpenAlBackend::OpenOffline(def_);
    if (backend_ == nullptr) SaySilentOnce("no offline mixer (OpenAL Soft loopback)");
    break;
  }
}

Audio::~Audio() {
  if (backend_ == nullptr) return;
  // Voices go before buffers, because OpenAL refuses to delete a buffer that is still attached to
  // a source.
  for (auto& [id, s] : sources_) {
    if (s->voice != 0) backend_->DeleteVoice(s->voice);
  }
  for (auto& [id, c] : clips_) {
    if (c->buffer != 0) backend_->DeleteBuffer(c->buffer);
  }
}

// --- Clips ---

ClipId Audio::LoadClip(const ClipData& data) {
  if (data.empty()) return 0;
  auto clip = std::make_unique<Clip>();
  clip->length = data.Duration();
  if (backend_ != nullptr) clip->buffer = backend_->CreateBuffer(data);
  ClipId id = nextClip_++;
  clips_.emplace(id, std::move(clip));
  return id;
}

ClipId Audio::LoadClipLater(double lengthSeconds,
                            const std::function<std::shared_future<ClipData>()>& startMaking) {
  // Written as a negated test so that NaN is refused along with zero and negative lengths.
  if (!(lengthSeconds > 0.0)) return 0;
  auto clip = std::make_unique<Clip>();
  clip->length = lengthSeconds;
  // Without a backend samples stays invalid, so the clip never counts as waiting; its sources have
  // no voice and are timed from length alone.
  if (backend_ != nullptr) clip->samples = startMaking();
  ClipId id = nextClip_++;
  clips_.emplace(id, std::move(clip));
  if (backend_ != nullptr) ReceiveReadyClips(); // samples made earlier (another scene's) serve at once
  return id;
}

bool Audio::ClipWaiting(ClipId clip) const {
  auto it = clips_.find(clip);
  return it != clips_.end() && it->second->waiting();
}

// Needs a backend; both callers check for one first. The zero wait only polls, so the game loop
// does not block. A deferred future reports deferred rather than ready, so startMaking has to
// return work that runs on its own.
void Audio::ReceiveReadyClips() {
  for (auto& [id, c] : clips_) {
    if (!c->waiting() || c->samples.wait_for(std::chrono::seconds(0)) != std::future_status::ready) continue;
    const ClipData& data = c->samples.get();
    if (!data.empty()) c->buffer = backend_->CreateBuffer(data);
    // Comes after CreateBuffer because data refers into the state this future holds. It also ends
    // waiting(), which ApplyRun checks below.
    c->samples = {};
    // Sources that were playing it silently are heard from the place they have reached.
    for (auto& [sid, s] : sources_) {
      if (s->clip != id || s->voice == 0) continue;
      // The voice is still stopped, as SetVoiceBuffer requires: AssignClip halted it, and ApplyRun
      // plays no voice whose clip is waiting.
      backend_->SetVoiceBuffer(s->voice, c->buffer);
      if (s->run == Source::Run::Stopped || c->buffer == 0) continue;
      // Stays a millisecond short of the end, so the seek lands inside the clip: with length 2.0
      // and time 1.9995 the offset is 1.999. A clip shorter than a millisecond starts at 0.
      backend_->SetVoiceOffset(s->voice, std::min(s->time, std::max(0.0, c->length - 1e-3)));
      s->voiceRunning = false;
      ApplyRun(*s);
    }
  }
}

void Audio::UnloadClip(ClipId clip) {
  auto it = clips_.find(clip);
  if (it == clips_.end()) return;
  // RemoveSource erases from sources_, which would break the loop below, so the one-shots are
  // gathered first.
  std::vector<SourceId> endedOneShots;
  for (auto& [id, s] : sources_) {
    if (s->clip != clip) continue;
    if (s->oneShot) {
      endedOneShots.push_back(id);
      continue;
    }
    AssignClip(*s, 0);
  }
  for (SourceId id : endedOneShots) RemoveSource(id);
  // By now no source holds the buffer: one-shots are gone and the other sources were switched to
  // clip 0, which detaches it.
  if (backend_ != nullptr && it->second->buffer != 0) backend_->DeleteBuffer(it->second->buffer);
  clips_.erase(it);
}

double Audio::ClipLength(ClipId clip) const {
  auto it = clips_.find(clip);
  return it == clips_.end() ? 0.0 : it->second->length;
}

// --- One-shots ---

void Audio::PlayClipAtPoint(ClipId clip, glm::vec3 position, float volume) {
  // A one-shot kept through the listener's pause would burst out with every other kept one when the pause
  // is lifted; an effect that was muted when it happened is simply not heard.
  auto known = clips_.find(clip);
  if (listenerPaused_ || known == clips_.end()) return;
  // An effect heard late would answer the wrong moment: until its samples are ready, it is skipped.
  if (known->second->waiting()) return;
  // A finished one-shot keeps its slot until Update removes it. With a limit of 48, a 49th request
  // before then is dropped even if an earlier sound has ended. One-shots that got no voice count
  // as well.
  if (oneShots_ >= def_.maxOneShots) return;
  SourceId id = AddSource(true);
  Source& s = *sources_.at(id);
  s.spatial = true;
  s.position = position;
  s.volume = ClampUnit(volume, 1.0f);
  AssignClip(s, clip);
  // AddSource already pushed the default gain and placement, so the real ones must be sent before
  // Start or the sound would begin flat and at full volume.
  ApplyGain(s);
  ApplyPlacement(s);
  Start(s);
}

int Audio::OneShotCount() const { return oneShots_; }

// --- Sources ---

Audio::Source* Audio::Find(SourceId source) {
  // One-shots draw ids from the same counter as sources. Hiding them here keeps the public calls
  // from changing or destroying one.
  auto it = sources_.find(source);
  return it == sources_.end() || it->second->oneShot ? nullptr : it->second.get();
}

const Audio::Source* Audio::Find(SourceId source) const {
  auto it = sources_.find(source);
  return it == sources_.end() || it->second->oneShot ? nullptr : it->second.get();
}

SourceId Audio::AddSource(bool oneShot) {
  auto s = std::make_unique<Source>();
  s->oneShot = oneShot;
  // A nonzero voice implies a live backend_, because LoseDevice zeroes the voices before resetting
  // it. Other methods rely on this and test the voice alone.
  if (backend_ != nullptr) s->voice = backend_->CreateVoice();
  SourceId id = nextSource_++;
  Source& ref = *s;
  sources_.emplace(id, std::move(s));
  if (oneShot) ++oneShots_;
  ApplyGain(ref);
  ApplyPlacement(ref);
  return id;
}

void Audio::RemoveSource(SourceId id) {
  auto it = sources_.find(id);
  if (it == sources_.end()) return;
  if (backend_ != nullptr && it->second->voice != 0) backend_->DeleteVoice(it->second->voice);
  if (it->second->oneShot) --oneShots_;
  sources_.erase(it);
}

SourceId Audio::CreateSource() { return AddSource(false); }

void Audio::DestroySource(SourceId source) {
  if (Find(source) != nullptr) RemoveSource(source);
}

bool Audio::HasSource(SourceId source) const { return Find(source) != nullptr; }

void Audio::SetClip(SourceId source, ClipId clip) {
  if (Source* s = Find(source)) AssignClip(*s, clip);
}

ClipId Audio::GetClip(SourceId source) const {
  const Source* s = Find(source);
  return s ? s->clip : 0;
}

void Audio::SetVolume(SourceId source, float volume) {
  if (Source* s = Find(source)) {
    s->volume = ClampUnit(volume, s->volume);
    ApplyGain(*s);
  }
}

float Audio::GetVolume(SourceId source) const {
  const Source* s = Find(source);
  return s ? s->volume : 0.0f;
}

void Audio::SetPitch(SourceId source, float pitch) {
  if (Source* s = Find(source)) {
    // A non-finite pitch resets to 1, whereas SetVolume keeps the old value. The lower bound turns
    // 0 into 0.25, so a playing source's time never stands still or runs backwards.
    s->pitch = std::isfinite(pitch) ? std::clamp(pitch, 0.25f, 4.0f) : 1.0f;
    if (s->voice != 0) backend_->SetVoicePitch(s->voice, s->pitch);
  }
}

float Audio::GetPitch(SourceId source) const {
  const Source* s = Find(source);
  return s ? s->pitch : 1.0f;
}

void Audio::SetLoop(SourceId source, bool loop) {
  if (Source* s = Find(source)) {
    s->loop = loop;
    if (s->voice != 0) backend_->SetVoiceLoop(s->voice, loop);
  }
}

bool Audio::GetLoop(SourceId source) const {
  const Source* s = Find(source);
  return s && s->loop;
}

void Audio::SetMute(SourceId source, bool mute) {
  if (Source* s = Find(source)) {
    s->mute = mute;
    ApplyGain(*s);
  }
}

bool Audio::GetMute(SourceId source) const {
  const Source* s = Find(source);
  return s && s->mute;
}

void Audio::SetIgnoreListenerPause(SourceId source, bool ignore) {
  if (Source* s = Find(source)) {
    s->ignorePause = ignore;
    // Takes effect at once: during a listener pause, setting the flag resumes a playing source and
    // clearing it holds the source again.
    ApplyRun(*s);
  }
}

bool Audio::GetIgnoreListenerPause(SourceId source) const {
  const Source* s = Find(source);
  return s && s->ignorePause;
}

void Audio::SetPosition(SourceId source, glm::vec3 position) {
  if (Source* s = Find(source)) {
    s->position = position;
    ApplyPlacement(*s);
  }
}

glm::vec3 Audio::GetPosition(SourceId source) const {
  const Source* s = Find(source);
  return s ? s->position : glm::vec3(0.0f);
}

void Audio::SetSpatial(SourceId source, bool spatial) {
  if (Source* s = Find(source)) {
    s->spatial = spatial;
    ApplyPlacement(*s);
  }
}

bool Audio::GetSpatial(SourceId source) const {
  const Source* s = Find(source);
  return s && s->spatial;
}

void Audio::Play(SourceId source) {
  if (Source* s = Find(source)) Start(*s);
}

void Audio::Stop(SourceId source) {
  if (Source* s = Find(source)) Halt(*s);
}

void Audio::Pause(SourceId source) {
  Source* s = Find(source);
  if (s == nullptr || s->run != Source::Run::Playing) return;
  s->run = Source::Run::Paused;
  ApplyRun(*s);
}

void Audio::UnPause(SourceId source) {
  Source* s = Find(source);
  // Only a paused source may resume; otherwise UnPause could start a stopped one without going
  // through Start.
  if (s == nullptr || s->run != Source::Run::Paused) return;
  s->run = Source::Run::Playing;
  ApplyRun(*s);
}

bool Audio::IsPlaying(SourceId source) const {
  const Source* s = Find(source);
  return s && s->run == Source::Run::Playing;
}

bool Audio::IsPaused(SourceId source) const {
  const Source* s = Find(source);
  return s && s->run == Source::Run::Paused;
}

double Audio::GetTime(SourceId source) const {
  const Source* s = Find(source);
  if (s == nullptr || s->run == Source::Run::Stopped) return 0.0;
  // While the clip waits, the voice has not started and its offset says nothing, so the time kept
  // by StepSilent is used.
  if (s->voice != 0 && !ClipWaiting(s->clip)) return backend_->VoiceOffset(s->voice);
  return s->time;
}

// --- Listener ---

void Audio::SetListenerPause(bool paused) {
  if (paused == listenerPaused_) return;
  listenerPaused_ = paused;
  for (auto& [id, s] : sources_) ApplyRun(*s);
}

void Audio::SetListenerVolume(float volume) {
  listenerVolume_ = ClampUnit(volume, listenerVolume_);
  if (backend_ != nullptr) backend_->SetListenerGain(listenerVolume_);
}

void Audio::SetListenerPosition(glm::vec3 position) {
  listenerPosition_ = position;
  if (backend_ != nullptr) backend_->SetListenerPosition(position);
}

void Audio::SetListenerOrientation(glm::vec3 forward, glm::vec3 up) {
  // Parallel or zero vectors have a zero cross product: forward (0,0,-1) with up (0,0,1) is
  // ignored. This also keeps zero vectors away from normalize, which would divide by zero.
  if (glm::length(glm::cross(forward, up)) < 1e-6f) return;
  if (backend_ != nullptr) backend_->SetListenerOrientation(glm::normalize(forward), glm::normalize(up));
}

// --- Internals ---

void Audio::AssignClip(Source& s, ClipId clip) {
  auto c = clips_.find(clip);
  // An unknown id leaves the source untouched and still playing; only 0 clears the clip.
  if (clip != 0 && c == clips_.end()) return;
  // Must precede SetVoiceBuffer, which needs a stopped voice. A waiting clip attaches buffer 0
  // here and ReceiveReadyClips attaches the real one later.
  Halt(s);
  s.clip = clip;
  if (s.voice != 0) backend_->SetVoiceBuffer(s.voice, clip == 0 ? 0 : c->second->buffer);
}

void Audio::Start(Source& s) {
  if (s.clip == 0) return;
  // Clears voiceRunning as well as rewinding. Without that, Play on a source already sounding
  // would look like no change to ApplyRun and would not restart.
  Halt(s);
  s.run = Source::Run::Playing;
  ApplyRun(s);
}

void Audio::Halt(Source& s) {
  s.run = Source::Run::Stopped;
  s.time = 0.0;
  s.voiceRunning = false;
  if (s.voice != 0) backend_->StopVoice(s.voice);
}

void Audio::ApplyRun(Source& s) {
  bool sounding = s.run == Source::Run::Playing && (s.ignorePause || !listenerPaused_) && !ClipWaiting(s.clip);
  // Skipping unchanged states matters, because OpenAL restarts a source from its beginning when
  // told to play while already playing.
  if (s.voice == 0 || sounding == s.voiceRunning) return;
  // Pausing a voice keeps its place, so the held source goes on from there; a stopped source was rewound
  // when it stopped.
  if (sounding) {
    backend_->PlayVoice(s.voice);
  } else {
    backend_->PauseVoice(s.voice);
  }
  s.voiceRunning = sounding;
}

void Audio::ApplyGain(Source& s) {
  if (s.voice != 0) backend_->SetVoiceGain(s.voice, s.mute ? 0.0f : s.volume);
}

void Audio::ApplyPlacement(Source& s) {
  if (s.voice != 0) backend_->SetVoicePlacement(s.voice, s.spatial, s.position);
}

void Audio::StepSilent(Source& s, double seconds) {
  if (s.run != Source::Run::Playing || (listenerPaused_ && !s.ignorePause)) return;
  double length = ClipLength(s.clip);
  s.time += seconds * s.pitch;
  if (s.time < length) return;
  if (s.loop && length > 0.0) {
    s.time = std::fmod(s.time, length);
  } else {
    s.run = Source::Run::Stopped;
    s.time = 0.0;
  }
}

void Audio::LoseDevice() {
  // Carry every source over to silent bookkeeping at the place it had reached, so the game reads no jump.
  for (auto& [id, s] : sources_) {
    if (s->voice == 0) continue;
    // Has to be read before the voice is deleted; StepSilent continues from this time.
    if (s->run != Source::Run::Stopped) s->time = backend_->VoiceOffset(s->voice);
    backend_->DeleteVoice(s->voice);
    s->voice = 0;
    s->voiceRunning = false;
  }
  for (auto& [id, c] : clips_) {
    if (c->buffer != 0) backend_->DeleteBuffer(c->buffer);
    c->buffer = 0;
    c->samples = {}; // nothing will hear them now
  }
  backend_.reset();
  std::fprintf(stderr, "fenwold: audio: sound device lost, running silent\n");
}

void Audio::Update(double realSeconds) {
  if (!(realSeconds > 0.0)) realSeconds = 0.0;
  // Checked first so that the steps below see a null backend_ after a loss.
  if (backend_ != nullptr && !backend_->Connected()) LoseDevice();
  if (backend_ != nullptr) ReceiveReadyClips();

  if (backend_ != nullptr && backend_->offline()) {
    // The fraction of a frame is carried over so rounding does not drift. At 44100 Hz a step of
    // 1/64 s is 689.0625 frames: 689 are mixed and 0.0625 is kept, which adds one extra frame
    // every 16 steps.
    offlineFrameDebt_ += realSeconds * backend_->offlineRate();
    int frames = int(offlineFrameDebt_);
    offlineFrameDebt_ -= frames;
    backend_->Render(frames, offlineOut_);
  }

  std::vector<SourceId> finished;
  for (auto& [id, s] : sources_) {
    if (s->voice == 0 || ClipWaiting(s->clip)) {
      StepSilent(*s, realSeconds);
    } else if (s->voiceRunning && backend_->VoiceEnded(s->voice)) {
      // A looping voice never ends; one that did reached the end of its clip.
      s->run = Source::Run::Stopped;
      s->voiceRunning = false;
      backend_->StopVoice(s->voice);
    }
    if (s->oneShot && s->run == Source::Run::Stopped) finished.push_back(id);
  }
  for (SourceId id : finished) RemoveSource(id);
}

std::vector<float> Audio::TakeOfflineOutput() {
  // The swap leaves offlineOut_ empty, so each sample is returned once; output that is not taken
  // keeps piling up.
  std::vector<float> out;
  out.swap(offlineOut_);
  return out;
}

// --- Process-wide audio ---

namespace {
Audio* installed = nullptr;
}

Audio& GlobalAudio() {
  if (installed != nullptr) return *installed;
  static Audio standIn(AudioDef{.output = AudioOutput::Silent});
  return standIn;
}

void InstallAudio(Audio* audio) { installed = audio; }

} // namespace fw
