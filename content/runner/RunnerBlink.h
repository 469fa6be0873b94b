// Blinks a label: visible for `onSeconds`, hidden for `offSeconds`, on real time (so it blinks under a pause).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace content::runner {

class RunnerBlink : public fw::Behaviour<RunnerBlink> {
public:
  fw::Ref<fw::Text> label;
  float onSeconds = 0.6f;
  float offSeconds = 0.35f;
  void Update() override;

private:
  double clock_ = 0.0;
};

} // namespace content::runner
