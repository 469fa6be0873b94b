// The save and load hooks of the game.
//
// Both do nothing, on purpose: every store-backed field writes its key at the moment it changes, and reads
// it on every access, so there is no state to copy in either direction. The screens still call them at
// their save points (first-play set-up, leaving for a mission, pause and quit, ...); they are kept so those
// calls stay harmless and no progress ever depends on them.
#pragma once

struct Utility_SaveLoadGame {
  static void SaveData();
  static void LoadData();
};
