/*
 * Shows balance changes on the Home screen by reading the shared game state at the moment of the
 * call. The Use operations only rewrite a balance label and play its animation, while the Spawn
 * operations for gold and gems pass their own set of references to Spawn, which adds the flying
 * text, the sparkle and the sound. Nothing here changes a balance, so callers must update the
 * balance and the reward amount first.
 */
#include "home/DinoHome_GoldGemBuyEffectController.h"

#include "platform/core/Engine.h"
#include "platform/ui/AnimatedText.h"
#include "state/ChangeNumberToUnit.h"
#include "state/StaticStatus_Game.h"

#include <cstdio>

namespace {

// Sounds are reached by their "Play" operation; an absent one is skipped.
void Play(const fw::Ref<fw::Component>& sound) {
  if (fw::Component* c = sound.get()) fw::Engine::CallOperation(*c, "Play", {});
}

// The gem figures in the general numeric form, as the Home controller writes them.
std::string PlainNumber(double value) {
  char buffer[64];
  // At 15 significant digits the longest result, with sign, point and exponent, stays well under
  // the 64 bytes.
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  return buffer;
}

std::string GoldBalance() { return ChangeNumberToUnit::ChangeToUnit(StaticStatus_Game::nowGold); }
std::string GemBalance() { return PlainNumber(StaticStatus_Game::nowGem); }

void ShowBalance(const fw::Ref<fw::AnimatedText>& widget, const std::string& text) {
  if (fw::AnimatedText* label = widget.get()) {
    // The text is replaced before the animation starts, so the label already pops with the new
    // balance.
    label->SetText(text);
    label->PlayFirstAnimation();
  }
}

} // namespace

void DinoHome_GoldGemBuyEffectController::DeclareMessages(
    fw::MessageTableBuilder<DinoHome_GoldGemBuyEffectController>& t) {
  t.Add("UseGoldEffect", &DinoHome_GoldGemBuyEffectController::UseGoldEffect);
  t.Add("UseGemEffect", &DinoHome_GoldGemBuyEffectController::UseGemEffect);
  t.Add("UseMiniGemEffect", &DinoHome_GoldGemBuyEffectController::UseMiniGemEffect);
  t.Add("SpawnGoldEffect", &DinoHome_GoldGemBuyEffectController::SpawnGoldEffect);
  t.Add("SpawnGemEffect", &DinoHome_GoldGemBuyEffectController::SpawnGemEffect);
  t.Add("SpawnMiniGemEffect", &DinoHome_GoldGemBuyEffectController::SpawnMiniGemEffect);
  t.Add("SpawnBuyEffect", &DinoHome_GoldGemBuyEffectController::SpawnBuyEffect);
}

void DinoHome_GoldGemBuyEffectController::UseGoldEffect() { ShowBalance(showGold_text, GoldBalance()); }
void DinoHome_GoldGemBuyEffectController::UseGemEffect() { ShowBalance(showGem_text, GemBalance()); }
void DinoHome_GoldGemBuyEffectController::UseMiniGemEffect() { ShowBalance(showMiniGem_text, GemBalance()); }

void DinoHome_GoldGemBuyEffectController::SpawnGoldEffect() {
  // The label gets the whole balance, the flying text only the reward: with 1500 gold after a
  // reward of 120, they show the short forms of 1500 and 120.
  Spawn(showGold_text, GoldBalance(), GoldText, ChangeNumberToUnit::ChangeToUnit(StaticStatus_Game::valueGoldReward),
        Gold_effect, Gold_Mark, gold_sound);
}

void DinoHome_GoldGemBuyEffectController::SpawnGemEffect() {
  Spawn(showGem_text, GemBalance(), GemText, PlainNumber(StaticStatus_Game::valueGemReward), Gem_effect, Gem_Mark,
        gem_sound);
}

// Shares the reward amount, sparkle template and sound with SpawnGemEffect; only the label, the
// flying text and the anchor belong to the gem panel.
void DinoHome_GoldGemBuyEffectController::SpawnMiniGemEffect() {
  Spawn(showMiniGem_text, GemBalance(), MiniGemText, PlainNumber(StaticStatus_Game::valueGemReward), Gem_effect,
        MiniGem_Mark, gem_sound);
}

// Each part depends only on its own references, so a missing text template still leaves the label,
// sparkle and sound working.
void DinoHome_GoldGemBuyEffectController::Spawn(const fw::Ref<fw::AnimatedText>& balance,
                                                const std::string& balanceText, const fw::ObjectRef& flyingText,
                                                const std::string& amount, const fw::ObjectRef& sparkle,
                                                const fw::ObjectRef& mark, const fw::Ref<fw::Component>& sound) {
  ShowBalance(balance, balanceText);
  fw::Engine& engine = gameObject().engine();

  if (fw::GameObject* original = flyingText.get()) {
    // Under the template's own parent, where the template sits, so the text starts on its label.
    // A copy keeps the template's local position, rotation and scale.
    fw::GameObject& copy = engine.Instantiate(*original, original->parent());
    // The template is hidden, so the copy is switched on by itself and the template stays ready
    // for the next reward. The amount is sent to the copy, which does its own moving; unlike the
    // sparkle, it gets no lifetime here.
    copy.SetActive(true);
    copy.SendMessage("SetStartMove", amount);
  }

  fw::GameObject* anchor = mark.get();
  // Needs both the template and the anchor. The copy takes its position from the anchor but its
  // rotation from the template, and becomes a child of the anchor.
  if (fw::GameObject* original = sparkle.get(); original && anchor) {
    fw::GameObject& copy = engine.Instantiate(*original, anchor->transform().position(),
                                              original->transform().rotation(), anchor);
    copy.SetActive(true);
    // Each sparkle is scheduled for removal as it is made, so repeated rewards do not pile up
    // copies under the anchor.
    engine.Destroy(copy, kSparkleLifetime);
  }

  Play(sound);
}

// The sound plays even when the banner is absent.
void DinoHome_GoldGemBuyEffectController::SpawnBuyEffect(std::string word) {
  if (fw::Component* banner = FadeEffectShowText_Effect.get())
    fw::Engine::CallOperation(*banner, "StartShowText", word);
  Play(fade_sound);
}
