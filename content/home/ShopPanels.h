// The Home screen's shop: the item shop with its two pages and the small gem panel (mini shop), plus the
// unlock panel of the ultimate character. Everything is built hidden; the main menu's button controller
// opens and closes the panels.
//
// Object names scripts and tests rely on (under the canvas):
//   mainMenu_ItemShop                          the item shop: child 0 the frame, child 1 the gold page,
//                                              child 2 the offer page; on each page child 0 of child 0 is the
//                                              content the menu scrolls back to its start
//   mainMenu_ItemShop/Frame/.../MainMenu_GoldItemShop, MainMenu_GemItemShop, MainMenu_Close    tabs and close
//   .../GoldPage/.../moreGold_pack1 ... moreGold_pack3   the gold packs (the whole card is the button)
//   .../OfferPage/.../ultimateCharacter/Buy    the ultimate-character offer (a rewarded video)
//   .../OfferPage/.../ExtraPack_1, ExtraPack_2 the timed packs (OfferPanels.h), each with Buy
//   MiniShop, MiniShop/.../MainMenu_MiniShop_Close   the gem panel and its close button
//   解锁恐龙界面/ultimateCharacter/Buy          the unlock panel (BuildUnlockCharacterPanel)
//
// The menu buttons here call the main menu's button controller by operation name ("MainMenu_GoldItemShop",
// "MainMenu_GemItemShop", "MainMenu_Close", "MainMenu_MiniShop_Close") through the Home controller's
// buttonController, looked up at each press, so the panels may be built before or after the menu.
#pragma once

#include "content/audio/SoundName.h"
#include "content/ui/UiKit.h"
#include "platform/core/Engine.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

class DinoHome_GameController;
class DinoHome_GoldGemBuyEffectController;

namespace content::home {

struct ShopPanelObjects {
  fw::GameObject* itemShop = nullptr; // for DinoHome_ButtonController::mainMenu_ItemShop
  fw::GameObject* miniShop = nullptr; // for DinoHome_ButtonController::MiniShop
};

// Builds the item shop and the mini shop under `canvas` (the mini shop above the shop) and wires the gem
// panel's balance into `effects` (showMiniGem_text, MiniGem_Mark, MiniGemText).
ShopPanelObjects BuildShopPanels(fw::Engine& engine, fw::GameObject& canvas, DinoHome_GameController& controller,
                                 DinoHome_GoldGemBuyEffectController& effects);

// The unlock panel "解锁恐龙界面": the rewarded-video offer of the second character, with its own get button
// (ultimateCharacter/Buy). Hidden for good once the character is unlocked. Built at `anchor` of `parent`;
// shown unless the character is already unlocked. Returns the panel.
fw::GameObject& BuildUnlockCharacterPanel(fw::Engine& engine, fw::GameObject& parent,
                                          DinoHome_GameController& controller);

// --- shared by the shop builders -----------------------------------------------------------------------------

// A centred caption in a widget of its own (`name`, placed as UiKit's Node places it) under `parent`.
fw::Text& Caption(fw::Engine& engine, fw::GameObject& parent, const std::string& name, const std::string& text,
                  glm::vec2 anchor, glm::vec2 size, glm::vec2 offset, float fontSize, glm::vec4 colour = ui::kInk,
                  bool outline = false);
// The same caption showing the text of language key `key`.
fw::Text& KeyedCaption(fw::Engine& engine, fw::GameObject& parent, const std::string& name, const std::string& key,
                       glm::vec2 anchor, glm::vec2 size, glm::vec2 offset, float fontSize,
                       glm::vec4 colour = ui::kInk, bool outline = false);
// A square picture `sprite` that takes no presses (a press goes to the card or button beneath it).
fw::GameObject& Icon(fw::Engine& engine, fw::GameObject& parent, const std::string& name, const std::string& sprite,
                     glm::vec2 anchor, float size, glm::vec2 offset);
// An object under `parent` holding a DinoHome_Sound with the game's sound `name` (loaded once per audio).
fw::Ref<fw::Component> ShopSound(fw::Engine& engine, fw::GameObject& parent, SoundName name);
// A press of `button` calls `operation` on the Home controller's buttonController, if there is one then.
void CallMenuOnClick(fw::GameObject& button, DinoHome_GameController& controller, const std::string& operation);

// "Test_HomeShop": the Home controller, a canvas, the main menu (MainMenu.h), the balances, the free item and
// the shop panels, connected: for tests and screenshots of these screens.
void BuildShopTestScene(fw::Engine& engine);

} // namespace content::home
