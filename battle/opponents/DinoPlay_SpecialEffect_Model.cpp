/*
 * Passes the call through a static entry point, so the model needs no camera reference.
 */
#include "battle/opponents/DinoPlay_SpecialEffect_Model.h"

#include "battle/player/StaticDinoPlay_SpecialEffect_Camera.h"

void DinoPlay_SpecialEffect_Model::FallEffect() { StaticDinoPlay_SpecialEffect_Camera::FallingShake(); }
