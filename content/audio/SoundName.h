// The game's sounds, by name. Every one is synthesized in code (SoundLibrary); scenes pick them for their
// clip fields by this name or by its text form ("click", "growl-large", "music-home", ...).
#pragma once

#include <array>
#include <optional>
#include <string_view>

enum class SoundName {
  Click,       // interface button
  Close,       // closing a panel
  Coin,        // gold received
  Gem,         // gems received
  Upgrade,     // an ability raised one level
  Evolve,      // a level gained / an evolution
  Ultimate,    // the last level of an ability
  CannotBuy,   // refused purchase
  Hit,         // a bite or blow landing
  Explosion,
  Blood,       // a dinosaur's death
  Footstep,
  WingBeat,
  GrowlSmall,
  GrowlMedium,
  GrowlLarge,
  Firework,
  Fade,        // the banner sweeping in
  StageClear,  // jingle
  GameOver,    // jingle
  MusicHome,   // loop, calm jungle
  MusicBattle, // loop, driving percussion
};

inline constexpr int kSoundNameCount = int(SoundName::MusicBattle) + 1;

// The text form: "click", "close", "coin", "gem", "upgrade", "evolve", "ultimate", "cannot-buy", "hit",
// "explosion", "blood", "footstep", "wing-beat", "growl-small", "growl-medium", "growl-large", "firework",
// "fade", "stage-clear", "game-over", "music-home", "music-battle".
std::string_view SoundNameText(SoundName name);
// The sound of a text form, or nothing for a text that names none.
std::optional<SoundName> ParseSoundName(std::string_view text);
// Every sound, in declaration order.
const std::array<SoundName, kSoundNameCount>& AllSoundNames();
// True for the two music loops, which are meant to loop and are levelled lower than the effects.
inline bool IsMusic(SoundName name) { return name == SoundName::MusicHome || name == SoundName::MusicBattle; }
