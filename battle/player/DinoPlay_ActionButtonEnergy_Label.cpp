/*
 * Keeps a button's state text, the player's action flag and the widgets in step. A press changes
 * state and flag in Action_Button, then SetLabel redraws and ends in SyncToggle. Changes from
 * outside come through SetState or SetStateNoSound, which redraw the same way but leave the
 * player's flag alone.
 */
#include "battle/player/DinoPlay_ActionButtonEnergy_Label.h"

#include "battle/player/DinoPlay_Sound.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Toggle.h"
#include "state/StaticStatus_Player.h"

void DinoPlay_ActionButtonEnergy_Label::DeclareMessages(
    fw::MessageTableBuilder<DinoPlay_ActionButtonEnergy_Label>& t) {
  using L = DinoPlay_ActionButtonEnergy_Label;
  t.Add("Action_Button", &L::Action_Button);
  t.Add("SetLabel", &L::SetLabel);
  t.Add("SetState", &L::SetState);
  t.Add("SetStateNoSound", &L::SetStateNoSound);
}

namespace {
void SetShown(const fw::ObjectRef& object, bool shown) {
  if (fw::GameObject* o = object.get()) o->SetActive(shown);
}
} // namespace

std::string DinoPlay_ActionButtonEnergy_Label::LockedText(int unlockLevel) {
  return "等级" + std::to_string(unlockLevel) + "\n解锁";
}

void DinoPlay_ActionButtonEnergy_Label::Action_Button() {
  // Compares the values stored by the last SetLabel, not the player's live level. The toggle has
  // already flipped itself on the press, so it is set back before leaving.
  if (level < unlockLevel) {
    SyncToggle();
    return;
  }
  if (state == kStateUsing) {
    state.clear();
    SetActionFlag(false);
    DinoPlay_Sound::PlayInterface(close_sound);
    SetLabel();
  } else if (state == kStateCannotUsing) {
    // State and flag stay as they are; the redraw is needed to flip the toggle back.
    SetLabel();
  } else {
    // Any text other than the two named states counts as off, so a press switches it on.
    state = kStateUsing;
    SetActionFlag(true);
    DinoPlay_Sound::PlayInterface(click_sound);
    SetLabel();
  }
}

void DinoPlay_ActionButtonEnergy_Label::SetLabel() {
  level = StaticStatus_Player::NowPlayer.nowLevel;
  // Only the skill takes its unlock level from the player; other buttons keep the one they were
  // given.
  if (actionName == kActionSkill) unlockLevel = StaticStatus_Player::NowPlayer.canUseSkillLevel;
  fw::Text* lockText = unlock_text.get();
  if (level >= unlockLevel) {
    // "cannotUsing" shows both overlays, while "using" shows using_pic alone.
    SetShown(using_pic, state == kStateUsing || state == kStateCannotUsing);
    SetShown(cannot_pic, state == kStateCannotUsing);
    if (lockText) lockText->gameObject().SetActive(false);
  } else {
    SetShown(using_pic, true);
    SetShown(cannot_pic, false);
    if (lockText) {
      lockText->gameObject().SetActive(true);
      lockText->SetText(LockedText(unlockLevel));
    }
  }
  SyncToggle();
}

void DinoPlay_ActionButtonEnergy_Label::SetState(std::string s) {
  state = std::move(s);
  SetLabel();
  DinoPlay_Sound::PlayInterface(close_sound);
}

void DinoPlay_ActionButtonEnergy_Label::SetStateNoSound(std::string s) {
  state = std::move(s);
  SetLabel();
}

void DinoPlay_ActionButtonEnergy_Label::SetActionFlag(bool on) {
  if (actionName == kActionRun) StaticStatus_Player::NowPlayer.isRunning = on;
  else if (actionName == kActionSkill) StaticStatus_Player::NowPlayer.isUsingSkill = on;
}

void DinoPlay_ActionButtonEnergy_Label::SyncToggle() {
  // Set without notifying, because a change event would run Action_Button again and undo the
  // press.
  if (fw::Toggle* toggle = gameObject().GetComponent<fw::Toggle>()) toggle->SetIsOnWithoutNotify(state == kStateUsing);
}
