/*
 * Contributes the player's numbers to the automation dump: the fill function is registered under a
 * section name and reads the status controller afresh through its static access point on each run,
 * so no pointer is kept between dumps.
 */
#include "battle/player/DinoPlay_BattleDump.h"

#include "battle/player/DinoPlay_CharacterStatusController.h"
#include "battle/player/StaticDinoPlay_CharacterStatusController.h"
#include "platform/automation/Automation.h"
#include "platform/core/GameObject.h"

#include <nlohmann/json.hpp>

void DinoPlay_BattleDump::Register() { fw::Automation::SetDumpSection("battle.player", &DinoPlay_BattleDump::Fill); }

void DinoPlay_BattleDump::Fill(nlohmann::json& dump) {
  const DinoPlay_CharacterStatusController* status =
      StaticDinoPlay_CharacterStatusController::characterStatusController.get();
  // Must come before dump is indexed, since operator[] on the JSON object would create an empty
  // entry.
  if (!status) return;
  const glm::vec3 p = status->transform().position();
  // Merged into `battle`, which the opponents' section fills too.
  dump["battle"]["player"] = {{"hp", status->nowHP},
                              {"maxHp", status->maxHP},
                              {"energy", status->nowEnergy},
                              {"maxEnergy", status->maxEnergy},
                              {"level", status->level},
                              {"position", {p.x, p.y, p.z}}};
}
