/*
 * Compares a pack's price with the gem balance, then either opens the mini shop or plays the click
 * and hands the purchase to the Home controller; no gems are taken here.
 */
#include "home/DinoHome_BuyGoldButtonController.h"

#include "home/DinoHome_GameController.h"
#include "platform/core/Engine.h"
#include "state/StaticStatus_Game.h"
#include "state/Utility_BuyItem.h"

namespace {

// Sounds are reached by their "Play" operation; an absent one is skipped.
void Play(const fw::Ref<fw::Component>& sound) {
  if (fw::Component* c = sound.get()) fw::Engine::CallOperation(*c, "Play", {});
}

} // namespace

void DinoHome_BuyGoldButtonController::BuyGoldPack(std::string pack) {
  const int32_t price = Utility_BuyItem::CheckPriceGold(pack);
  if (pack == "cannotBuy") return;
  // A balance equal to the price is enough: at a price of 50, 49 gems open the mini shop and 50 go
  // on.
  if (StaticStatus_Game::nowGem < price) {
    fw::Component* menu = buttonController.get();
    if (!menu)
      if (DinoHome_GameController* home = gameController.get()) menu = home->buttonController.get();
    if (menu) fw::Engine::CallOperation(*menu, "MainMenu_MiniShop", {});
    return;
  }
  Play(click_sound);
  gameController.Call(&DinoHome_GameController::BuyGoldPack, pack);
}
