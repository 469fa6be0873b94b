// Keeps its object turned as the main camera is turned, so a flat sign or label always faces the view. Does
// nothing while the scene has no camera.
#pragma once

#include "platform/core/Component.h"

class BillBoard : public fw::Behaviour<BillBoard> {
public:
  void Update() override;
};
