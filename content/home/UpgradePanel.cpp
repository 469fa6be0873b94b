#include "content/home/UpgradePanel.h"

#include "content/home/ExpPanel.h"
#include "content/home/HomeSounds.h"
#include "content/home/RisingText.h"
#include "content/home/ScreenFit.h"
#include "content/home/TopBar.h"
#include "content/sprites/GameSprites.h"
#include "content/ui/UiKit.h"
#include "behaviours/ScalePulse.h"
#include "content/home/HoldStillUnderOverlays.h"
#include "home/DinoHome_AbilityButtonController_Effect.h"
#include "home/DinoHome_AbilityButtonController_Label.h"
#include "home/DinoHome_ButtonController.h"
#include "home/DinoHome_GameController.h"
#include "home/DinoHome_NotificationController.h"
#include "platform/render/ParticlePresets.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelAnimation.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "platform/view/Camera.h"
#include "platform/view/ParticleEmitter.h"

#include <string>

namespace content::home {

namespace {

namespace kit = content::ui;

// --- the look of the screen, in one place ----------------------------------------------------------------
constexpr glm::vec2 kWindowSize{1060.0f, 600.0f};
constexpr float kHeaderOverhang = 32.0f;  // the title ribbon above the window's top edge
constexpr float kBalancesHeight = 70.0f;  // the balances along the top of the screen stay readable
constexpr glm::vec2 kRowSize{980.0f, 120.0f};
// Top edge to top edge. With rows 120 high this leaves a gap of 12 between them.
constexpr float kRowPitch = 132.0f;
constexpr glm::vec4 kDim{0.02f, 0.04f, 0.02f, 0.62f};
constexpr glm::vec4 kNextGreen{0.16f, 0.56f, 0.14f, 1.0f};
constexpr glm::vec4 kFlyingGold{1.0f, 0.88f, 0.30f, 1.0f};
constexpr float kRowTextSeconds = 1.2f;   // within the 1.3 s the row keeps an ordinary step's text
constexpr float kStageTextSeconds = 2.6f; // within the 3 s of a stage or last step
// Where the particles burst when the scene gives no display stand: the middle of the clearing.
constexpr glm::vec3 kDefaultStandPosition{0.0f, 0.0f, 0.0f};
// Both offsets are added to the stand's position. With the default stand at the origin the ring
// bursts at height 0.5 and the sparks at height 2.4.
constexpr glm::vec3 kFeetOffset{0.0f, 0.5f, 0.0f};
constexpr glm::vec3 kAboveHeadOffset{0.0f, 2.4f, 0.0f};

struct AbilityLook {
  const char* name;  // buttonName and the row's object name
  const char* title; // the language key of the row's title
  const char* icon;
};
constexpr AbilityLook kAbilities[] = {
    {"HP", "home.upgrade.hp", "icon_heart"},
    {"Attack", "home.upgrade.attack", "icon_claw"},
    {"Energy", "home.upgrade.energy", "icon_energy"},
};

// A widget centred at `centre` (reference units from the parent's top-left).
fw::GameObject& At(fw::Engine& e, fw::GameObject& parent, const std::string& name, glm::vec2 centre, glm::vec2 size) {
  // The node hangs from the parent's top-left corner. Moving the pivot to the middle makes the
  // offset name the widget's centre instead of its corner, which all the coordinates in the rows
  // count on.
  fw::GameObject& o = kit::Node(e, parent, name, glm::vec2(0.0f), size, centre);
  o.GetComponent<fw::UiRect>()->pivot = glm::vec2(0.5f);
  return o;
}

fw::Text& TextAt(fw::Engine& e, fw::GameObject& parent, const std::string& name, glm::vec2 centre, glm::vec2 size,
                 const std::string& text, float fontSize, glm::vec4 colour, fw::TextAnchor alignment, bool outline) {
  return kit::Label(e, At(e, parent, name, centre, size), text, fontSize, colour, alignment, outline);
}

// Decoration must not catch the pointer, or it could take a press meant for a button. An object
// without an Image is left as it is.
void NoPointer(fw::GameObject& o) {
  if (auto* image = o.GetComponent<fw::Image>()) image->raycastTarget = false;
}

UpgradeEffectAssets BuildEffectAssets(fw::Engine& e, fw::GameObject* stand) {
  UpgradeEffectAssets a;
  // The templates are hidden scene objects, so they go with the scene; their copies burst when shown.
  fw::GameObject& templates = e.CreateObject("UpgradeEffectTemplates");
  // Only the parent is switched off; the templates below it stay active themselves. That keeps
  // playOnStart from firing on the originals, while a copy placed under an active parent can burst
  // without being switched on first.
  templates.SetActive(false);
  // Makes one template under the hidden parent. The returned reference stays valid after the
  // lambda because the scene owns the object, so its address can be stored in the assets.
  auto particle = [&](const char* name, fw::ParticleDef def, const char* texture) -> fw::GameObject& {
    fw::GameObject& o = e.CreateObject(name, &templates);
    auto& emitter = o.AddComponent<fw::ParticleEmitter>();
    emitter.def = def;
    emitter.texture = texture;
    emitter.playOnStart = true;
    return o;
  };
  a.upgradeEffect = &particle("upgrade_effect", fw::ParticlePresets::LevelUpRing(), "ring");
  a.picEffect = &particle("pic_effect", fw::ParticlePresets::Firework(), "soft_dot");

  // The anchors stand where the stand is, on a root of their own: the stand's children are numbered.
  fw::GameObject* anchorParent = &e.CreateObject("UpgradeEffectAnchors");
  // The stand's world position is read once, here, and becomes a local position on a root object,
  // where the two are the same. If the stand moves later, the anchors do not follow.
  anchorParent->transform().SetLocalPosition(stand ? stand->transform().position() : kDefaultStandPosition);
  a.upgradePos = &e.CreateObject("upgrade_pos", anchorParent);
  a.upgradePos->transform().SetLocalPosition(kFeetOffset);
  a.picPos = &e.CreateObject("pic_pos", anchorParent);
  a.picPos->transform().SetLocalPosition(kAboveHeadOffset);

  a.upgradeSound = HomeClip(e, "upgrade");
  a.evolveSound = HomeClip(e, "evolve");
  a.ultimateSound = HomeClip(e, "ultimate");
  a.cannotBuySound = HomeClip(e, "cannot-buy");
  return a;
}

// Copies only what all rows share. The three flying texts are set by the row builder, since they
// rise from that row's own button.
void WireEffect(DinoHome_AbilityButtonController_Effect& effect, const UpgradeEffectAssets& a) {
  effect.upgrade_effect = a.upgradeEffect;
  effect.pic_effect = a.picEffect;
  effect.upgrade_pos = a.upgradePos;
  effect.pic_pos = a.picPos;
  effect.upgrade_sound = a.upgradeSound;
  effect.evole_sound = a.evolveSound;
  effect.ultimate_sound = a.ultimateSound;
  effect.cannotClick_sound = a.cannotBuySound;
}

// One ability row: [icon] [title, Lv. n] [value, next gain] [cost] [button].
fw::GameObject& BuildAbilityRow(fw::Engine& e, fw::GameObject& group, const AbilityLook& look, int index,
                                DinoHome_GameController& controller, const UpgradeEffectAssets& assets) {
  fw::GameObject& row = At(e, group, look.name, glm::vec2(kRowSize.x / 2.0f, kRowSize.y / 2.0f + index * kRowPitch),
                           kRowSize);
  fw::Image& base = kit::Picture(row, "tile");
  base.raycastTarget = false;

  fw::GameObject& iconFrame = At(e, row, "IconFrame", glm::vec2(66.0f, 60.0f), glm::vec2(92.0f));
  NoPointer(kit::Picture(iconFrame, "button_round").gameObject());
  kit::Picture(kit::Fill(e, iconFrame, "Icon", 16.0f), look.icon).raycastTarget = false;

  kit::Keyed(TextAt(e, row, "Title", glm::vec2(232.0f, 38.0f), glm::vec2(200.0f, 44.0f), "", 32.0f, kit::kInk,
                    fw::TextAnchor::MiddleLeft, false),
             look.title);
  fw::GameObject& pill = At(e, row, "LevelPill", glm::vec2(192.0f, 86.0f), glm::vec2(124.0f, 38.0f));
  NoPointer(kit::Picture(pill, "panel_dark").gameObject());
  kit::Keyed(TextAt(e, pill, "Lv", glm::vec2(30.0f, 19.0f), glm::vec2(44.0f, 34.0f), "", 22.0f, kit::kGold,
                    fw::TextAnchor::MiddleRight, false),
             "home.upgrade.lv");
  fw::Text& levelText = TextAt(e, pill, "level_text", glm::vec2(84.0f, 19.0f), glm::vec2(64.0f, 34.0f), "1", 24.0f,
                               kit::kCream, fw::TextAnchor::MiddleLeft, false);

  // Normal_text: child 0 the value, child 1 the gain of the next level.
  fw::GameObject& normal = At(e, row, "Normal_text", glm::vec2(470.0f, 60.0f), glm::vec2(250.0f, 104.0f));
  TextAt(e, normal, "Value", glm::vec2(125.0f, 31.0f), glm::vec2(250.0f, 44.0f), "", 27.0f, kit::kInk,
         fw::TextAnchor::MiddleLeft, false);
  TextAt(e, normal, "Next", glm::vec2(125.0f, 74.0f), glm::vec2(250.0f, 40.0f), "", 24.0f, kNextGreen,
         fw::TextAnchor::MiddleLeft, false);

  // Ultimate_text: child 0 the maximum tag, child 1 the value.
  fw::GameObject& ultimate = At(e, row, "Ultimate_text", glm::vec2(652.0f, 60.0f), glm::vec2(615.0f, 104.0f));
  fw::GameObject& maxTag = At(e, ultimate, "MaxTag", glm::vec2(480.0f, 52.0f), glm::vec2(230.0f, 76.0f));
  NoPointer(kit::Picture(maxTag, "button_orange").gameObject());
  kit::Picture(At(e, maxTag, "Star", glm::vec2(44.0f, 38.0f), glm::vec2(52.0f)), "icon_star").raycastTarget = false;
  kit::Keyed(TextAt(e, maxTag, "Text", glm::vec2(135.0f, 38.0f), glm::vec2(140.0f, 60.0f), "", 34.0f, kit::kCream,
                    fw::TextAnchor::MiddleCenter, true),
             "home.upgrade.max");
  TextAt(e, ultimate, "Value", glm::vec2(140.0f, 52.0f), glm::vec2(280.0f, 48.0f), "", 30.0f, kit::kInk,
         fw::TextAnchor::MiddleLeft, false);
  ultimate.SetActive(false);

  // Label_cost: child 0 the coin, child 1 the price.
  fw::GameObject& cost = At(e, row, "Label_cost", glm::vec2(672.0f, 60.0f), glm::vec2(136.0f, 50.0f));
  NoPointer(kit::Picture(cost, "panel_dark").gameObject());
  kit::Picture(At(e, cost, "Coin", glm::vec2(24.0f, 25.0f), glm::vec2(40.0f)), "icon_gold").raycastTarget = false;
  TextAt(e, cost, "Text", glm::vec2(84.0f, 25.0f), glm::vec2(88.0f, 44.0f), "", 25.0f, kit::kGold,
         fw::TextAnchor::MiddleCenter, true);

  // Upgrade_button: the frame is its own image, child 0 the foreground icon, child 0 of that the caption.
  fw::GameObject& button = At(e, row, "Upgrade_button", glm::vec2(857.0f, 60.0f), glm::vec2(210.0f, 84.0f));
  kit::Picture(button, "button_green");
  fw::Button& press = button.AddComponent<fw::Button>();
  fw::GameObject& foreground = At(e, button, "Foreground", glm::vec2(40.0f, 42.0f), glm::vec2(46.0f));
  kit::Picture(foreground, "icon_upgrade").raycastTarget = false;
  // The caption hangs off the icon, to its right, across the rest of the button.
  // The caption is the row's own ("Upgrade", "Evolve", "Max"), written by its label component.
  kit::Label(e, kit::Node(e, foreground, "Text", glm::vec2(1.0f, 0.5f), glm::vec2(150.0f, 70.0f), glm::vec2(142.0f, 0.0f)),
             "Upgrade", 30.0f, kit::kCream, fw::TextAnchor::MiddleCenter, true);
  press.AddMessageListener(row, "Upgrade_Button");

  // Flying-text templates, rising from the button.
  fw::GameObject& upgradeText =
      BuildFlyingText(e, row, "upgradeEffect_text", "home.upgrade.flyUpgrade", kFlyingGold, glm::vec2(857.0f, 10.0f), kRowTextSeconds);
  fw::GameObject& evolveText =
      BuildFlyingText(e, row, "evoleEffect_text", "home.fly.evolve", kFlyingGold, glm::vec2(857.0f, 10.0f), kStageTextSeconds);
  fw::GameObject& ultimateText =
      BuildFlyingText(e, row, "ultimatEffect_text", "home.upgrade.flyMax", kFlyingGold, glm::vec2(857.0f, 10.0f), kStageTextSeconds);

  auto& effect = row.AddComponent<DinoHome_AbilityButtonController_Effect>();
  WireEffect(effect, assets);
  effect.upgradeEffect_text = upgradeText;
  effect.evoleEffect_text = evolveText;
  effect.ultimatEffect_text = ultimateText;

  auto& label = row.AddComponent<DinoHome_AbilityButtonController_Label>();
  label.buttonName = look.name;
  label.Label_base = base;
  label.Label_base_normal = "tile";
  label.Label_base_ultimate = "panel";
  label.level_text = levelText;
  label.Label_cost = cost;
  label.Normal_text = normal;
  label.Ultimate_text = ultimate;
  label.Upgrade_button = button;
  label.Foreground_upgrade = "icon_upgrade";
  label.Foreground_notUpgrade = "icon_lock";
  label.FrameButton_upgrade = "button_green";
  label.FrameButton_notupgrade = "button_grey";
  label.gameController = controller;
  label.abilityButtonEffect = effect;
  return row;
}

// Looks at root objects only, not at their children, and takes the first match. A controller
// placed deeper in the scene is not found, and a second one would be made.
DinoHome_ButtonController& FindOrMakeButtonController(fw::Engine& e) {
  for (fw::GameObject* root : e.roots())
    if (auto* existing = root->GetComponent<DinoHome_ButtonController>()) return *existing;
  return e.CreateObject("ButtonController").AddComponent<DinoHome_ButtonController>();
}

} // namespace

fw::ClipId HomeClip(fw::Engine& engine, const char* soundName) { return HomeSounds::Of(engine).Clip(soundName); }

fw::GameObject& BuildFlyingText(fw::Engine& e, fw::GameObject& parent, const std::string& name, const std::string& key,
                                glm::vec4 colour, glm::vec2 centre, float lifetime) {
  fw::GameObject& o = At(e, parent, name, centre, glm::vec2(320.0f, 70.0f));
  fw::GameObject& glow = kit::Fill(e, o, "Glow", -10.0f);
  kit::Picture(glow, "soft_dot", glm::vec4(1.0f, 0.85f, 0.35f, 0.55f)).raycastTarget = false;
  fw::Text& label = kit::Keyed(kit::Label(e, kit::Fill(e, o, "Text"), "", 40.0f, colour, fw::TextAnchor::MiddleCenter, true), key);
  label.effectSize = 3.0f;
  auto& rise = o.AddComponent<RisingText>();
  rise.lifetime = lifetime;
  o.SetActive(false);
  return o;
}

UpgradePanelParts BuildUpgradePanel(fw::Engine& e, fw::GameObject& canvas, DinoHome_GameController& controller,
                                    fw::GameObject* effectAnchorParent) {
  UpgradePanelParts parts;
  const UpgradeEffectAssets assets = BuildEffectAssets(e, effectAnchorParent);

  fw::GameObject& panel = kit::Fill(e, canvas, "mainMenu_Upgrade");
  parts.panel = &panel;
  // The dim catches every press, so nothing of the main menu below reacts while the screen is open.
  kit::Picture(kit::Fill(e, panel, "Dim"), "", kDim);

  fw::GameObject& window = kit::Node(e, panel, "Window", glm::vec2(0.5f), kWindowSize);
  kit::Picture(window, "panel");
  auto& fit = window.AddComponent<ScreenFit>();
  fit.size = kWindowSize + glm::vec2(0.0f, kHeaderOverhang);
  fit.overhang = kHeaderOverhang;
  fit.marginTop = kBalancesHeight;
  fit.marginBottom = 14.0f;
  fit.marginSide = 16.0f;
  auto& opening = window.AddComponent<fw::PanelAnimation>();
  opening.style = fw::PanelAnimationStyle::Pop;
  opening.playOnEnable = true;

  fw::GameObject& header = kit::Node(e, window, "Header", glm::vec2(0.5f, 0.0f), glm::vec2(480.0f, 80.0f), glm::vec2(0.0f, -kHeaderOverhang));
  NoPointer(kit::Picture(header, "panel_header").gameObject());
  kit::Keyed(kit::Label(e, kit::Fill(e, header, "Title", 8.0f), "", 32.0f, kit::kCream, fw::TextAnchor::MiddleCenter,
                        true),
             "home.upgrade.title");

  fw::Button& close = kit::IconButton(e, window, "MainMenu_Close", glm::vec2(1.0f, 0.0f), 80.0f, glm::vec2(-18.0f, 18.0f),
                                      "icon_close", "button_red");
  parts.closeButton = &close.gameObject();

  parts.expGroup = &BuildExpPanel(e, window, glm::vec2(kWindowSize.x / 2.0f, 112.0f), controller, assets);

  fw::GameObject& group = At(e, window, "allAbilityGroup", glm::vec2(kWindowSize.x / 2.0f, 382.0f),
                             glm::vec2(kRowSize.x, 2.0f * kRowPitch + kRowSize.y));
  parts.allAbilityGroup = &group;
  int index = 0;
  for (const AbilityLook& look : kAbilities) BuildAbilityRow(e, group, look, index++, controller, assets);

  DinoHome_ButtonController& buttons = FindOrMakeButtonController(e);
  buttons.allAbilityGroup = group;
  buttons.exp_group = *parts.expGroup;
  controller.buttonController = buttons;
  parts.buttonController = &buttons;

  panel.SetActive(false);
  return parts;
}

fw::GameObject& BuildUpgradeBadge(fw::Engine& e, fw::GameObject& upgradeButton, DinoHome_GameController& controller) {
  // The badge sits on the button's top-right corner, over its icon.
  fw::GameObject& badge =
      kit::Node(e, upgradeButton, "Notification_UpgradeAbility", glm::vec2(1.0f, 0.0f), glm::vec2(40.0f), glm::vec2(10.0f, -10.0f));
  NoPointer(kit::Picture(badge, "badge").gameObject());
  kit::Label(e, kit::Fill(e, badge, "Text"), "!", 28.0f, kit::kCream, fw::TextAnchor::MiddleCenter, true);
  // It pulses about its own centre (the same place: the centre sits half its size in from the corner).
  badge.GetComponent<fw::UiRect>()->pivot = glm::vec2(0.5f);
  badge.GetComponent<fw::UiRect>()->anchoredPosition += glm::vec2(-20.0f, 20.0f);
  ScalePulse& pulse = badge.AddComponent<ScalePulse>();
  pulse.scaleVector = glm::vec3(0.22f, 0.22f, 0.0f);
  pulse.speed = 5.0f;
  badge.AddComponent<HoldStillUnderOverlays>().motions.push_back(fw::Ref<fw::Component>(pulse));
  badge.SetActive(false);

  auto& notification = e.CreateObject("NotificationController").AddComponent<DinoHome_NotificationController>();
  notification.Notification_UpgradeAbility = badge;
  controller.notificationController = notification;
  return badge;
}

void BuildUpgradeTestScene(fw::Engine& e) {
  RegisterGameSprites();
  // The controller comes first: its set-up runs when it is created, before any panel starts.
  auto& controller = e.CreateObject("GameController").AddComponent<DinoHome_GameController>();

  fw::GameObject& camera = e.CreateObject("Main Camera");
  camera.transform().SetLocalPosition(glm::vec3(0.0f, 2.6f, -7.0f));
  camera.AddComponent<fw::Camera>();

  fw::GameObject& canvas = kit::Canvas(e, "HomeCanvas");
  // Stand-in for the main menu's upgrade button, which the main menu wires in the Home scene itself.
  fw::Button& open = kit::IconButton(e, canvas, "MainMenu_Upgrade", glm::vec2(0.0f, 1.0f), 110.0f,
                                     glm::vec2(40.0f, -40.0f), "icon_upgrade");
  BuildUpgradeBadge(e, open.gameObject(), controller);
  // No stand is passed, so the particle anchors fall back to the origin, 7 units from the camera
  // along z.
  UpgradePanelParts parts = BuildUpgradePanel(e, canvas, controller);
  // The balances draw above the screen's dim, as on the Home screen.
  BuildTopBar(e, canvas, controller);

  // The listeners outlive this function, so they capture this reference by value and not the local
  // parts. Each press asks it for the object again and does nothing if the panel is gone.
  fw::ObjectRef panel = *parts.panel;
  open.AddListener([panel] {
    if (fw::GameObject* p = panel.get()) p->SetActive(true);
  });
  // BuildUpgradePanel leaves the close button without a listener, so the scene that uses the panel
  // has to add one, as here.
  if (auto* close = parts.closeButton->GetComponent<fw::Button>())
    close->AddListener([panel] {
      if (fw::GameObject* p = panel.get()) p->SetActive(false);
    });
}

} // namespace content::home
