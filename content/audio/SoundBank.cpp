/*
 * Loads each sound once per bank; 0 in ids_ means not loaded yet, so a 0 result is tried again.
 */
#include "content/audio/SoundBank.h"

#include "content/audio/SoundClips.h"

fw::ClipId SoundBank::Clip(SoundName name) {
  int i = int(name);
  if (i < 0 || i >= kSoundNameCount) return 0;
  if (ids_[i] == 0) ids_[i] = LoadSoundClip(audio_, name);
  return ids_[i];
}

fw::ClipId SoundBank::Clip(std::string_view text) {
  std::optional<SoundName> name = ParseSoundName(text);
  return name ? Clip(*name) : 0;
}
