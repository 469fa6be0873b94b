// The ultimate-character offer: its get button asks for a rewarded video, and once the video was watched
// the second character ("至尊山龙") is unlocked (stored), the get button gives way to `Choose`, the
// selection cursor is put on that character as selectable, and the unlock panel "解锁恐龙界面" is hidden.
// The character is not made the played one here: the player chooses it on the selection screen.
//
// The unlock is granted even if the scene was left while the video played (the video was watched); only
// the look of objects that are gone is skipped. While the character is already unlocked the button does
// nothing.
//
// Named operations: "BuyGemPack" (pack), "BuySuccessPack" (pack); only "ultimateCharacter" is known.
#pragma once

#include "platform/core/Component.h"

#include <string>

class DinoHome_GameController;

class DinoHome_BuyGemButtonController : public fw::Behaviour<DinoHome_BuyGemButtonController> {
public:
  // --- set in the scene ---
  fw::Ref<DinoHome_GameController> gameController;
  fw::Ref<fw::Component> click_sound; // "Play"
  fw::ObjectRef Buy;    // the offer's get button
  fw::ObjectRef Choose; // shown instead once the character is unlocked

  // The button press: for a locked second character, the click and BuySuccessPack.
  void BuyGemPack(std::string pack);
  // Asks the channel for the rewarded video that unlocks the character.
  void BuySuccessPack(std::string pack);

  static void DeclareMessages(fw::MessageTableBuilder<DinoHome_BuyGemButtonController>& t) {
    t.Add("BuyGemPack", &DinoHome_BuyGemButtonController::BuyGemPack);
    t.Add("BuySuccessPack", &DinoHome_BuyGemButtonController::BuySuccessPack);
  }
};
