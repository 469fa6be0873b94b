// The Home settings panel and the Home music.
//
// Objects (under the canvas; the panel is built hidden, the main menu's MainMenu_Setting shows it):
//   mainMenu_Setting                      the overlay: a dimmed backdrop and the window
//   mainMenu_Setting/Window/MainMenu_Close
//   mainMenu_Setting/Window/Music/toggle_BG      on: music plays
//   mainMenu_Setting/Window/Sound/toggle_SFX     on: sound effects play
//   mainMenu_Setting/Window/Rate_Button          the game's store page (StaticWord::androidMarket)
//   mainMenu_Setting/Window/MoreGames_Button     the maker's other games (Constant::moreGame)
//   mainMenu_Setting/Window/Services/BTN_YINSI, BTN_KEFU, BTN_MOREGAME, BTN_LANG, BTN_EXIT   service buttons
// and two scene roots: "SettingButtonController" (the DinoHome_SettingButtonController_Label; active while the
// scene builds, so it reads the sound flags before the first start stores "firstTimePlay") and "HomeMusic".
#pragma once

#include "platform/core/Engine.h"

class DinoHome_BackgroundMusic;
class DinoHome_ButtonController;
class DinoHome_SettingButtonController_Label;
namespace fw {
class Toggle;
}

namespace content::home {

struct SettingsPanelParts {
  fw::GameObject* panel = nullptr; // "mainMenu_Setting"
  DinoHome_SettingButtonController_Label* settings = nullptr;
  fw::Toggle* toggle_BG = nullptr;
  fw::Toggle* toggle_SFX = nullptr;
};

// The scene's music ("music-home" on a looping source), found or made on the root object "HomeMusic".
DinoHome_BackgroundMusic& BuildHomeMusic(fw::Engine& engine);

// Builds the panel under `canvas`, hidden, and wires it: the toggles to the settings component, its close
// button to `buttons`.MainMenu_Close, `buttons`.mainMenu_Setting to the panel, and the settings component's
// BG_sound to the scene's music (BuildHomeMusic) and its click to `buttons`' click sound.
SettingsPanelParts BuildSettingsPanel(fw::Engine& engine, fw::GameObject& canvas, DinoHome_ButtonController& buttons);

} // namespace content::home
