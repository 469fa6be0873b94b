/*
 * A shared reference, empty until a controller is assigned, through which CheckRate reaches the
 * battle screen.
 */
#include "battle/player/StaticDinoPlay_ButtonController.h"

#include "battle/player/DinoPlay_ButtonController.h"

fw::Ref<DinoPlay_ButtonController> StaticDinoPlay_ButtonController::buttonController;

void StaticDinoPlay_ButtonController::CheckRate() { buttonController.Call(&DinoPlay_ButtonController::CheckRate); }
