// The "+DNA" pop-up of an eaten food: rises 1.5 units a second along its own up axis, gone after 1 s.
#pragma once
#include "platform/core/Component.h"

class MTFood_DNAScore : public fw::Behaviour<MTFood_DNAScore> {
public:
  float speed = 1.5f;
  float lifetime = 1.0f;
  void Start() override;
  void Update() override;
};
