// The staged scene of a game over: the character plays its defeat ("StageFail") in front of the effect camera
// (see DinoPlay_SpecialEffect_Staged).
//
// Named operations: "SetCameraNewPos", "WaitTimeCameraCircle".
#pragma once

#include "battle/opponents/DinoPlay_SpecialEffect_Staged.h"

class DinoPlay_SpecialEffect_GameOver
    : public fw::Behaviour<DinoPlay_SpecialEffect_GameOver, DinoPlay_SpecialEffect_Staged> {
public:
  static void DeclareMessages(fw::MessageTableBuilder<DinoPlay_SpecialEffect_GameOver>& t) { DeclareStagedMessages(t); }

protected:
  const char* EndingParameter() const override { return "StageFail"; }
};
