// The feedback of balance changes on the Home screen: the balance labels at the top (and in the gem panel)
// are rewritten and pop, a flying "+amount" text rises from the label, a sparkle plays on the balance icon,
// a coin or gem sound plays, and the fading banner shows messages such as "RECEIVE 120 GOLD".
//
// Gold is written in the short number form (1.23K); gems as a plain number (the gem balance is pinned at 0,
// so it always reads "0"). Flying texts copy a hidden template under the template's own parent; sparkles copy
// a template onto the balance icon's anchor and are removed after 0.5 s. Every reference is optional: an
// absent one is skipped.
//
// Named operations: "UseGoldEffect", "UseGemEffect", "UseMiniGemEffect", "SpawnGoldEffect", "SpawnGemEffect",
// "SpawnMiniGemEffect", "SpawnBuyEffect" (text).
#pragma once

#include "platform/core/Component.h"

#include <string>

namespace fw {
class AnimatedText;
}

class DinoHome_GoldGemBuyEffectController : public fw::Behaviour<DinoHome_GoldGemBuyEffectController> {
public:
  // --- set in the scene ---
  fw::ObjectRef Gold_Mark, Gem_Mark, MiniGem_Mark;    // where the sparkles play
  fw::ObjectRef GoldText, GemText, MiniGemText;       // hidden flying-text templates (DinoHome_TextRewardMove)
  fw::Ref<fw::AnimatedText> showGold_text;            // the gold balance at the top
  fw::Ref<fw::AnimatedText> showGem_text;             // the gem balance at the top
  fw::Ref<fw::AnimatedText> showMiniGem_text;         // the gem balance of the gem panel
  fw::ObjectRef Gold_effect, Gem_effect;              // sparkle templates
  fw::Ref<fw::Component> FadeEffectShowText_Effect;   // the banner ("StartShowText")
  fw::Ref<fw::Component> gold_sound, gem_sound, fade_sound; // clips, reached by "Play"

  static constexpr float kSparkleLifetime = 0.5f; // game seconds

  void UseGoldEffect();
  void UseGemEffect();
  void UseMiniGemEffect();
  void SpawnGoldEffect();
  void SpawnGemEffect();
  void SpawnMiniGemEffect();
  void SpawnBuyEffect(std::string word);

  static void DeclareMessages(fw::MessageTableBuilder<DinoHome_GoldGemBuyEffectController>& t);

private:
  void Spawn(const fw::Ref<fw::AnimatedText>& balance, const std::string& balanceText, const fw::ObjectRef& flyingText,
             const std::string& amount, const fw::ObjectRef& sparkle, const fw::ObjectRef& mark, const fw::Ref<fw::Component>& sound);
};
