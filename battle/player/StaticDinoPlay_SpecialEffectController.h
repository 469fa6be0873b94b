// The battle's access point to the closing sequences of a battle (DinoPlay_SpecialEffectController).
//
// The controller registers itself when the battle scene starts (any component may stand in: the operations
// are reached by name, so the controller only has to declare them). Each operation is dropped while nothing
// is registered or the registered component is gone.
//
// Named operations the registered component declares: "PlaySpecialEffect_GameOver",
// "PlaySpecialEffect_StageClear", "DisableUI".
#pragma once

#include "platform/core/Component.h"

class StaticDinoPlay_SpecialEffectController {
public:
  static fw::Ref<fw::Component> specialEffectController;

  static void PlaySpecialEffect_GameOver();  // the game-over sequence (0.3 s after the fatal hit)
  static void PlaySpecialEffect_StageClear(); // the stage-clear sequence (after the slow motion)
  static void DisableUI();                    // hide the battle screen (the final boss died)
};
