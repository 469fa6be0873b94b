// The gold packs of the item shop. A pack is bought for gems; with too few gems the gem panel (mini shop)
// opens instead, which, the gem balance being pinned at 0, is what every real pack does. The pack name
// "cannotBuy" does nothing at all.
//
// Named operation: "BuyGoldPack" (pack name: "moreGold_pack1", "moreGold_pack2", "moreGold_pack3").
#pragma once

#include "platform/core/Component.h"

#include <string>

class DinoHome_GameController;

class DinoHome_BuyGoldButtonController : public fw::Behaviour<DinoHome_BuyGoldButtonController> {
public:
  // --- set in the scene ---
  fw::Ref<DinoHome_GameController> gameController;
  // Offers "MainMenu_MiniShop". Left unset, the Home controller's buttonController is used.
  fw::Ref<fw::Component> buttonController;
  fw::Ref<fw::Component> click_sound; // "Play"

  void BuyGoldPack(std::string pack);

  static void DeclareMessages(fw::MessageTableBuilder<DinoHome_BuyGoldButtonController>& t) {
    t.Add("BuyGoldPack", &DinoHome_BuyGoldButtonController::BuyGoldPack);
  }
};
