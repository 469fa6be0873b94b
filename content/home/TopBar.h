// The balances at the top of the Home screen: the gold box (with the free-gold video button RewardCoin) and
// the gem box (with the "+" button that opens the gem panel), the "RECEIVE … GOLD" banner, and the balance
// effects controller that makes them pop, fly "+amount" texts, sparkle and sound.
//
// Object names (under the canvas):
//   show_Gold/showGold_text, show_Gold/RewardCoin        the gold balance and the free-gold button
//   show_Gem/showGem_text, show_Gem/MainMenu_MiniShop    the gem balance and the gem panel's button
//   FadeEffectShowText/Banner/Text                       the banner (shown while it plays)
//   GoldGemBuyEffectController                           the effects (DinoHome_GoldGemBuyEffectController)
#pragma once

#include "platform/core/Engine.h"

class DinoHome_GameController;
class DinoHome_GoldGemBuyEffectController;

namespace content::home {

struct TopBarObjects {
  fw::GameObject* show_Gold = nullptr; // hidden by the selection view with the main menu
  fw::GameObject* show_Gem = nullptr;
  DinoHome_GoldGemBuyEffectController* effects = nullptr;
};

// Builds the balances, the banner and the effects under `canvas` and wires the controller's showGold_text,
// showGem_text and goldGemBuyEffectController.
TopBarObjects BuildTopBar(fw::Engine& engine, fw::GameObject& canvas, DinoHome_GameController& controller);

} // namespace content::home
