/*
 * The three calls differ only in the operation name given to Forward, which resolves the
 * registered component anew each time and skips the call when there is none.
 */
#include "battle/player/StaticDinoPlay_SpecialEffectController.h"

#include "platform/core/Engine.h"

fw::Ref<fw::Component> StaticDinoPlay_SpecialEffectController::specialEffectController;

namespace {
// The unnamed namespace keeps this helper local, so it cannot clash with the spawner access
// point's function of the same name.
void Forward(const char* operation) {
  if (fw::Component* c = StaticDinoPlay_SpecialEffectController::specialEffectController.get())
    fw::Engine::CallOperation(*c, operation, {});
}
} // namespace

void StaticDinoPlay_SpecialEffectController::PlaySpecialEffect_GameOver() { Forward("PlaySpecialEffect_GameOver"); }
void StaticDinoPlay_SpecialEffectController::PlaySpecialEffect_StageClear() { Forward("PlaySpecialEffect_StageClear"); }
void StaticDinoPlay_SpecialEffectController::DisableUI() { Forward("DisableUI"); }
