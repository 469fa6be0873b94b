// The settings panel inside the battle's pause menu: the gold and gem balances, the music and sound-effect
// switches, the way back to the Home screen, and the links to the game's store page and the maker's games.
//
// The component sits on the parent object of the pause menu's window: the menu button sends that object
// "SetShowGoldAndGem" each time it opens the menu (and stops game time). It must be on an object that is
// active while the scene builds, so Awake applies the stored switches before the first frame.
//
// Switches: StaticStatus_Game::isMuteBG and isMuteSFX, with the panel's stored copies "MuteBG" and
// "isMuteSFX" kept equal to them (Utility_SoundSetting, shared with the Home panel). Effects are muted by
// pausing the listener, which the music source (BG_sound) ignores, so the two switches never affect each
// other.
//
// Home_Button leaves the battle as it stands: everything earned so far is already stored at the moment it
// was earned, and leaving is not a defeat (dieCount is left alone). It restarts game time for the fade and
// loads "Fenwold_Home" 0.8 game seconds later. From then on the panel's buttons do nothing, so no second
// load starts and no link stops game time again under the fade (the load would then never come).
//
// Rate_Button and MoreGames_Button open their address (through fw::OpenAddress, which refuses anything that
// is not a web or store address) and leave the game paused, as the pause menu was.
//
// Named operations: "SetShowGoldAndGem", "SetLabel", "CheckBG_Toggle" (number), "CheckSFX_Toggle" (number),
// "Home_Button", "Rate_Button", "MoreGames_Button"; routine "LoadScene" (text).
#pragma once

#include "platform/audio/Audio.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

#include <string>

namespace fw {
class Text;
class Toggle;
} // namespace fw
class Fading;

class DinoPlay_SettingButtonController_Label : public fw::Behaviour<DinoPlay_SettingButtonController_Label> {
public:
  // --- set in the scene -------------------------------------------------------------------------------
  // The scene's music: an object whose music component answers "SetMute" (number) and
  // "SetIgnoreListenerPause" (number), as DinoPlay_BackgroundMusic and DinoHome_BackgroundMusic do.
  fw::ObjectRef BG_sound;
  fw::Ref<fw::Toggle> toggle_BG;              // on: music plays
  fw::Ref<fw::Toggle> toggle_SFX;             // on: sound effects play
  fw::Ref<fw::Text> showGold_text;            // the gold balance (short form, "1.23K")
  fw::Ref<fw::Text> showGem_text;             // the gem balance, a plain number
  fw::ClipId click_sound = 0;
  fw::ClipId close_sound = 0;
  // The fade the Home button runs; absent: this object's Fading, else the scene's, else the run's
  // (Fading::Ensure).
  fw::Ref<Fading> fading;

  // Makes BG_sound ignore the listener's pause, loads the stored copies (only once "firstTimePlay" is
  // stored), mutes the music and pauses the listener as the switches say, then SetLabel.
  void Awake() override;
  // Shows the switches on the toggles without running their change handlers: on while not muted.
  void SetLabel();
  // Bound to the toggles' changes: the switch follows the toggle's state (the argument stands in only when
  // the toggle is absent), the music's mute or the listener's pause follows the switch, and the copies are
  // stored.
  void CheckBG_Toggle(bool newToggle);
  void CheckSFX_Toggle(bool newToggle);
  // The menu was opened: gold in its short form, gems as a plain decimal number.
  void SetShowGoldAndGem();
  // Game time 1, a click, then the "LoadScene" routine with "Fenwold_Home".
  void Home_Button();
  // Fades to black, waits 0.8 s of game time, then loads `sceneName`.
  fw::Routine LoadScene(std::string sceneName);
  // A click, then StaticWord::androidMarket (rate the game) or the maker's page of games; game time stays
  // stopped.
  void Rate_Button();
  void MoreGames_Button();

  // Home_Button was pressed: the scene is being left.
  bool isLeaving() const { return isLeaving_; }

  static void DeclareMessages(fw::MessageTableBuilder<DinoPlay_SettingButtonController_Label>& t);

private:
  Fading& FindFading();
  void ClickWhilePaused();
  bool isLeaving_ = false;
};
