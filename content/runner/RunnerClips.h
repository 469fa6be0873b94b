// The clips of a ball-runner scene, loaded into the installed audio when the scene is built and unloaded with
// it (clip ids mean something only in the audio that made them): the game's own sounds (RunnerSounds) by
// name and the interface click. The music loop plays from Start on a source that the sound switch's
// listener pause holds like every other sound.
#pragma once

#include "platform/audio/Audio.h"
#include "platform/core/Component.h"

#include <map>
#include <string>
#include <string_view>

namespace fw {
class Engine;
}

namespace content::runner {

class RunnerClips : public fw::Behaviour<RunnerClips> {
public:
  bool playMusic = false;
  float musicVolume = 0.45f;

  // The scene's clips: the root object "RunnerClips", made when first asked for.
  static RunnerClips& Of(fw::Engine& engine);
  // "click", or a runner sound ("runner-hit", ...); 0 for a name that has no samples.
  fw::ClipId Clip(std::string_view name);
  fw::SourceId musicSource() const { return music_; }

  void Start() override;
  void OnDestroy() override;

private:
  fw::Audio* audio_ = nullptr;
  std::map<std::string, fw::ClipId, std::less<>> ids_;
  fw::SourceId music_ = 0;
};

} // namespace content::runner
