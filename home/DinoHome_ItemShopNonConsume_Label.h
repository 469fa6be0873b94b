// The look of a one-time offer in the item shop ("ultimateCharacter"): once the second character is
// unlocked, the stamp shows and its caption reads "SOLD OUT". Rebuilt each time it is shown.
//
// Named operations: "SetLabel", "CheckNowStatus".
#pragma once

#include "platform/core/Component.h"

#include <string>

namespace fw {
class Text;
}

class DinoHome_ItemShopNonConsume_Label : public fw::Behaviour<DinoHome_ItemShopNonConsume_Label> {
public:
  std::string packName = "ultimateCharacter";
  fw::ObjectRef SoldOut;             // the stamp
  fw::Ref<fw::Text> buttonShow_text; // the caption that reads "SOLD OUT" (the scene gives the stamp's)
  std::string nowStatus = "Normal";  // "Normal" or "SoldOut"

  void OnEnable() override { SetLabel(); }
  void CheckNowStatus();
  void SetLabel();

  static void DeclareMessages(fw::MessageTableBuilder<DinoHome_ItemShopNonConsume_Label>& t) {
    t.Add("SetLabel", &DinoHome_ItemShopNonConsume_Label::SetLabel);
    t.Add("CheckNowStatus", &DinoHome_ItemShopNonConsume_Label::CheckNowStatus);
  }
};
