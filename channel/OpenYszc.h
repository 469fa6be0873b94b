// A link button that opens a privacy-policy window: when the scene starts, a click of its own button shows
// `yszc`.
#pragma once

#include "platform/core/Component.h"

class OpenYszc : public fw::Behaviour<OpenYszc> {
public:
  fw::ObjectRef yszc;

  void Start() override;
};
