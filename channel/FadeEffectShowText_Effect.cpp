/*
 * Plays one banner show at a time, from the message that starts it to the frame that hides it
 * again. StartShowText resets the state machine, shows the object and raises "Fade"; the per-frame
 * check then waits for the state "Finish" before it clears up. The flag isActive links the two, so
 * an idle banner costs one test a frame.
 */
#include "channel/FadeEffectShowText_Effect.h"

#include "platform/anim/AnimStateMachineDef.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

#include <algorithm>

void FadeEffectShowText_Effect::DeclareMessages(fw::MessageTableBuilder<FadeEffectShowText_Effect>& t) {
  t.Add("StartShowText", &FadeEffectShowText_Effect::StartShowText);
  t.Add("StartShowTextSound2", &FadeEffectShowText_Effect::StartShowTextSound2);
  t.Add("CheckSetDisable", &FadeEffectShowText_Effect::CheckSetDisable);
}

void FadeEffectShowText_Effect::StartShowText(std::string temp) {
  // Back to the default state with default parameters, so a show under way starts over.
  if (fw::Animator* animator = fadeAnimator.get()) animator->SetController(animator->controller());
  if (fw::GameObject* banner = fadeObject.get()) banner->SetActive(true);
  if (fw::Animator* animator = fadeAnimator.get()) animator->SetBool("Fade", true);
  if (fw::Text* label = fadeObject_text.get()) label->SetText(std::move(temp));
  isActive = true;
}

void FadeEffectShowText_Effect::StartShowTextSound2(std::string temp) { StartShowText(std::move(temp)); }

void FadeEffectShowText_Effect::CheckSetDisable() {
  if (!isActive) return;
  fw::Animator* animator = fadeAnimator.get();
  // Without an animator the show never ends by itself: the banner stays visible and isActive stays
  // true.
  if (!animator || animator->CurrentStateName() != "Finish") return;
  // The standard machine has no transition out of "Finish"; the controller reset in StartShowText
  // is what leads back to "Idle".
  animator->SetBool("Fade", false);
  if (fw::GameObject* banner = fadeObject.get()) banner->SetActive(false);
  isActive = false;
}

std::shared_ptr<const fw::AnimStateMachineDef> FadeEffectShowText_Effect::StandardBannerMachine(float seconds) {
  // Keeps the key times rising: at 0.6 the hold ends at 0.3, just after the key at 0.28, while 0.5
  // would put it at 0.2.
  seconds = std::max(seconds, 0.6f);
  auto clip = std::make_shared<fw::AnimClip>();
  clip->name = "BannerShow";
  clip->length = seconds;
  fw::AnimBoneTrack track; // the banner object itself
  // Only the height shrinks to 0 at the end, so the banner closes like a shutter at full width.
  track.scale = {{0.0f, glm::vec3(0.2f, 0.2f, 1.0f)},
                 {0.18f, glm::vec3(1.12f, 1.12f, 1.0f)},
                 {0.28f, glm::vec3(1.0f)},
                 {seconds - 0.3f, glm::vec3(1.0f)},
                 {seconds, glm::vec3(1.0f, 0.0f, 1.0f)}};
  clip->tracks.push_back(std::move(track));

  auto def = std::make_shared<fw::AnimStateMachineDef>();
  def->parameters = {{.name = "Fade", .type = fw::AnimParameterType::Bool}};
  def->states = {
      {.name = "Idle",
       .transitions = {{.to = "Show", .conditions = {{"Fade", fw::AnimConditionMode::IfTrue}}, .duration = 0.0f}}},
      {.name = "Show",
       .clip = clip,
       .transitions = {{.to = "Finish", .hasExitTime = true, .exitTime = 1.0f, .duration = 0.0f}}},
      {.name = "Finish"},
  };
  def->defaultState = "Idle";
  return def;
}
