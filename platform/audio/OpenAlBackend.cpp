/*
 * Plays and mixes sound through OpenAL: clips become 16-bit AL buffers, voices become AL sources,
 * and both opening functions end in Configure, which sets the distance model and the listener's
 * first orientation. AL calls act on whichever context is current, so methods that touch buffers,
 * sources or the listener call Bind first. A buffer is created, attached to a voice and played,
 * and must be detached before it is deleted. An offline backend gives out its mix only through
 * Render.
 */
#include "platform/audio/OpenAlBackend.h"

#include "platform/audio/Audio.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

namespace fw {
namespace {

ALCdevice* Dev(void* p) { return static_cast<ALCdevice*>(p); }
ALCcontext* Ctx(void* p) { return static_cast<ALCcontext*>(p); }

// Opening a device that is not there makes ALSA and OpenAL Soft print a dozen lines of their own. The game
// says it in one line instead, so their output is sent to /dev/null while the device is opened, unless
// someone debugging asked OpenAL Soft for its log.
class QuietStderr {
public:
  // Redirects the file descriptor and not just the stream, so output is caught however a library
  // writes it. This covers the whole process, other threads included.
  QuietStderr() {
    if (std::getenv("ALSOFT_LOGLEVEL") != nullptr) return;
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    int devnull = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Without both descriptors the redirect is given up: what was opened is closed, and -1 in
    // saved_ tells the destructor that there is nothing to restore.
    if (saved_ < 0 || devnull < 0) {
      if (devnull >= 0) close(devnull);
      if (saved_ >= 0) close(saved_);
      saved_ = -1;
      return;
    }
    dup2(devnull, STDERR_FILENO);
    close(devnull);
  }
  ~QuietStderr() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

private:
  int saved_ = -1;
};

} // namespace

std::unique_ptr<OpenAlBackend> OpenAlBackend::OpenDevice(const AudioDef& def) {
  std::unique_ptr<OpenAlBackend> backend(new OpenAlBackend());
  {
    QuietStderr quiet;
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device == nullptr) return nullptr;
    // Stored at once, so that an early return below leaves the backend's destructor to release it.
    backend->device_ = device;
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (context == nullptr) return nullptr; // the destructor closes the device
    backend->context_ = context;
  }
  backend->Configure(def);
  return backend;
}

std::unique_ptr<OpenAlBackend> OpenAlBackend::OpenOffline(const AudioDef& def) {
  if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE) return nullptr;
  auto openLoopback =
      reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  if (openLoopback == nullptr || render == nullptr) return nullptr;

  std::unique_ptr<OpenAlBackend> backend(new OpenAlBackend());
  ALCdevice* device = openLoopback(nullptr);
  if (device == nullptr) return nullptr;
  backend->device_ = device;
  backend->offline_ = true;
  backend->rate_ = std::clamp(def.offlineRate, 8000, 192000);
  // Pairs of key and value, ended by a 0. Stereo shorts must agree with Render, whose scratch_
  // holds two int16_t a frame.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT,
                               ALC_FREQUENCY, backend->rate_, 0};
  ALCcontext* context = alcCreateContext(device, attributes);
  if (context == nullptr) return nullptr;
  backend->context_ = context;
  backend->render_ = reinterpret_cast<void*>(render);
  backend->Configure(def);
  return backend;
}

OpenAlBackend::~OpenAlBackend() {
  // The context goes before the device it belongs to, and is unbound first when current, as a
  // current context must not be destroyed. If another backend's context is current, it stays so.
  if (context_ != nullptr) {
    if (alcGetCurrentContext() == Ctx(context_)) alcMakeContextCurrent(nullptr);
    alcDestroyContext(Ctx(context_));
  }
  if (device_ != nullptr) alcCloseDevice(Dev(device_));
}

void OpenAlBackend::Bind() {
  if (alcGetCurrentContext() != Ctx(context_)) alcMakeContextCurrent(Ctx(context_));
}

// Keeps the distance settings for CreateVoice, because AL holds them per source and not per
// context. A maximum below the reference distance is raised to it.
void OpenAlBackend::Configure(const AudioDef& def) {
  Bind();
  referenceDistance_ = std::max(0.01f, def.referenceDistance);
  maxDistance_ = std::max(referenceDistance_, def.maxDistance);
  rolloff_ = std::max(0.0f, def.rolloff);
  // Gain is reference / (reference + rolloff * (distance - reference)), with the distance held
  // between reference and maximum. With reference 1 and rolloff 1, a voice 4 away plays at 1 / (1
  // + 3) = 0.25; past the maximum it gets no quieter.
  alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
  const ALfloat orientation[] = {0.0f, 0.0f, -1.0f, 0.0f, 1.0f, 0.0f};
  alListenerfv(AL_ORIENTATION, orientation);
}

uint32_t OpenAlBackend::CreateBuffer(const ClipData& data) {
  Bind();
  // 16-bit is the one sample format every OpenAL takes, and halves the memory of the music loops.
  std::vector<int16_t> pcm(data.samples.size());
  for (size_t i = 0; i < pcm.size(); ++i) {
    // Without the clamp a sample of 1.5 would scale to 49151, which does not fit in 16 bits. 1
    // becomes 32767, -1 becomes -32767 and 0.5 rounds to 16384.
    float s = std::clamp(data.samples[i], -1.0f, 1.0f);
    pcm[i] = int16_t(std::lround(s * 32767.0f));
  }
  // AL keeps an error until it is read, so an older one is cleared here and cannot be taken for a
  // failure of alGenBuffers.
  alGetError();
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  if (alGetError() != AL_NO_ERROR) return 0;
  alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), ALsizei(pcm.size() * sizeof(int16_t)), data.sampleRate);
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &buffer);
    return 0;
  }
  return buffer;
}

