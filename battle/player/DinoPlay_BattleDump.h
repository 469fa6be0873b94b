// The player's part of the automation dump: `battle.player` with hp, maxHp, energy, maxEnergy, level and
// position ([x, y, z] of the player's root), read from the registered player status. Outside a battle (no
// status registered, or the battle was left) the section adds nothing.
//
// Register is idempotent: the character controller calls it when each battle starts.
#pragma once

#include <nlohmann/json_fwd.hpp>

class DinoPlay_BattleDump {
public:
  static void Register();
  // Adds `battle.player` to `dump` when a player status is present.
  static void Fill(nlohmann::json& dump);
};
