#include "home/DinoHome_BuyGemButtonController.h"

#include "channel/Constant.h"
#include "home/DinoHome_GameController.h"
#include "platform/core/Engine.h"
#include "state/StaticStatus_Player.h"

namespace {

// Sounds are reached by their "Play" operation; an absent one is skipped.
void Play(const fw::Ref<fw::Component>& sound) {
  if (fw::Component* c = sound.get()) fw::Engine::CallOperation(*c, "Play", {});
}

bool OfferOpen(const std::string& pack) {
  return pack == "ultimateCharacter" && !StaticStatus_Player::Character_2.isUnlock;
}

} // namespace

void DinoHome_BuyGemButtonController::BuyGemPack(std::string pack) {
  if (!OfferOpen(pack)) return;
  Play(click_sound);
  BuySuccessPack(pack);
}

void DinoHome_BuyGemButtonController::BuySuccessPack(std::string pack) {
  if (!OfferOpen(pack)) return;
  // The callback may run frames later (a channel that reports the video); it holds only weak references.
  fw::ObjectRef buy = Buy;
  fw::ObjectRef choose = Choose;
  fw::Ref<DinoHome_GameController> home = gameController;
  Constant::openVideo([buy, choose, home] {
    auto& second = StaticStatus_Player::Character_2;
    second.isUnlock = true;
    if (fw::GameObject* o = buy.get()) o->SetActive(false);
    if (fw::GameObject* o = choose.get()) o->SetActive(true);
    auto& cursor = StaticStatus_Player::SelectCharacter;
    cursor.nowCharacterIndex = second.characterIndex;
    cursor.isUnlock = true;
    if (!fw::Engine::HasCurrent()) return;
    if (fw::GameObject* panel = fw::Engine::Current().Find("解锁恐龙界面")) panel->SetActive(false);
    // The selection view shows the choose button in place of the offer at once, rather than only after the
    // player browses away and back.
    if (DinoHome_GameController* controller = home.get())
      if (fw::Component* selection = controller->selectCharacterController.get())
        fw::Engine::CallOperation(*selection, "SetSelectButton", {});
  });
}