// AL refuses to delete a buffer that is attached to a voice, so detach it first with
// SetVoiceBuffer or DeleteVoice.
void OpenAlBackend::DeleteBuffer(uint32_t buffer) {
  Bind();
  ALuint b = buffer;
  alDeleteBuffers(1, &b);
}

uint32_t OpenAlBackend::CreateVoice() {
  Bind();
  alGetError();
  ALuint voice = 0;
  alGenSources(1, &voice);
  if (alGetError() != AL_NO_ERROR) return 0;
  alSourcef(voice, AL_REFERENCE_DISTANCE, referenceDistance_);
  alSourcef(voice, AL_MAX_DISTANCE, maxDistance_);
  alSourcef(voice, AL_ROLLOFF_FACTOR, rolloff_);
  return voice;
}

void OpenAlBackend::DeleteVoice(uint32_t voice) {
  Bind();
  ALuint v = voice;
  alSourceStop(v);
  alSourcei(v, AL_BUFFER, 0);
  alDeleteSources(1, &v);
}

void OpenAlBackend::SetVoiceBuffer(uint32_t voice, uint32_t buffer) {
  Bind();
  alSourceStop(voice);
  alSourcei(voice, AL_BUFFER, ALint(buffer));
}

void OpenAlBackend::SetVoiceGain(uint32_t voice, float gain) {
  Bind();
  alSourcef(voice, AL_GAIN, gain);
}

void OpenAlBackend::SetVoicePitch(uint32_t voice, float pitch) {
  Bind();
  alSourcef(voice, AL_PITCH, pitch);
}

void OpenAlBackend::SetVoiceLoop(uint32_t voice, bool loop) {
  Bind();
  alSourcei(voice, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenAlBackend::SetVoicePlacement(uint32_t voice, bool spatial, glm::vec3 position) {
  Bind();
  // A flat sound is a source fixed on the listener: relative coordinates at the origin, so it is neither
  // panned nor attenuated wherever the listener goes.
  alSourcei(voice, AL_SOURCE_RELATIVE, spatial ? AL_FALSE : AL_TRUE);
  if (spatial) {
    alSource3f(voice, AL_POSITION, position.x, position.y, position.z);
  } else {
    // A voice that was spatial before still has its old position, which would now count as an
    // offset from the listener and be panned and attenuated.
    alSource3f(voice, AL_POSITION, 0.0f, 0.0f, 0.0f);
  }
}

// Resumes a paused voice where it was paused; a voice already playing starts again from the
// beginning.
void OpenAlBackend::PlayVoice(uint32_t voice) {
  Bind();
  alSourcePlay(voice);
}

void OpenAlBackend::PauseVoice(uint32_t voice) {
  Bind();
  alSourcePause(voice);
}

void OpenAlBackend::StopVoice(uint32_t voice) {
  Bind();
  alSourceStop(voice);
  alSourceRewind(voice);
}

bool OpenAlBackend::VoiceEnded(uint32_t voice) {
  Bind();
  // Keeps this value if the query fails, so an unknown voice counts as ended. A paused voice does
  // not.
  ALint state = AL_STOPPED;
  alGetSourcei(voice, AL_SOURCE_STATE, &state);
  return state == AL_STOPPED || state == AL_INITIAL;
}

// A position within the buffer, not time elapsed: one second of playing at pitch 2 moves it by 2.
double OpenAlBackend::VoiceOffset(uint32_t voice) {
  Bind();
  ALfloat seconds = 0.0f;
  alGetSourcef(voice, AL_SEC_OFFSET, &seconds);
  return seconds;
}

void OpenAlBackend::SetVoiceOffset(uint32_t voice, double seconds) {
  Bind();
  alSourcef(voice, AL_SEC_OFFSET, float(seconds));
  alGetError(); // an offset past the end is refused; the voice then starts at the beginning
}

void OpenAlBackend::SetListenerGain(float gain) {
  Bind();
  alListenerf(AL_GAIN, gain);
}

void OpenAlBackend::SetListenerPosition(glm::vec3 position) {
  Bind();
  alListener3f(AL_POSITION, position.x, position.y, position.z);
}

void OpenAlBackend::SetListenerOrientation(glm::vec3 forward, glm::vec3 up) {
  Bind();
  const ALfloat orientation[] = {forward.x, forward.y, forward.z, up.x, up.y, up.z};
  alListenerfv(AL_ORIENTATION, orientation);
}

bool OpenAlBackend::Connected() {
  if (offline_) return true;
  // Without this extension the loss of a device cannot be detected, so it is taken to be
  // connected.
  if (alcIsExtensionPresent(Dev(device_), "ALC_EXT_disconnect") != ALC_TRUE) return true;
  ALCint connected = ALC_TRUE;
  alcGetIntegerv(Dev(device_), ALC_CONNECTED, 1, &connected);
  return connected != ALC_FALSE;
}

void OpenAlBackend::Render(int frames, std::vector<float>& out) {
  if (!offline_ || frames <= 0) return;
  Bind();
  // Two samples a frame: 512 frames append 1024 floats after whatever `out` already holds.
  scratch_.resize(size_t(frames) * 2);
  reinterpret_cast<LPALCRENDERSAMPLESSOFT>(render_)(Dev(device_), scratch_.data(), frames);
  out.reserve(out.size() + scratch_.size());
  for (int16_t s : scratch_) out.push_back(float(s) / 32768.0f);
}

} // namespace fw
