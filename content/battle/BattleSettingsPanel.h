// The settings panel of the battle's pause menu, and the battle music it switches.
//
// BuildBattleSettingsPanel puts the DinoPlay_SettingButtonController_Label on `menuWindowParent` (the object
// above the pause menu's window: the menu button sends it "SetShowGoldAndGem" when the menu opens) and
// builds the panel's widgets inside the menu window:
//   <menu window>/Setting                       the panel (a card centred in the window; move it freely)
//   <menu window>/Setting/Balance/showGold_text  gold, short form
//   <menu window>/Setting/Balance/showGem_text   gems
//   <menu window>/Setting/Music/toggle_BG        on: music plays
//   <menu window>/Setting/Sound/toggle_SFX       on: sound effects play
//   <menu window>/Setting/Home_Button            back to the Home screen (rewards kept, no defeat counted)
//   <menu window>/Setting/Rate_Button            the game's store page (StaticWord::androidMarket)
//   <menu window>/Setting/MoreGames_Button       the maker's other games (Constant::moreGame)
// The menu window is the scene's DinoPlay_ButtonController::MenuWindow when that is a child of
// `menuWindowParent`, else its child named "MenuWindow", else its first child; build the window first.
// `menuWindowParent` must be active while the scene builds (the window below it may be hidden), so that the
// stored sound switches apply from the first frame.
//
// Sounds: the button controller's click and close clips where the scene set them, else "click" and "close".
// The music is the scene's DinoPlay_BackgroundMusic, or a new root "BattleMusic" playing "music-battle"; the
// fade is the run's (Fading::Ensure).
#pragma once

#include "platform/core/Engine.h"

class DinoPlay_BackgroundMusic;
class DinoPlay_SettingButtonController_Label;
namespace fw {
class Toggle;
}

namespace content::battle {

struct BattleSettingsPanelParts {
  DinoPlay_SettingButtonController_Label* settings = nullptr; // on menuWindowParent
  fw::GameObject* panel = nullptr;                            // "Setting" inside the menu window
  fw::Toggle* toggle_BG = nullptr;
  fw::Toggle* toggle_SFX = nullptr;
  DinoPlay_BackgroundMusic* music = nullptr;
};

// The scene's battle music: found among the scene's objects, or made on a new root "BattleMusic".
DinoPlay_BackgroundMusic& BuildBattleMusic(fw::Engine& engine);

// Builds the panel and wires it (see above). Call it once per scene, after the pause menu window exists.
BattleSettingsPanelParts BuildBattleSettingsPanel(fw::Engine& engine, fw::GameObject& menuWindowParent);

} // namespace content::battle
