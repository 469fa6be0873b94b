// Keeps its object hidden: after the per-frame hooks of every object it hides its own, so whatever shows the
// object during a frame's updates is undone in that same frame.
#pragma once

#include "platform/core/Component.h"

class ForceClose : public fw::Behaviour<ForceClose> {
public:
  void LateUpdate() override;
};
