// A text banner that plays its animation once and hides itself when the animation is over.
//
// The banner's state machine (`fadeAnimator`) must have a bool "Fade" and a state named "Finish" that the
// animation reaches when it is done; StandardBannerMachine() is one (pop in, hold, shrink away) for scenes
// without their own. Each frame while active, reaching "Finish" clears "Fade", hides `fadeObject` and ends
// the show. A new StartShowText during a show restarts the animation with the new text.
#pragma once

#include "platform/core/Component.h"

#include <memory>
#include <string>

namespace fw {
class Animator;
class Text;
struct AnimStateMachineDef;
} // namespace fw

class FadeEffectShowText_Effect : public fw::Behaviour<FadeEffectShowText_Effect> {
public:
  fw::ObjectRef fadeObject;                // the banner
  fw::Ref<fw::Text> fadeObject_text;       // its text label
  fw::Ref<fw::Animator> fadeAnimator;      // its state machine ("Fade", "Finish")
  fw::Ref<fw::Component> showText_sound;   // clips kept for the scene; no operation plays them
  fw::Ref<fw::Component> showText_cannotSound;
  bool isActive = false;

  // Restarts the banner's animation, shows it with `temp`.
  void StartShowText(std::string temp);
  // The same (it plays no sound either).
  void StartShowTextSound2(std::string temp);
  // Ends the show once the animation has reached "Finish".
  void CheckSetDisable();

  void Update() override { CheckSetDisable(); }

  // Idle -> (Fade) Show -> Finish: the banner pops in over 0.25 s, holds, and shrinks away by `seconds`.
  static std::shared_ptr<const fw::AnimStateMachineDef> StandardBannerMachine(float seconds = 1.6f);

  static void DeclareMessages(fw::MessageTableBuilder<FadeEffectShowText_Effect>& t);
};
