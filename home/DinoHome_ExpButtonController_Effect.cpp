/*
 * Drives the experience bar as a countdown advanced by physics steps. StartFillEffect arms it,
 * FixedUpdate calls CheckFillEffect while isFillEffect is set, and CheckFillEffect clears that
 * flag itself once the hold is used up.
 */
#include "home/DinoHome_ExpButtonController_Effect.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "state/StaticStatus_Player.h"

namespace {

constexpr int32_t kHoldFullSteps = 3;

void SetText(const fw::Ref<fw::Text>& label, const char* text) {
  if (auto* t = label.get()) t->SetText(text);
}

} // namespace

void DinoHome_ExpButtonController_Effect::DeclareMessages(
    fw::MessageTableBuilder<DinoHome_ExpButtonController_Effect>& t) {
  t.Add("StartFillEffect", &DinoHome_ExpButtonController_Effect::StartFillEffect);
  t.Add("CheckFillEffect", &DinoHome_ExpButtonController_Effect::CheckFillEffect);
}

// From 40 percent the speed is 120 per second, so the missing 60 points take 0.5 s. From 100 the
// speed is 0 and the hold begins on the first step.
void DinoHome_ExpButtonController_Effect::StartFillEffect(float value) {
  isFillEffect = true;
  nowFillValue = value;
  // Full in half a second, whatever the starting point.
  stepFillValue = (100.0f - value) * 2.0f;
  countMax = kHoldFullSteps;
  SetText(ShowExp_text, "EXP : 99.99%");
}

void DinoHome_ExpButtonController_Effect::FixedUpdate() {
  if (isFillEffect) CheckFillEffect();
}

void DinoHome_ExpButtonController_Effect::CheckFillEffect() {
  nowFillValue += stepFillValue * fw::Time::fixedDeltaTime();
  // Tested before the hold below: three holding steps take countMax from 3 to 0 and the next step
  // ends here. With countMax at 0 the hold test fails, so the 100 set at the last level starts no
  // new hold.
  if (countMax <= 0) {
    isFillEffect = false;
    nowFillValue = 0.0f;
    SetText(ShowExp_text, "EXP : 0.00%");
    if (StaticStatus_Player::NowPlayer.nowLevel >= StaticStatus_Player::NowPlayer.maxLevel) {
      nowFillValue = 100.0f;
      SetText(ShowExp_text, "EXP : MAX");
    }
  }
  if (nowFillValue >= 100.0f && countMax >= 1) {
    countMax -= 1;
    nowFillValue = 100.0f;
  }
  if (fw::GameObject* bar = Exp_fill.get())
    bar->transform().SetLocalScale(glm::vec3(nowFillValue / 100.0f, 1.0f, 1.0f));
}
