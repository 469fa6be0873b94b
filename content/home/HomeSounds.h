// The clips of the Home screen, loaded into the installed audio for one scene and unloaded with it.
//
// Every visit to the Home screen builds it again, and the audio it loads into may change between visits (a
// test installs its own, a new run makes a new one, possibly at the address of the old). Clip ids mean
// something only in the audio that made them, so nothing keeps them across scenes: the first builder of a
// scene that asks for a sound finds or makes the scene's root object "HomeSounds", which loads each sound at
// its first use and unloads them all when the scene goes (a one-shot still sounding then is cut short).
//
// The scene must not outlive the audio installed while it was built (the program and the tests install the
// audio before loading scenes and remove it after shutting the engine down).
#pragma once

#include "content/audio/SoundName.h"
#include "platform/audio/Audio.h"
#include "platform/core/Component.h"

#include <array>
#include <string_view>

namespace fw {
class Engine;
}

namespace content::home {

class HomeSounds : public fw::Behaviour<HomeSounds> {
public:
  // The scene's clips: found among the roots of `engine`'s scene, or made on a new root "HomeSounds".
  static HomeSounds& Of(fw::Engine& engine);

  // The clip of `name` in the installed audio (loaded now if this scene has not asked for it yet); 0 for a
  // sound that has no samples.
  fw::ClipId Clip(SoundName name);
  // By text form ("click", "music-home", ...); 0 for a text that names no sound.
  fw::ClipId Clip(std::string_view name);

  void OnDestroy() override;

private:
  fw::Audio* audio_ = nullptr; // the audio the ids belong to
  std::array<fw::ClipId, kSoundNameCount> ids_{};
};

} // namespace content::home
