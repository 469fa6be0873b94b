// Mission rules: which mission is open, loading a catalogue mission as the current one, marking it cleared.
#pragma once

#include <cstdint>

struct Utility_Mission {
  // NowMission.nowUnlockMission <- one after the highest cleared mission among 1 ... 11, or 1 if none is
  // cleared. Mission 12's flag is not consulted, so the result is 1 ... 12. An earlier mission left
  // uncleared (an edited store) does not close the ones below the highest cleared.
  static void CalculateUnlockMission();
  // Copies mission `mission` (1 ... 12) of the catalogue into NowMission, including whether it was cleared
  // before. The name lists are shared, not copied; spawn delays and running counters are left alone. Any
  // other number changes nothing.
  static void LoadMission(int32_t mission);
  // Marks NowMission's mission cleared in the store (1 ... 12; any other number does nothing).
  // NowMission.isCleared keeps telling whether it was cleared before this battle.
  static void SetClearMission();
};
