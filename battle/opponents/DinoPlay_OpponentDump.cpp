/*
 * Turns the scene's opponents into JSON and hooks that reading into the automation dump. Register
 * only stores a callback; when it runs, it checks that a spawner and an engine exist and then
 * calls Opponents for the current values. Nothing is kept between calls, and the opponents are
 * only read.
 */
#include "battle/opponents/DinoPlay_OpponentDump.h"

#include "battle/opponents/DinoPlay_BossStatusController.h"
#include "battle/opponents/DinoPlay_OpponentController.h"
#include "battle/opponents/DinoPlay_OpponentStatusController.h"
#include "battle/player/StaticDinoPlay_SpawnEnemyAndBossController.h"
#include "platform/automation/Automation.h"
#include "platform/core/Engine.h"

#include <nlohmann/json.hpp>

nlohmann::json DinoPlay_OpponentDump::Opponents(const fw::Engine& engine) {
  nlohmann::json list = nlohmann::json::array();
  for (const DinoPlay_OpponentStatusController* status : engine.FindObjectsOfType<DinoPlay_OpponentStatusController>()) {
    const fw::GameObject& o = status->gameObject();
    // A body can stay in the scene after death, and an object marked for destruction can still be
    // found, so both are filtered out here.
    if (status->isDead() || o.IsPendingDestroy()) continue;
    // Looked up through the shared base class, so one call serves both kinds; an opponent without
    // a controller is listed as Idle.
    const auto* controller = o.GetComponent<DinoPlay_OpponentController>();
    const glm::vec3 p = o.transform().position();
    list.push_back({{"name", o.name},
                    {"boss", dynamic_cast<const DinoPlay_BossStatusController*>(status) != nullptr},
                    {"level", status->level},
                    {"hp", status->HP},
                    {"maxHp", status->maxHP},
                    {"state", DinoPlay_OpponentController::StateName(
                                  controller ? controller->nowState : DinoPlay_OpponentController::StateBot::Idle)},
                    {"position", {p.x, p.y, p.z}}});
  }
  return list;
}

void DinoPlay_OpponentDump::Register() {
  fw::Automation::SetDumpSection("battleOpponents", [](nlohmann::json& dump) {
    if (!StaticDinoPlay_SpawnEnemyAndBossController::spawnEnemyAndBossController.get()) return;
    if (!fw::Engine::HasCurrent()) return;
    nlohmann::json& battle = dump["battle"];
    // Indexing a missing key creates a null value, which becomes an object here; an object already
    // present keeps its other fields.
    if (!battle.is_object()) battle = nlohmann::json::object();
    battle["opponents"] = Opponents(fw::Engine::Current());
  });
}
