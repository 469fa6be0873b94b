// The stored copies of the two sound switches, shared by the settings panels of the Home screen and of the
// battle's pause menu.
//
// The switches themselves are StaticStatus_Game::isMuteBG and isMuteSFX, each stored by its accessor. A
// settings panel also keeps its own copies: the integer "MuteBG" beside the music flag, and the effects flag
// written again as the integer "isMuteSFX" (the same key as the flag's). When a panel is created it takes
// the switches back from those copies — but only once "firstTimePlay" has been stored, since before the very
// first Home start nothing about sound was saved yet and the accessors' defaults (nothing muted) apply.
//
// Store access only; what is heard (the music source's mute, the listener's pause) and what the toggles show
// stay with each panel.
#pragma once

struct Utility_SoundSetting {
  // Loads isMuteBG from "MuteBG" and isMuteSFX from "isMuteSFX" (exactly 1 is muted) when "firstTimePlay" is
  // not empty; does nothing otherwise. A flag is written only when it changes, so a panel that changes
  // nothing leaves the store as it found it.
  static void LoadStoredCopies();
  // Stores "MuteBG" and "isMuteSFX" as 1 or 0 from the two flags.
  static void StoreCopies();
};
