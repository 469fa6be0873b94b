// The battle's access point to the battle screen's menu and rate prompt (DinoPlay_ButtonController).
//
// Each enemy death counts one kill for the rate prompt through CheckRate. Dropped while no controller is
// registered.
#pragma once

#include "platform/core/Ref.h"

class DinoPlay_ButtonController;

class StaticDinoPlay_ButtonController {
public:
  static fw::Ref<DinoPlay_ButtonController> buttonController;

  static void CheckRate();
};
