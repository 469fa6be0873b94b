#include "content/home/TopBar.h"

#include "channel/FadeEffectShowText_Effect.h"
#include "channel/RewardCoin.h"
#include "content/home/RisingText.h"
#include "content/home/ShopPanels.h"
#include "content/ui/UiKit.h"
#include "home/DinoHome_GameController.h"
#include "home/DinoHome_GoldGemBuyEffectController.h"
#include "home/DinoHome_TextRewardMove.h"
#include "platform/anim/Animator.h"
#include "platform/ui/AnimatedText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"

namespace content::home {

namespace {

using glm::vec2;
using glm::vec4;
namespace kit = content::ui;

constexpr vec4 kBoxTint{1.0f, 1.0f, 1.0f, 0.92f};
constexpr vec4 kGemColour{0.62f, 0.92f, 1.0f, 1.0f};
// Flying "+amount" texts rise this fast (reference units per second) over their half-second life.
constexpr float kFlyingTextSpeed = 120.0f;

void StyleBalance(fw::Text& label, vec4 colour) {
  label.fontSize = 30.0f;
  label.color = colour;
  label.alignment = fw::TextAnchor::MiddleLeft;
  label.effect = fw::TextEffect::Outline;
  label.effectColor = kit::kOutline;
  label.effectSize = 2.0f;
}

// A hidden label below the balance that the effects copy and send flying.
fw::GameObject& FlyingTextTemplate(fw::Engine& e, fw::GameObject& box, const std::string& name, vec4 colour) {
  fw::GameObject& t = kit::Node(e, box, name, {0.5f, 1.0f}, {220.0f, 40.0f}, {0.0f, 44.0f});
  kit::Label(e, t, "+0", 28.0f, colour);
  auto& move = t.AddComponent<DinoHome_TextRewardMove>();
  move.direction = {0.0f, -1.0f, 0.0f};
  move.speed = kFlyingTextSpeed;
  t.SetActive(false);
  return t;
}

// A sparkle over a balance icon: pops and fades within the half second before the effects remove it.
fw::GameObject& SparkleTemplate(fw::Engine& e, const std::string& name, vec4 tint) {
  fw::GameObject& t = e.CreateTemplate(name);
  t.AddComponent<fw::UiRect>().Stretch(-18.0f);
  kit::Picture(t, "spark", tint).raycastTarget = false;
  auto& rise = t.AddComponent<RisingText>();
  rise.lifetime = DinoHome_GoldGemBuyEffectController::kSparkleLifetime;
  rise.riseDistance = 0.0f;
  rise.popScale = 0.4f;
  rise.popSeconds = 0.12f;
  rise.fadeFrom = 0.35f;
  return t;
}

// A balance box: background, icon (the effects' mark) and the animated balance label.
struct BalanceBox {
  fw::GameObject* box;
  fw::GameObject* mark;
  fw::AnimatedText* label;
};

BalanceBox Balance(fw::Engine& e, fw::GameObject& canvas, const std::string& name, vec2 offset, float width,
                   float textWidth, const std::string& icon, const std::string& labelName, vec4 colour) {
  fw::GameObject& box = kit::Node(e, canvas, name, {1.0f, 0.0f}, {width, 58.0f}, offset);
  kit::Picture(box, "panel_dark", kBoxTint).raycastTarget = false;
  fw::GameObject& mark = kit::Node(e, box, name == "show_Gold" ? "Gold_Mark" : "Gem_Mark", {0.0f, 0.5f},
                                   {66.0f, 66.0f}, {-8.0f, 0.0f});
  kit::Picture(mark, icon).raycastTarget = false;
  // Between the icon and the button at the right end.
  fw::GameObject& text = kit::Node(e, box, labelName, {0.0f, 0.5f}, {textWidth, 50.0f}, {68.0f, 0.0f});
  auto& label = text.AddComponent<fw::AnimatedText>();
  StyleBalance(label, colour);
  label.SetText("0");
  return {&box, &mark, &label};
}

} // namespace

TopBarObjects BuildTopBar(fw::Engine& engine, fw::GameObject& canvas, DinoHome_GameController& controller) {
  fw::Engine& e = engine;
  TopBarObjects out;

  // Gold on the left of the pair, gems on the right; the top-right corner stays free for the settings.
  BalanceBox gold =
      Balance(e, canvas, "show_Gold", {-600.0f, 16.0f}, 300.0f, 130.0f, "icon_gold", "showGold_text", kit::kGold);
  BalanceBox gem =
      Balance(e, canvas, "show_Gem", {-300.0f, 16.0f}, 230.0f, 100.0f, "icon_gem", "showGem_text", kGemColour);
  out.show_Gold = gold.box;
  out.show_Gem = gem.box;

  // Free gold for a video, at the gold box's right end; it hides itself once paid (until the next visit).
  {
    fw::GameObject& o = kit::Node(e, *gold.box, "RewardCoin", {1.0f, 0.5f}, {92.0f, 48.0f}, {-6.0f, 0.0f});
    kit::Picture(o, "button_green");
    o.AddComponent<fw::Button>();
    kit::Picture(kit::Node(e, o, "Icon", {0.0f, 0.5f}, {34.0f, 34.0f}, {6.0f, 0.0f}), "icon_video").raycastTarget =
        false;
    kit::Keyed(kit::Label(e, kit::Node(e, o, "Text", {1.0f, 0.5f}, {52.0f, 40.0f}, {-4.0f, 0.0f}), "", 20.0f),
               "home.reward.free");
    o.AddComponent<RewardCoin>().canvas.push_back(o);
  }
  // The gem panel's "+".
  {
    fw::Button& plus = kit::TextButton(e, *gem.box, "MainMenu_MiniShop", {1.0f, 0.5f}, {46.0f, 46.0f},
                                       {-6.0f, 0.0f}, "button_green", "+", 32.0f);
    CallMenuOnClick(plus.gameObject(), controller, "MainMenu_MiniShop");
  }

  // The banner of rewards ("RECEIVE 120 GOLD"): pops in, holds and shrinks away, then hides itself.
  auto& bannerHolder = kit::Fill(e, canvas, "FadeEffectShowText");
  auto& banner = kit::Node(e, bannerHolder, "Banner", {0.5f, 0.32f}, {660.0f, 112.0f});
  kit::Picture(banner, "panel_header").raycastTarget = false;
  fw::Text& bannerText =
      kit::Label(e, kit::Fill(e, banner, "Text", 14.0f), "", 40.0f, kit::kGold, fw::TextAnchor::MiddleCenter);
  auto& animator = banner.AddComponent<fw::Animator>(FadeEffectShowText_Effect::StandardBannerMachine(1.8f));
  banner.SetActive(false);
  auto& fade = bannerHolder.AddComponent<FadeEffectShowText_Effect>();
  fade.fadeObject = banner;
  fade.fadeObject_text = bannerText;
  fade.fadeAnimator = animator;

  // The effects controller and its sounds.
  fw::GameObject& holder = e.CreateObject("GoldGemBuyEffectController", &canvas);
  auto& effects = holder.AddComponent<DinoHome_GoldGemBuyEffectController>();
  effects.Gold_Mark = *gold.mark;
  effects.Gem_Mark = *gem.mark;
  effects.GoldText = FlyingTextTemplate(e, *gold.box, "GoldText", kit::kGold);
  effects.GemText = FlyingTextTemplate(e, *gem.box, "GemText", kGemColour);
  effects.showGold_text = *gold.label;
  effects.showGem_text = *gem.label;
  effects.Gold_effect = SparkleTemplate(e, "Gold_effect", kit::kGold);
  effects.Gem_effect = SparkleTemplate(e, "Gem_effect", kGemColour);
  effects.FadeEffectShowText_Effect = fade;
  effects.gold_sound = ShopSound(e, holder, SoundName::Coin);
  effects.gem_sound = ShopSound(e, holder, SoundName::Gem);
  effects.fade_sound = ShopSound(e, holder, SoundName::Fade);
  out.effects = &effects;

  controller.showGold_text = *gold.label;
  controller.showGem_text = *gem.label;
  controller.goldGemBuyEffectController = effects;
  return out;
}

} // namespace content::home
