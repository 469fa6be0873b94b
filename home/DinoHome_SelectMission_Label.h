// One entry of the mission list: picks the locked, cleared or open look each time the entry is shown.
//
//   locked  (thisMission > NowMission.nowUnlockMission): icon black; lock_text and lock_button shown
//   cleared (the mission's stored flag is set):           icon white; clear_text and select_button shown
//   open    (otherwise):                                  icon white; select_button shown
// The objects of the other looks are hidden. The list's opener computes nowUnlockMission before showing it.
#pragma once

#include "platform/core/Component.h"

#include <cstdint>

namespace fw {
class Image;
}

class DinoHome_SelectMission_Label : public fw::Behaviour<DinoHome_SelectMission_Label> {
public:
  enum class Look { None, Locked, Cleared, Open };

  int32_t thisMission = 1; // 1 ... 12
  fw::Ref<fw::Image> icon_pic;
  fw::ObjectRef clear_text;
  fw::ObjectRef lock_text;
  fw::ObjectRef select_button;
  fw::ObjectRef lock_button;

  // The look chosen by the last SetLabel.
  Look look = Look::None;

  void OnEnable() override { SetLabel(); }

  void SetLabel();
  void SetLockLabel();
  void SetClearedLabel();
  void SetActiveLabel();

  static void DeclareMessages(fw::MessageTableBuilder<DinoHome_SelectMission_Label>& t);

private:
  void Show(bool clear, bool lock, bool select, bool lockButton, float iconShade);
};
