/*
 * Works out a pack's gold as a fixed multiple of DF_Enemy::Gold at the player's current level and
 * writes it into the pack's text.
 */
#include "home/DinoHome_BuyGoldText_Label.h"

#include "platform/ui/Text.h"
#include "state/ChangeNumberToUnit.h"
#include "state/DinoEquationFormula.h"
#include "state/StaticStatus_Player.h"

double DinoHome_BuyGoldText_Label::PackGold(const std::string& pack) {
  // Stays 0 for an unknown name, so the product is 0 and SetLabel returns early.
  double kills = 0.0;
  if (pack == "moreGold_pack1") kills = 20.0;
  else if (pack == "moreGold_pack2") kills = 50.0;
  else if (pack == "moreGold_pack3") kills = 80.0;
  return DinoEquationFormula::DF_Enemy::Gold(StaticStatus_Player::NowPlayer.nowLevel) * kills;
}

void DinoHome_BuyGoldText_Label::SetLabel() {
  const double gold = PackGold(pack);
  if (gold <= 0.0) return;
  if (fw::Text* text = showText.get())
    text->SetText("Receive " + ChangeNumberToUnit::ChangeToUnit(gold) + "gold immediately");
}
