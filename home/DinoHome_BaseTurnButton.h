// A hold-to-turn button of the display stand: while its Button is held down the stand turns, and it stops
// when the button is let go (or slid off, or hidden). Sits on the button's object; each frame it compares the
// button's pressed state with the last and calls the stand's start or stop operation on a change.
#pragma once

#include "platform/core/Component.h"

class DinoHome_BaseTurnButton : public fw::Behaviour<DinoHome_BaseTurnButton> {
public:
  fw::Ref<fw::Component> baseController; // offers Start/StopRotateClockWise and Start/StopRotateAntiClockWise
  bool clockwise = true;

  void Update() override;
  void OnDisable() override;

private:
  void Send(bool start);
  bool held_ = false;
};
