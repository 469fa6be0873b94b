// The text of a gold pack: "Receive " + the amount in short form + "gold immediately" (no space before
// "gold", as the shop has always written it). The amount follows the player level, so the text is rebuilt
// each time the pack is shown.
//
// Named operation: "SetLabel".
#pragma once

#include "platform/core/Component.h"

#include <string>

namespace fw {
class Text;
}

class DinoHome_BuyGoldText_Label : public fw::Behaviour<DinoHome_BuyGoldText_Label> {
public:
  std::string pack;            // "moreGold_pack1", "moreGold_pack2" or "moreGold_pack3"
  fw::Ref<fw::Text> showText;  // the pack's text

  void OnEnable() override { SetLabel(); }
  // For any other pack name the text is left as it is.
  void SetLabel();

  // The gold a pack grants at the current player level (0 for another name).
  static double PackGold(const std::string& pack);

  static void DeclareMessages(fw::MessageTableBuilder<DinoHome_BuyGoldText_Label>& t) {
    t.Add("SetLabel", &DinoHome_BuyGoldText_Label::SetLabel);
  }
};
