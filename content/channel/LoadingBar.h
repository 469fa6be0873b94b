// The notice screen's progress bar: the fill grows from empty to full over `seconds` of game time after the
// scene starts, and the label reads the percentage after the language table's word for loading.
#pragma once

#include "platform/core/Component.h"

namespace content::channel {

class LoadingBar : public fw::Behaviour<LoadingBar> {
public:
  fw::ObjectRef fill;    // an Image with a horizontal fill
  fw::ObjectRef percent; // a Text
  float seconds = 3.0f;

  void Start() override;
  void Update() override;

private:
  double startedAt_ = 0.0;
};

} // namespace content::channel
