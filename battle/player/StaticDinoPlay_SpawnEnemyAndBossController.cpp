/*
 * Both deaths go through Forward, which looks the spawner up on each call and invokes it by name,
 * without arguments.
 */
#include "battle/player/StaticDinoPlay_SpawnEnemyAndBossController.h"

#include "platform/core/Engine.h"

fw::Ref<fw::Component> StaticDinoPlay_SpawnEnemyAndBossController::spawnEnemyAndBossController;

namespace {
void Forward(const char* operation) {
  if (fw::Component* c = StaticDinoPlay_SpawnEnemyAndBossController::spawnEnemyAndBossController.get())
    fw::Engine::CallOperation(*c, operation, {});
}
} // namespace

// The text must match the operation name the spawner declares letter for letter, this spelling
// included.
void StaticDinoPlay_SpawnEnemyAndBossController::EnenmyDie() { Forward("EnenmyDie"); }
void StaticDinoPlay_SpawnEnemyAndBossController::BossDie() { Forward("BossDie"); }
