// Pauses the motion behaviours of its widget (bobbing, pulsing, blinking) while an overlay panel covers the
// screen: a stretched panel with a picture, shown after the widget's branch under the same canvas. The frame
// keeps what holds still and draws only what moves; a widget moving beneath a full-screen backdrop would make
// the whole panel above it count as moving. Under the dimmed backdrop the pause is not seen.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <vector>

namespace content::home {

class HoldStillUnderOverlays : public fw::Behaviour<HoldStillUnderOverlays> {
public:
  std::vector<fw::Ref<fw::Component>> motions; // on this widget or below it

  void Update() override;

private:
  bool Covered() const;
  bool held_ = false;
};

} // namespace content::home
