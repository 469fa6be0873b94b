// Game-wide record of the currencies, the sound switches and the last reward figures.
//
// Store-backed fields read and write their key on every access (see platform/store/StoredProperty.h); gold
// therefore keeps only 32-bit float precision (whole numbers exact up to 16777216). Plain fields live for
// the process and are never saved.
#pragma once

#include "platform/store/StoredProperty.h"
#include "state/PinnedZeroDouble.h"

#include <cstdint>

struct StaticStatus_Game {
  static fw::StoredDouble nowGold;   // "nowGold", default 0
  static PinnedZeroDouble nowGem;    // "Gem": reads 0, every write stores 0.0
  static fw::StoredBool isMuteBG;    // "isMuteBG", true only when exactly 1
  static fw::StoredBool isMuteSFX;   // "isMuteSFX", true only when exactly 1
  static fw::StoredBool isLoadData;  // "isLoadData", true only when exactly 1

  static double valueGoldReward;  // gold granted by the last gold pack; 9.0 at start
  static double valueGemReward;   // gem amount shown by the gem effects; nothing changes it (0.0)
  static int32_t dieCount;        // battles lost since the program started

  // Restores the plain fields to their program-start values; the store is not touched.
  static void ResetPlainFields();
};
