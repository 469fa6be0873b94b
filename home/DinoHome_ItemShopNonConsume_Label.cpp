/*
 * Derives the offer's look from the second character's unlock flag, read again on each SetLabel,
 * so nothing is stored here.
 */
#include "home/DinoHome_ItemShopNonConsume_Label.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "state/StaticStatus_Player.h"

void DinoHome_ItemShopNonConsume_Label::CheckNowStatus() {
  // Any other pack name keeps the nowStatus it already has.
  if (packName != "ultimateCharacter") return;
  nowStatus = StaticStatus_Player::Character_2.isUnlock ? "SoldOut" : "Normal";
}

void DinoHome_ItemShopNonConsume_Label::SetLabel() {
  CheckNowStatus();
  fw::GameObject* stamp = SoldOut.get();
  if (nowStatus == "SoldOut") {
    if (stamp) stamp->SetActive(true);
    if (fw::Text* caption = buttonShow_text.get()) caption->SetText("SOLD OUT");
  } else if (nowStatus == "Normal") {
    if (stamp) stamp->SetActive(false);
  }
}
