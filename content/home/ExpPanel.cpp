/*
 * Builds the experience panel of the home screen: level, progress bar, level-up button, the medal
 * that replaces it, and the flying texts. The widgets are made first and then handed to two
 * components on the panel, an effect component and a label component, which share the fill and the
 * percentage text. The label component also refers to the effect component, so that one is added
 * first. Effects, sounds and positions come from the caller's assets.
 */
#include "content/home/ExpPanel.h"

#include "content/ui/UiKit.h"
#include "home/DinoHome_ExpButtonController_Effect.h"
#include "home/DinoHome_ExpButtonController_Label.h"
#include "home/DinoHome_GameController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace content::home {

namespace {

namespace kit = content::ui;

// The fixed positions in BuildExpPanel are measured against this size, so changing it means moving
// the children too.
constexpr glm::vec2 kPanelSize{980.0f, 124.0f};
constexpr glm::vec4 kFlyingGold{1.0f, 0.88f, 0.30f, 1.0f};
constexpr float kLevelTextSeconds = 1.8f; // within the 2 s the panel keeps an ordinary level-up's text
constexpr float kStageTextSeconds = 2.6f; // within 3 s

// Places a child by its centre, measured from the parent's top left corner with y downwards. Node
// takes the pivot from the anchor, which would make `centre` the corner, hence the pivot set
// afterwards. The level-up button at 848 with a width of 236 thus covers 730 to 966 of the panel's
// 980.
fw::GameObject& At(fw::Engine& e, fw::GameObject& parent, const std::string& name, glm::vec2 centre, glm::vec2 size) {
  fw::GameObject& o = kit::Node(e, parent, name, glm::vec2(0.0f), size, centre);
  o.GetComponent<fw::UiRect>()->pivot = glm::vec2(0.5f);
  return o;
}

// Keeps a decorative picture from catching presses meant for what lies beneath it.
void NoPointer(fw::Image& image) { image.raycastTarget = false; }

} // namespace

