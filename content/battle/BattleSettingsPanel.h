// The settings panel of the battle's pause menu.
//
// BuildBattleSettingsPanel puts the DinoPlay_SettingButtonController_Label on `menuWindowParent` (the object
// above the pause menu's window: the menu button sends it "SetShowGoldAndGem" when the menu opens) and
// builds the panel as a card inside the menu window:
//   <menu window>/Setting                        the card
//   <menu window>/Setting/Balance/showGold_text  gold, short form
//   <menu window>/Setting/Balance/showGem_text   gems
//   <menu window>/Setting/Music/toggle_BG        on: music plays
//   <menu window>/Setting/Sound/toggle_SFX       on: sound effects play
//   <menu window>/Setting/Rate_Button            the game's store page (StaticWord::androidMarket)
//   <menu window>/Setting/MoreGames_Button       the maker's other games (Constant::moreGame)
//   <menu window>/Setting/Services/MusicManager/music_on, music_off   the global sound switch (its MusicManager
//                                                                     on `menuWindowParent`)
//   <menu window>/Setting/Services/BTN_YINSI, BTN_KEFU, BTN_MOREGAME, BTN_LANG, BTN_EXIT   service buttons
// and Home_Button: a button of that name already in the menu window is taken over (its listeners replaced by
// the panel's Home_Button, so the scene keeps one way Home, with the click and the single-load guard);
// without one, the card gets its own.
//
// The menu window is the scene's DinoPlay_ButtonController::MenuWindow when that is a child of
// `menuWindowParent`, else its child named "MenuWindow", else its first child; build the window first. When
// the window already holds a centred pause panel (a child "Panel"), that panel moves right and the card sits
// at its left (away from the mini-map at the top right), both inside the 1280x720 reference screen;
// otherwise the card is centred.
// `menuWindowParent` must be active while the scene builds (the window below it may be hidden), so that the
// stored sound switches apply from the first frame.
//
// Sounds: the button controller's click and close clips where the scene set them, else "click" and "close".
// The music is the scene's (BattleMusicObject); the fade is the run's (Fading::Ensure).
#pragma once

#include "platform/core/Engine.h"

class DinoPlay_SettingButtonController_Label;
namespace fw {
class Button;
class Toggle;
} // namespace fw

namespace content::battle {

struct BattleSettingsPanelParts {
  DinoPlay_SettingButtonController_Label* settings = nullptr; // on menuWindowParent
  fw::GameObject* panel = nullptr;                            // "Setting" inside the menu window
  fw::Toggle* toggle_BG = nullptr;
  fw::Toggle* toggle_SFX = nullptr;
  fw::Button* homeButton = nullptr;                           // the scene's Home_Button, or the card's
  fw::GameObject* music = nullptr;                            // the music object the toggle switches
};

// The scene's music object: the one carrying a DinoPlay_BackgroundMusic, else one carrying a
// DinoHome_BackgroundMusic, else a new root "BGSound" with a DinoPlay_BackgroundMusic playing "music-battle".
fw::GameObject& BattleMusicObject(fw::Engine& engine);

// Builds the panel and wires it (see above). Call it once per scene, after the pause menu window exists.
BattleSettingsPanelParts BuildBattleSettingsPanel(fw::Engine& engine, fw::GameObject& menuWindowParent);

} // namespace content::battle
