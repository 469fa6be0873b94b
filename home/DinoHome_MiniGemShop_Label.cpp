/*
 * Keeps the last balance seen in showGem and compares it with the shared nowGem, handing each
 * change to the effect controller.
 */
#include "home/DinoHome_MiniGemShop_Label.h"

#include "home/DinoHome_GoldGemBuyEffectController.h"
#include "platform/ui/AnimatedText.h"
#include "state/StaticStatus_Game.h"

#include <cstdio>

void DinoHome_MiniGemShop_Label::OnEnable() {
  showGem = StaticStatus_Game::nowGem;
  if (fw::AnimatedText* label = showMiniGem_text.get()) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", showGem);
    label->SetText(buffer);
  }
}

void DinoHome_MiniGemShop_Label::CheckGemChange() {
  const double now = StaticStatus_Game::nowGem;
  if (now == showGem) return;
  // Updated before the effect is spawned, so one change triggers one effect, not one per frame.
  showGem = now;
  goldGemBuyEffectController.Call(&DinoHome_GoldGemBuyEffectController::SpawnMiniGemEffect);
}
