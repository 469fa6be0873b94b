/*
 * Turns a click on the object's own button into a video request whose callback pays the gold,
 * refreshes the Home labels and hides the offer. The callback may run inside the request or many
 * frames later, so it captures references and copies instead of the component.
 */
#include "channel/RewardCoin.h"

#include "channel/Constant.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "state/StaticStatus_Game.h"
#include "state/StaticStatus_Player.h"

namespace {

// The Home controller, recognised by its operation rather than its type (the channel sits below home/).
fw::Ref<fw::Component> FindHomeController() {
  if (!fw::Engine::HasCurrent()) return {};
  for (fw::GameObject* object : fw::Engine::Current().SceneObjects()) {
    if (!object->activeInHierarchy()) continue;
    for (const auto& component : object->components())
      if (!component->IsRemoved() && component->Messages().Find("SetShowGoldGem")) return component.get();
  }
  return {};
}

} // namespace

int32_t RewardCoin::RewardGold(int32_t playerLevel) {
  // Wraps like the 32-bit product it is; levels stop at 100, far below that.
  return static_cast<int32_t>(static_cast<uint32_t>(playerLevel) * 1000u);
}

void RewardCoin::OnEnable() {
  if (fw::Button* button = gameObject().GetComponent<fw::Button>()) {
    // The listener holds a reference, not a bare `this`.
    fw::Ref<RewardCoin> self(this);
    listener_ = button->AddListener([self] { self.Call(&RewardCoin::AddCoin); });
  }
}

void RewardCoin::OnDisable() {
  if (fw::Button* button = gameObject().GetComponent<fw::Button>()) button->RemoveListener(listener_);
  listener_ = 0;
}

void RewardCoin::AddCoin() {
  fw::Ref<fw::Component> home = FindHomeController();
  // Copied because the callback can outlive this component and its `canvas`.
  std::vector<fw::ObjectRef> hide = canvas;
  Constant::openVideo([home, hide] {
    // The level is read when the reward is paid, not at the click, and the balance changes before
    // the labels are rewritten.
    StaticStatus_Game::nowGold =
        StaticStatus_Game::nowGold + RewardGold(StaticStatus_Player::NowPlayer.nowLevel);
    if (fw::Component* controller = home.get()) fw::Engine::CallOperation(*controller, "SetShowGoldGem", {});
    for (const fw::ObjectRef& object : hide)
      if (fw::GameObject* o = object.get()) o->SetActive(false);
  });
}
