// The opening animation of a menu panel: "RunAnimationStart" makes the panel pop up (grow from startScale
// with a slight overshoot) or slide in from a side, fading in, over `duration` seconds of real time, so it also
// plays in a paused game (pause menus set the time scale to 0). The whole subtree of the panel moves with it.
// Before the first start and after the animation the panel is drawn as laid out.
//
// Named operation: "RunAnimationStart".
#pragma once

#include "platform/core/Component.h"

#include <glm/vec2.hpp>

namespace fw {

enum class PanelAnimationStyle { Pop, SlideFromBottom, SlideFromTop, SlideFromLeft, SlideFromRight };

class PanelAnimation : public Behaviour<PanelAnimation> {
public:
  PanelAnimationStyle style = PanelAnimationStyle::Pop;
  float duration = 0.25f;      // seconds of real time
  float startScale = 0.6f;     // Pop
  float slideDistance = 720.0f; // reference units, slides
  bool fade = true;
  bool playOnEnable = false;

  void RunAnimationStart();
  bool playing() const { return elapsed_ < duration; }
  // 0 at the start, 1 when done (and before any start).
  float progress() const;

  // What the animation does to the panel's drawing now.
  float CurrentScale() const;
  glm::vec2 CurrentOffset() const; // reference units
  float CurrentAlpha() const;

  void OnEnable() override;
  void Update() override;

  static void DeclareMessages(MessageTableBuilder<PanelAnimation>& t) {
    t.Add("RunAnimationStart", &PanelAnimation::RunAnimationStart);
  }

private:
  float elapsed_ = 1.0e9f;
};

} // namespace fw
