// A text label with a short animation, the one balance labels play when their value changes: the label pops
// (grows to popScale and settles back) over popDuration seconds. It runs on real time, so it also plays while
// the game is paused. Set the text as on any Text ("SetText"), then restart the animation.
//
// Named operations: "SetText" (text), "PlayFirstAnimation".
#pragma once

#include "platform/ui/Text.h"

namespace fw {

class AnimatedText : public Behaviour<AnimatedText, Text> {
public:
  float popScale = 1.3f;
  float popDuration = 0.3f; // seconds of real time
  bool playOnEnable = false;

  // Restarts the animation from its beginning.
  void PlayFirstAnimation();
  bool playing() const { return elapsed_ < popDuration; }
  // The scale the label is drawn at now (1 when not playing).
  float CurrentScale() const;

  void OnEnable() override;
  void Update() override;

  static void DeclareMessages(MessageTableBuilder<AnimatedText>& t) {
    t.Add("PlayFirstAnimation", &AnimatedText::PlayFirstAnimation);
  }

private:
  float elapsed_ = 1.0e9f; // not playing until asked
};

} // namespace fw
