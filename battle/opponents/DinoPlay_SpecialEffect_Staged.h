// What the two staged closing scenes share (DinoPlay_SpecialEffect_GameOver, DinoPlay_SpecialEffect_StageClear):
// an inactive object of the battle scene that the closing sequence shows.
//
// When first shown: its child number 3 (a placeholder) is replaced by a copy of allCharacter[the character in
// use], placed at the object and made its child; the copy's animator (on its first child) gets the ending's
// boolean parameter ("StageFail" or "StageClear"); "SetCameraNewPos" is due after 3.5 s for character 0, 3.2 s
// for character 1 (0 s for any other index) and puts the effect camera at allCameraPos[0]; "WaitTimeCameraCircle"
// after 0.2 s starts the effect camera's circling.
#pragma once

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"

#include <string>
#include <vector>

class DinoPlay_SpecialEffect_Staged : public fw::Component {
public:
  std::vector<fw::ObjectRef> allCharacter;  // character model templates by character index
  std::vector<fw::ObjectRef> allCameraPos;  // vantage points; the first is used
  fw::Ref<fw::Animator> animator;           // the staged copy's, set when shown

  static constexpr int kPlaceholderChild = 3;
  static constexpr float kCameraDelayCharacter0 = 3.5f;
  static constexpr float kCameraDelayCharacter1 = 3.2f;
  static constexpr float kCircleDelay = 0.2f;

  void OnEnable() override;
  void SetCameraNewPos();
  void WaitTimeCameraCircle();
  bool isStaged() const { return staged_; }

protected:
  DinoPlay_SpecialEffect_Staged() = default;
  DinoPlay_SpecialEffect_Staged(const DinoPlay_SpecialEffect_Staged&) = default;

  // "StageFail" or "StageClear".
  virtual const char* EndingParameter() const = 0;
  // The ending's own start-up, after the shared one.
  virtual void OnStaged() {}

  template <class D>
  static void DeclareStagedMessages(fw::MessageTableBuilder<D>& t) {
    using Op = void (D::*)();
    t.Add("SetCameraNewPos", static_cast<Op>(&D::SetCameraNewPos));
    t.Add("WaitTimeCameraCircle", static_cast<Op>(&D::WaitTimeCameraCircle));
  }

private:
  bool staged_ = false;
};
