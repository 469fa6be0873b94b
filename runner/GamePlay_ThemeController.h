// The colour theme of the ball-runner's blocks: `Block_Base` is the material every block's renderer shares,
// `Block_Lv` the colour of each theme level. "BlockLevelUp" moves to the next level (wrapping round); the
// shared colour then eases to it each physics step (interpolation by the step time) until it is closer than
// 0.01, where it takes the level's colour exactly.
//
// Named operation: "BlockLevelUp".
#pragma once

#include "platform/core/Component.h"
#include "platform/render/RenderFrame.h"

#include <cstdint>
#include <memory>
#include <vector>

class GamePlay_ThemeController : public fw::Behaviour<GamePlay_ThemeController> {
public:
  std::shared_ptr<fw::Material> Block_Base;
  std::vector<fw::Material> Block_Lv;
  int32_t level = 0;
  bool isActiveChange = false;

  static constexpr float kSnapDistance = 0.01f;

  void BlockLevelUp();

  void Start() override;
  void FixedUpdate() override;

  static void DeclareMessages(fw::MessageTableBuilder<GamePlay_ThemeController>& t);
};
