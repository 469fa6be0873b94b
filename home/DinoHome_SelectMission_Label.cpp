/*
 * Chooses a mission entry's look from the shared mission state and applies it through Show, which
 * sets every object of the entry in one go. Calling a single look's method by name skips that
 * choice and forces the look.
 */
#include "home/DinoHome_SelectMission_Label.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "state/StaticStatus_Mission.h"

void DinoHome_SelectMission_Label::DeclareMessages(fw::MessageTableBuilder<DinoHome_SelectMission_Label>& t) {
  t.Add("SetLabel", &DinoHome_SelectMission_Label::SetLabel);
  t.Add("SetLockLabel", &DinoHome_SelectMission_Label::SetLockLabel);
  t.Add("SetClearedLabel", &DinoHome_SelectMission_Label::SetClearedLabel);
  t.Add("SetActiveLabel", &DinoHome_SelectMission_Label::SetActiveLabel);
}

void DinoHome_SelectMission_Label::SetLabel() {
  // The lock is tested before the cleared flag. With nowUnlockMission at 4, entry 4 is selectable
  // and entry 5 is locked.
  if (thisMission > StaticStatus_Mission::NowMission.nowUnlockMission) {
    SetLockLabel();
    return;
  }
  const StaticStatus_Mission::MissionRecord* mission = StaticStatus_Mission::FindMission(thisMission);
  // A number without a mission record gets the open look.
  if (mission && mission->isCleared)
    SetClearedLabel();
  else
    SetActiveLabel();
}

void DinoHome_SelectMission_Label::SetLockLabel() {
  look = Look::Locked;
  Show(false, true, false, true, 0.0f);
}

void DinoHome_SelectMission_Label::SetClearedLabel() {
  look = Look::Cleared;
  Show(true, false, true, false, 1.0f);
}

void DinoHome_SelectMission_Label::SetActiveLabel() {
  look = Look::Open;
  Show(false, false, true, false, 1.0f);
}

void DinoHome_SelectMission_Label::Show(bool clear, bool lock, bool select, bool lockButton, float iconShade) {
  // The shade goes to red, green and blue alike while alpha stays 1, so 0 gives an opaque black
  // silhouette.
  if (fw::Image* icon = icon_pic.get()) icon->color = {iconShade, iconShade, iconShade, 1.0f};
  auto set = [](const fw::ObjectRef& ref, bool shown) {
    if (fw::GameObject* o = ref.get()) o->SetActive(shown);
  };
  set(clear_text, clear);
  set(lock_text, lock);
  set(select_button, select);
  set(lock_button, lockButton);
}
