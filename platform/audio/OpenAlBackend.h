// The OpenAL Soft device behind Audio (internal to platform/audio; no AL header leaks out of it).
//
// A voice is an OpenAL source and a buffer an OpenAL buffer, both named by their AL ids (never 0). Several
// backends may live at once (tests make many): each call first makes its own context current.
#pragma once

#include "platform/audio/ClipData.h"

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

namespace fw {

struct AudioDef;

class OpenAlBackend {
public:
  // The default device, or nullptr when there is none. The sound libraries' own complaints about a missing
  // device are kept off standard error (unless ALSOFT_LOGLEVEL asks for them); the caller says it once.
  static std::unique_ptr<OpenAlBackend> OpenDevice(const AudioDef& def);
  // A device that mixes only when Render is called (OpenAL Soft's loopback), or nullptr.
  static std::unique_ptr<OpenAlBackend> OpenOffline(const AudioDef& def);
  ~OpenAlBackend();
  OpenAlBackend(const OpenAlBackend&) = delete;
  OpenAlBackend& operator=(const OpenAlBackend&) = delete;

  // 0 when the device refuses (out of memory).
  uint32_t CreateBuffer(const ClipData& data);
  void DeleteBuffer(uint32_t buffer);

  // 0 when the device has no voice left.
  uint32_t CreateVoice();
  void DeleteVoice(uint32_t voice);
  // The voice must be stopped; 0 detaches.
  void SetVoiceBuffer(uint32_t voice, uint32_t buffer);
  void SetVoiceGain(uint32_t voice, float gain);
  void SetVoicePitch(uint32_t voice, float pitch);
  void SetVoiceLoop(uint32_t voice, bool loop);
  // spatial: at `position` in the world; otherwise flat, on the listener.
  void SetVoicePlacement(uint32_t voice, bool spatial, glm::vec3 position);
  void PlayVoice(uint32_t voice);
  void PauseVoice(uint32_t voice);
  void StopVoice(uint32_t voice); // and rewind
  // True when the voice reached the end of its buffer (or was never started).
  bool VoiceEnded(uint32_t voice);
  double VoiceOffset(uint32_t voice);
  void SetVoiceOffset(uint32_t voice, double seconds);

  void SetListenerGain(float gain);
  void SetListenerPosition(glm::vec3 position);
  void SetListenerOrientation(glm::vec3 forward, glm::vec3 up);

  // False once the device is gone (unplugged, server stopped).
  bool Connected();

  bool offline() const { return offline_; }
  int offlineRate() const { return rate_; }
  // Offline only: mixes `frames` frames and appends them to `out` as interleaved stereo floats.
  void Render(int frames, std::vector<float>& out);

private:
  OpenAlBackend() = default;
  void Bind();
  void Configure(const AudioDef& def);

  void* device_ = nullptr;  // ALCdevice*
  void* context_ = nullptr; // ALCcontext*
  void* render_ = nullptr;  // alcRenderSamplesSOFT
  float referenceDistance_ = 1.0f;
  float maxDistance_ = 100.0f;
  float rolloff_ = 1.0f;
  bool offline_ = false;
  int rate_ = 0;
  std::vector<int16_t> scratch_;
};

} // namespace fw
