// One of the battle screen's two toggle buttons, "Run" or "Skill": switches its action's flag of
// StaticStatus_Player::NowPlayer (isRunning or isUsingSkill) on and off, shows whether it is on or
// unavailable, and stays locked with the text "等级{level}\n解锁" below its unlock level.
//
// States: "" (off), "using" (on), "cannotUsing" (unavailable for lack of energy; presses change nothing).
// The player's status forces "cannotUsing" and "" as energy falls and rises (SetState, which sounds) and
// resets the button when the battle starts and at each level-up (SetStateNoSound).
//
// The widget is a fw::Toggle (or a fw::Button) on the same object whose change runs Action_Button; the
// toggle's on-state is kept equal to "using" after every press and state change, so a refused press flips
// it straight back. Hooks: Start runs SetLabel.
//
// Named operations: "Action_Button", "SetLabel", "SetState" (text), "SetStateNoSound" (text).
#pragma once

#include "platform/audio/Audio.h"
#include "platform/core/Component.h"
#include "platform/ui/Text.h"

#include <string>
#include <string_view>

class DinoPlay_ActionButtonEnergy_Label : public fw::Behaviour<DinoPlay_ActionButtonEnergy_Label> {
public:
  static constexpr std::string_view kActionRun = "Run";
  static constexpr std::string_view kActionSkill = "Skill";
  static constexpr std::string_view kStateUsing = "using";
  static constexpr std::string_view kStateCannotUsing = "cannotUsing";

  std::string actionName;        // "Run" or "Skill"; set in the scene
  fw::ObjectRef using_pic;       // overlay: switched on (also shown while locked)
  fw::ObjectRef cannot_pic;      // overlay: unavailable
  fw::Ref<fw::Text> unlock_text; // shown while locked
  fw::ClipId click_sound = 0;    // switching on
  fw::ClipId close_sound = 0;    // switching off, and every SetState
  int level = 0;                 // the player's level, refreshed by SetLabel
  int unlockLevel = 0;           // set in the scene for "Run"; NowPlayer.canUseSkillLevel for "Skill"
  std::string state;

  void Start() override { SetLabel(); }

  // A press: ignored while locked; "using" -> off; "cannotUsing" stays; otherwise -> "using".
  void Action_Button();
  // Refreshes `level` (and the skill's unlock level) and shows the overlays, or the lock and its text.
  void SetLabel();
  void SetState(std::string s);        // state := s, SetLabel, close_sound
  void SetStateNoSound(std::string s); // state := s, SetLabel

  // "等级17\n解锁" for 17.
  static std::string LockedText(int unlockLevel);

  static void DeclareMessages(fw::MessageTableBuilder<DinoPlay_ActionButtonEnergy_Label>& t);

private:
  void SetActionFlag(bool on);
  void SyncToggle();
};
