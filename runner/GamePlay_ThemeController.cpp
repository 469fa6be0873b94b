/*
 * Moves the shared block colour towards the current level's colour. BlockLevelUp only picks the
 * target and raises `isActiveChange`; FixedUpdate does the blending and lowers the flag on
 * arrival.
 */
#include "runner/GamePlay_ThemeController.h"

#include "platform/core/Time.h"

#include <glm/geometric.hpp>

void GamePlay_ThemeController::DeclareMessages(fw::MessageTableBuilder<GamePlay_ThemeController>& t) {
  t.Add("BlockLevelUp", &GamePlay_ThemeController::BlockLevelUp);
}

void GamePlay_ThemeController::Start() {
  isActiveChange = false;
  if (Block_Base && !Block_Lv.empty()) Block_Base->colour = Block_Lv[0].colour;
}

void GamePlay_ThemeController::BlockLevelUp() {
  if (Block_Lv.empty()) return;
  level = (level + 1) % static_cast<int32_t>(Block_Lv.size());
  isActiveChange = true;
}

void GamePlay_ThemeController::FixedUpdate() {
  if (!isActiveChange || !Block_Base || Block_Lv.empty()) return;
  const glm::vec4 target = Block_Lv[size_t(level)].colour;
  glm::vec4& colour = Block_Base->colour;
  if (glm::distance(colour, target) < kSnapDistance) {
    colour = target;
    isActiveChange = false;
  } else {
    // Each step covers a fraction of the remaining gap, 2% for a step of 0.02 s, so the blend
    // alone would only approach the target.
    colour = glm::mix(colour, target, fw::Time::fixedDeltaTime());
  }
}
