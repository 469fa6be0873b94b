// The Home settings panel: the music and sound-effect switches, and the links to the game's store page and
// to the maker's other games.
//
// The two switches are the stored flags StaticStatus_Game::isMuteBG and isMuteSFX. The panel keeps a copy of
// the music flag under "MuteBG" and writes "isMuteSFX" itself whenever a toggle changes; when it is created it
// takes the music flag back from "MuteBG" — but only once "firstTimePlay" has been stored, since before the
// very first Home start nothing about sound was saved yet (Utility_SoundSetting, shared with the battle's
// settings panel). Effects are muted by pausing the listener, which the music source (BG_sound) ignores, so
// the two switches never affect each other.
//
// The component sits on an object that is active while the scene builds (the panel itself may be hidden),
// so Awake runs before the Home controller stores "firstTimePlay" on a first start.
//
// Named operations: "SetLabel", "CheckBG_Toggle" (number), "CheckSFX_Toggle" (number), "Rate_Button",
// "MoreGames_Button".
#pragma once

#include "platform/core/Component.h"

namespace fw {
class Toggle;
}
class DinoHome_BackgroundMusic;

class DinoHome_SettingButtonController_Label : public fw::Behaviour<DinoHome_SettingButtonController_Label> {
public:
  // --- set in the scene -------------------------------------------------------------------------------
  fw::Ref<DinoHome_BackgroundMusic> BG_sound; // the music source
  fw::Ref<fw::Toggle> toggle_BG;              // on: music plays
  fw::Ref<fw::Toggle> toggle_SFX;             // on: sound effects play
  fw::Ref<fw::Component> click_sound;         // "Play"

  // Makes BG_sound ignore the listener's pause, loads the flags (see above), sets the music's mute and the
  // listener's pause to what they say, then SetLabel.
  void Awake() override;
  // Shows the flags on the toggles without running their change handlers: on while not muted.
  void SetLabel();
  // Bound to the toggles' changes: the flag follows the toggle (the argument stands in when the toggle is
  // absent), the music or the listener follows the flag, and both flags are saved.
  void CheckBG_Toggle(bool newToggle);
  void CheckSFX_Toggle(bool newToggle);
  // Click, then open StaticWord::androidMarket (rate the game) or the maker's page of games.
  void Rate_Button();
  void MoreGames_Button();

  static void DeclareMessages(fw::MessageTableBuilder<DinoHome_SettingButtonController_Label>& t);
};
