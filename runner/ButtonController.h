// A general scene button: NextScene and NextHome play `clickSound`, wait 0.7 seconds and load `nextScene` or
// `homeScene`; RateMe opens `rateAddress` (a setting; empty opens nothing).
//
// Named operations: "NextScene", "NextHome", "RateMe".
#pragma once

#include "platform/audio/Audio.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

#include <string>

class ButtonController : public fw::Behaviour<ButtonController> {
public:
  fw::ClipId clickSound = 0;
  std::string nextScene;
  std::string homeScene;
  std::string rateAddress;

  static constexpr float kWaitSeconds = 0.7f;

  void NextScene();
  void NextHome();
  void RateMe();

  static void DeclareMessages(fw::MessageTableBuilder<ButtonController>& t);

private:
  fw::Routine LoadAfterClick(std::string scene);
};
