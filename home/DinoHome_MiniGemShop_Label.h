// The gem balance of the gem panel (mini shop): written when the panel is shown, then watched every frame;
// when the balance changes the label is rewritten with the gem effect (rising text, sparkle, sound).
#pragma once

#include "platform/core/Component.h"

class DinoHome_GoldGemBuyEffectController;

namespace fw {
class AnimatedText;
}

class DinoHome_MiniGemShop_Label : public fw::Behaviour<DinoHome_MiniGemShop_Label> {
public:
  fw::Ref<DinoHome_GoldGemBuyEffectController> goldGemBuyEffectController;
  fw::Ref<fw::AnimatedText> showMiniGem_text;
  double showGem = 0.0; // the balance last shown

  void OnEnable() override;
  void Update() override { CheckGemChange(); }
  void CheckGemChange();
};
