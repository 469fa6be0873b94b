// The game's sounds loaded into one Audio: each is synthesized and loaded at its first use, after which its
// clip id is remembered. The bank must not outlive the Audio it loads into.
#pragma once

#include "content/audio/SoundName.h"
#include "platform/audio/Audio.h"

#include <array>
#include <string_view>

class SoundBank {
public:
  explicit SoundBank(fw::Audio& audio) : audio_(audio) {}

  fw::ClipId Clip(SoundName name);
  // 0 (no clip, plays as nothing) for a text that names no sound.
  fw::ClipId Clip(std::string_view text);

private:
  fw::Audio& audio_;
  std::array<fw::ClipId, kSoundNameCount> ids_{};
};
