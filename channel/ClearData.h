// A developer key: while this component runs, the Space key erases every stored entry (no confirmation).
// The next Home start then writes a new profile.
#pragma once

#include "platform/core/Component.h"

class ClearData : public fw::Behaviour<ClearData> {
public:
  void Update() override;
};
