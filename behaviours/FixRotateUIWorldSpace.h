// Keeps a world-space label turned towards the view without rolling with it: each frame, when the scene has a
// main camera, its Euler angles become (the camera's x angle, the camera's y angle, its own z angle).
#pragma once

#include "platform/core/Component.h"

class FixRotateUIWorldSpace : public fw::Behaviour<FixRotateUIWorldSpace> {
public:
  void Update() override;

  // The turn shared with RotateUI_Test.
  static void FaceCamera(fw::Transform& transform);
};
