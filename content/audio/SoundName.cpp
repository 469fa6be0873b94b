/*
 * Converts between sound names and their text forms through one table indexed by the enum's value.
 */
#include "content/audio/SoundName.h"

namespace {

// Position is meaning here: entry 2 is "coin" because SoundName::Coin is 2. A new enumerator needs
// its text at the same place, or every later name shifts.
constexpr std::array<std::string_view, kSoundNameCount> kTexts = {
    "click",     "close",       "coin",         "gem",         "upgrade",  "evolve",      "ultimate",
    "cannot-buy", "hit",        "explosion",    "blood",       "footstep", "wing-beat",   "growl-small",
    "growl-medium", "growl-large", "firework",  "fade",        "stage-clear", "game-over", "music-home",
    "music-battle",
};

} // namespace

std::string_view SoundNameText(SoundName name) {
  int i = int(name);
  return i >= 0 && i < kSoundNameCount ? kTexts[i] : std::string_view();
}

// The match is exact and case-sensitive: "coin" is found, "Coin" gives nothing.
std::optional<SoundName> ParseSoundName(std::string_view text) {
  for (int i = 0; i < kSoundNameCount; ++i) {
    if (kTexts[i] == text) return SoundName(i);
  }
  return std::nullopt;
}

const std::array<SoundName, kSoundNameCount>& AllSoundNames() {
  static const std::array<SoundName, kSoundNameCount> all = [] {
    std::array<SoundName, kSoundNameCount> a{};
    for (int i = 0; i < kSoundNameCount; ++i) a[i] = SoundName(i);
    return a;
  }();
  return all;
}
