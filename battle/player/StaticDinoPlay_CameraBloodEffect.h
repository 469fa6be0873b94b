// The battle's access point to the full-screen blood driver (DinoPlay_CameraBloodEffect).
//
// ShowBloodEffect forwards to the registered component's named operation "Damage" when it is present and is
// dropped otherwise. Nothing in the battle's own code calls it; scenes may.
#pragma once

#include "platform/core/Component.h"

class StaticDinoPlay_CameraBloodEffect {
public:
  static fw::Ref<fw::Component> cameraBloodEffect;

  static void ShowBloodEffect();
};