fw::GameObject& BuildExpPanel(fw::Engine& e, fw::GameObject& parent, glm::vec2 centre,
                              DinoHome_GameController& controller, const UpgradeEffectAssets& assets) {
  fw::GameObject& panel = At(e, parent, "exp_group", centre, kPanelSize);
  NoPointer(kit::Picture(panel, "panel_dark"));

  fw::GameObject& iconFrame = At(e, panel, "IconFrame", glm::vec2(70.0f, 62.0f), glm::vec2(100.0f));
  NoPointer(kit::Picture(iconFrame, "button_round"));
  NoPointer(kit::Picture(kit::Fill(e, iconFrame, "Icon", 16.0f), "icon_star"));

  fw::Text& level = kit::Label(e, At(e, panel, "ShowLv_text", glm::vec2(262.0f, 36.0f), glm::vec2(250.0f, 52.0f)),
                               "", 36.0f, kit::kGold, fw::TextAnchor::MiddleLeft, true);

  // The bar: a trough, the fill scaled from its left edge, and the percentage over both.
  fw::GameObject& bar = At(e, panel, "ExpBar", glm::vec2(402.0f, 88.0f), glm::vec2(540.0f, 40.0f));
  NoPointer(kit::Picture(bar, "bar_back"));
  fw::GameObject& fill = kit::Fill(e, bar, "Exp_fill", 4.0f);
  // Scaling the fill in x then leaves its left end in place and moves only the right one.
  fill.GetComponent<fw::UiRect>()->pivot = glm::vec2(0.0f, 0.5f);
  NoPointer(kit::Picture(fill, "bar_fill_yellow"));
  fw::Text& percent = kit::Label(e, kit::Fill(e, bar, "ShowExp_text"), "", 24.0f, kit::kCream,
                                 fw::TextAnchor::MiddleCenter, true);

  // The level-up button: a video buys one level.
  fw::GameObject& button = At(e, panel, "Upgrade_button", glm::vec2(848.0f, 62.0f), glm::vec2(236.0f, 92.0f));
  // The only picture in this function that keeps its raycast target, since the button needs an
  // area to be pressed; its icon gives that up so as not to cover it.
  kit::Picture(button, "button_orange");
  fw::Button& press = button.AddComponent<fw::Button>();
  NoPointer(kit::Picture(At(e, button, "Icon", glm::vec2(50.0f, 46.0f), glm::vec2(58.0f)), "icon_video"));
  kit::Keyed(kit::Label(e, At(e, button, "Text", glm::vec2(144.0f, 32.0f), glm::vec2(150.0f, 44.0f)), "", 30.0f,
                        kit::kCream, fw::TextAnchor::MiddleCenter, true),
             "home.exp.levelUp");
  kit::Keyed(kit::Label(e, At(e, button, "Hint", glm::vec2(144.0f, 67.0f), glm::vec2(150.0f, 28.0f)), "", 20.0f,
                        kit::kCream, fw::TextAnchor::MiddleCenter, true),
             "home.exp.levelUpHint");
  // The message goes to the panel, where the components are added further down. It is a method
  // name with a capital B, unlike the object's name "Upgrade_button".
  press.AddMessageListener(panel, "Upgrade_Button");

  // The medal of the last level takes the button's place.
  fw::GameObject& medal = At(e, panel, "Medel", glm::vec2(848.0f, 62.0f), glm::vec2(236.0f, 110.0f));
  NoPointer(kit::Picture(At(e, medal, "Icon", glm::vec2(60.0f, 55.0f), glm::vec2(104.0f)), "icon_medal"));
  kit::Keyed(kit::Label(e, At(e, medal, "Text", glm::vec2(160.0f, 55.0f), glm::vec2(120.0f, 60.0f)), "", 38.0f,
                        kit::kGold, fw::TextAnchor::MiddleCenter, true),
             "home.exp.max");
  // Hidden at first because it shares its centre with the button; the label component gets both
  // objects.
  medal.SetActive(false);

  // The three texts start from the same point. An ordinary level-up flies for 1.8 seconds, the
  // other two for 2.6.
  fw::GameObject& upgradeText = BuildFlyingText(e, panel, "upgradeEffect_text", "home.exp.flyLevelUp", kFlyingGold,
                                                glm::vec2(300.0f, 30.0f), kLevelTextSeconds);
  fw::GameObject& evolveText = BuildFlyingText(e, panel, "evoleEffect_text", "home.fly.evolve", kFlyingGold,
                                               glm::vec2(300.0f, 30.0f), kStageTextSeconds);
  fw::GameObject& ultimateText = BuildFlyingText(e, panel, "ultimatEffect_text", "home.exp.flyMax", kFlyingGold,
                                                 glm::vec2(300.0f, 30.0f), kStageTextSeconds);

  auto& effect = panel.AddComponent<DinoHome_ExpButtonController_Effect>();
  effect.Exp_fill = fill;
  effect.ShowExp_text = percent;
  // These come from the caller and are only referred to here; the panel does not create them.
  effect.upgrade_effect = assets.upgradeEffect;
  effect.pic_effect = assets.picEffect;
  effect.upgrade_pos = assets.upgradePos;
  effect.pic_pos = assets.picPos;
  effect.upgradeEffect_text = upgradeText;
  effect.evoleEffect_text = evolveText;
  effect.ultimatEffect_text = ultimateText;
  effect.upgrade_sound = assets.evolveSound; // a whole level is a bigger step than one ability level
  effect.evole_sound = assets.evolveSound;
  effect.ultimate_sound = assets.ultimateSound;
  effect.cannotClick_sound = assets.cannotBuySound;

  auto& label = panel.AddComponent<DinoHome_ExpButtonController_Label>();
  // The same fill and percentage text that the effect component holds, so both components can
  // write to them; a change to one has to take the other into account.
  label.Exp_fill = fill;
  label.ShowLv_text = level;
  label.ShowExp_text = percent;
  label.Upgrade_button = button;
  label.Medel = medal;
  label.gameController = controller;
  label.expButtonEffect = effect;
  return panel;
}

} // namespace content::home
