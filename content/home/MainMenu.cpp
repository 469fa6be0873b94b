#include "content/home/MainMenu.h"

#include "behaviours/WaveControl.h"
#include "content/channel/ServiceButtons.h"
#include "content/home/HoldStillUnderOverlays.h"
#include "content/home/SettingsPanel.h"
#include "content/home/UpgradePanel.h"
#include "content/sprites/GameSprites.h"
#include "content/ui/UiKit.h"
#include "home/DinoHome_ButtonController.h"
#include "home/DinoHome_GameController.h"
#include "home/DinoHome_Sound.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelAnimation.h"
#include "platform/ui/Text.h"

#include <array>
#include <string>
#include <string_view>

namespace content::home {

namespace {

using glm::vec2;
using glm::vec4;
namespace kit = content::ui;

// The button controller's operations that a scene button may carry as its name.
constexpr std::array<const char*, 9> kMenuOperations{
    "MainMenu_Upgrade",      "MainMenu_Shop",     "MainMenu_GoldItemShop",   "MainMenu_GemItemShop",
    "MainMenu_Setting",      "MainMenu_MiniShop", "MainMenu_MiniShop_Close", "ShowMiniShop",
    "MainMenu_Close"};

DinoHome_Sound& Sound(fw::Engine& e, fw::GameObject& parent, const char* name, const char* clip) {
  DinoHome_Sound& sound = e.CreateObject(name, &parent).AddComponent<DinoHome_Sound>();
  sound.clip = HomeClip(e, clip);
  return sound;
}

// A wide menu button: icon at the left, caption (by its language key) filling the rest.
fw::Button& MenuButton(fw::Engine& e, fw::GameObject& parent, const std::string& name, vec2 anchor, vec2 size,
                       vec2 offset, const std::string& base, const std::string& icon, const std::string& captionKey,
                       float captionSize) {
  fw::GameObject& o = kit::Node(e, parent, name, anchor, size, offset);
  kit::Picture(o, base);
  fw::Button& button = o.AddComponent<fw::Button>();
  // Nodes are placed by the corner or edge they are anchored at (the pivot sits on the anchor).
  const float iconSize = size.y * 0.74f;
  const float margin = size.y * 0.16f;
  kit::Picture(kit::Node(e, o, "Icon", {0.0f, 0.5f}, vec2(iconSize), {margin, -2.0f}), icon).raycastTarget = false;
  const float textWidth = size.x - iconSize - 2.0f * margin - 16.0f;
  fw::GameObject& text = kit::Node(e, o, "Text", {1.0f, 0.5f}, {textWidth, size.y - 16.0f}, {-margin - 8.0f, -3.0f});
  kit::Keyed(kit::Label(e, text, "", captionSize), captionKey);
  return button;
}

// A round icon button with its caption (by its language key) on a small plate below it.
fw::Button& SideButton(fw::Engine& e, fw::GameObject& parent, const std::string& name, vec2 offset,
                       const std::string& icon, const std::string& captionKey) {
  fw::Button& button = kit::IconButton(e, parent, name, {0.0f, 0.5f}, 96.0f, offset, icon);
  fw::GameObject& plate = kit::Node(e, button.gameObject(), "Caption", {0.5f, 1.0f}, {104.0f, 34.0f}, {0.0f, 28.0f});
  kit::Picture(plate, "panel_dark", vec4(1.0f, 1.0f, 1.0f, 0.85f)).raycastTarget = false;
  kit::Keyed(kit::Label(e, plate, "", 22.0f), captionKey);
  return button;
}

void Bind(fw::Button& button, DinoHome_ButtonController& buttons, const char* operation) {
  button.AddMessageListener(buttons.gameObject().ref(), operation);
}

// The first scene object (inactive ones included) named `name`.
fw::GameObject* FindByName(fw::Engine& engine, std::string_view name) {
  for (fw::GameObject* o : engine.SceneObjects())
    if (o->name == name) return o;
  return nullptr;
}

// The first scene object with a component that offers `operation` by name.
fw::GameObject* FindOperationHolder(fw::Engine& engine, std::string_view operation) {
  for (fw::GameObject* o : engine.SceneObjects())
    for (const auto& c : o->components())
      if (!c->IsRemoved() && c->Messages().Find(operation)) return o;
  return nullptr;
}

void Adopt(fw::Engine& engine, fw::ObjectRef& field, const char* name) {
  if (!field)
    if (fw::GameObject* o = FindByName(engine, name)) field = *o;
}

// A plain stand-in overlay for the test scene: backdrop, window, title and an unbound close button.
fw::GameObject& StandInOverlay(fw::Engine& e, fw::GameObject& canvas, const char* name, const std::string& title,
                               vec2 size) {
  fw::GameObject& panel = kit::Fill(e, canvas, name);
  kit::Picture(panel, "", menu::kBackdrop);
  panel.AddComponent<fw::PanelAnimation>().duration = menu::kPanelOpenSeconds;
  fw::GameObject& window = kit::Node(e, panel, "Window", {0.5f, 0.5f}, size);
  kit::Picture(window, "panel");
  kit::Label(e, kit::Node(e, window, "Title", {0.5f, 0.0f}, {size.x - 160.0f, 60.0f}, {0.0f, 48.0f}), title, 32.0f,
             kit::kInk, fw::TextAnchor::MiddleCenter, false);
  kit::IconButton(e, window, "MainMenu_Close", {1.0f, 0.0f}, 76.0f, {-18.0f, 18.0f}, "icon_close", "button_red");
  panel.SetActive(false);
  return panel;
}

// A shop page of the stand-in item shop: child 0 "Viewport", whose child 0 "Content" is what scrolls.
void StandInPage(fw::Engine& e, fw::GameObject& shop, const char* name, const std::string& text) {
  fw::GameObject& page = kit::Node(e, shop, name, {0.5f, 0.5f}, {760.0f, 380.0f}, {0.0f, 40.0f});
  fw::GameObject& viewport = kit::Fill(e, page, "Viewport");
  fw::GameObject& content = kit::Node(e, viewport, "Content", {0.5f, 0.5f}, {700.0f, 300.0f});
  kit::Picture(content, "tile").raycastTarget = false;
  kit::Label(e, content, text, 30.0f, kit::kInk, fw::TextAnchor::MiddleCenter, false);
}

} // namespace

void BobButton(fw::GameObject& button) {
  WaveControl& wave = button.AddComponent<WaveControl>();
  wave.direction = glm::vec3(0.0f, -1.0f, 0.0f); // the interface's y runs down: this bobs upwards
  wave.amplitude = 4.0f;                         // reference units
  wave.speed = 2.6f;
  button.AddComponent<HoldStillUnderOverlays>().motions.push_back(fw::Ref<fw::Component>(wave));
}

DinoHome_ButtonController& MenuButtonController(fw::Engine& engine, DinoHome_GameController& controller) {
  DinoHome_ButtonController* buttons = nullptr;
  for (fw::GameObject* o : engine.SceneObjects())
    if ((buttons = o->GetComponent<DinoHome_ButtonController>())) break;
  if (!buttons) buttons = &engine.CreateObject("ButtonController").AddComponent<DinoHome_ButtonController>();
  fw::GameObject& holder = buttons->gameObject();
  if (!buttons->click_sound) buttons->click_sound = Sound(engine, holder, "click_sound", menu::kClickSound);
  if (!buttons->close_sound) buttons->close_sound = Sound(engine, holder, "close_sound", menu::kCloseSound);
  if (!controller.buttonController) controller.buttonController = *buttons;
  if (!controller.click_sound) controller.click_sound = buttons->click_sound;
  return *buttons;
}

MainMenuParts BuildMainMenu(fw::Engine& engine, fw::GameObject& canvas, DinoHome_GameController& controller) {
  fw::Engine& e = engine;
  MainMenuParts parts;
  DinoHome_ButtonController& buttons = MenuButtonController(e, controller);
  parts.buttons = &buttons;
  parts.click_sound = static_cast<DinoHome_Sound*>(buttons.click_sound.get());
  parts.close_sound = static_cast<DinoHome_Sound*>(buttons.close_sound.get());

  fw::GameObject& group = kit::Fill(e, canvas, "mainMenu");
  parts.mainMenu = &group;

  // Right: the way into a battle first and largest, the two panels above it.
  fw::Button& mission = MenuButton(e, group, "MainMenu_Mission", {1.0f, 1.0f}, {312.0f, 116.0f}, {-30.0f, -30.0f},
                                   "button_green", "icon_mission", "home.menu.mission", 38.0f);
  // The selection operations live on whichever component offers them (found when pressed, so the order in
  // which the scene's parts are built does not matter).
  mission.AddListener([] {
    if (!fw::Engine::HasCurrent()) return;
    if (fw::GameObject* holder = FindOperationHolder(fw::Engine::Current(), "MainMenu_Mission"))
      holder->SendMessage("MainMenu_Mission");
  });
  fw::Button& upgrade = MenuButton(e, group, "MainMenu_Upgrade", {1.0f, 1.0f}, {264.0f, 94.0f}, {-54.0f, -168.0f},
                                   "button_orange", "icon_upgrade", "home.menu.upgrade", 34.0f);
  Bind(upgrade, buttons, "MainMenu_Upgrade");
  parts.upgradeButton = &upgrade.gameObject();
  fw::Button& shop = MenuButton(e, group, "MainMenu_Shop", {1.0f, 1.0f}, {264.0f, 94.0f}, {-54.0f, -280.0f},
                                "button_blue", "icon_shop", "home.menu.shop", 34.0f);
  Bind(shop, buttons, "MainMenu_Shop");

  fw::Button& setting = kit::IconButton(e, group, "MainMenu_Setting", {1.0f, 0.0f}, 84.0f, {-24.0f, 20.0f},
                                        "icon_settings");
  Bind(setting, buttons, "MainMenu_Setting");

  // Left: the shop's shortcuts.
  // Left: the shop's two pages. (The gem panel opens from the "+" on the gem balance, MainMenu_MiniShop.)
  Bind(SideButton(e, group, "MainMenu_GoldItemShop", {28.0f, -90.0f}, "icon_gold", "home.menu.gold"), buttons,
       "MainMenu_GoldItemShop");
  Bind(SideButton(e, group, "MainMenu_GemItemShop", {28.0f, 60.0f}, "icon_gift", "home.menu.packs"), buttons,
       "MainMenu_GemItemShop");

  // The channel's corner: the age rating and the video test at the bottom left, the sound switch beside the
  // settings button.
  content::channel::ServiceButton(e, group, ButtonMgr::BTN::AGE, {0.0f, 1.0f}, 80.0f, {30.0f, -54.0f});
  content::channel::ServiceButton(e, group, ButtonMgr::BTN::REWARD, {0.0f, 1.0f}, 80.0f, {136.0f, -54.0f});
  content::channel::MusicSwitch(e, group, {1.0f, 0.0f}, 84.0f, {-124.0f, 20.0f});
  BobButton(*group.Find("MainMenu_GemItemShop"));
  return parts;
}

void ConnectMainMenu(fw::Engine& engine, DinoHome_ButtonController& buttons) {
  Adopt(engine, buttons.mainMenu_Upgrade, menu::kUpgradePanel);
  Adopt(engine, buttons.mainMenu_ItemShop, menu::kItemShopPanel);
  Adopt(engine, buttons.mainMenu_Setting, menu::kSettingPanel);
  Adopt(engine, buttons.MiniShop, menu::kMiniShopPanel);
  for (fw::GameObject* o : engine.SceneObjects()) {
    fw::Button* button = o->GetComponent<fw::Button>();
    if (!button || button->listenerCount() != 0) continue;
    for (const char* operation : kMenuOperations)
      if (o->name == operation) Bind(*button, buttons, operation);
  }
}

void BuildMainMenuTestScene(fw::Engine& engine) {
  fw::Engine& e = engine;
  RegisterGameSprites();
  DinoHome_GameController& controller = e.CreateObject("GameController").AddComponent<DinoHome_GameController>();
  fw::GameObject& canvas = kit::Canvas(e, "Canvas");
  MainMenuParts menuParts = BuildMainMenu(e, canvas, controller);

  // The gem balance's "+" (the top bar's), left unbound: ConnectMainMenu binds it by its name.
  fw::GameObject& gems = kit::Node(e, canvas, "show_Gem", {0.5f, 0.0f}, {220.0f, 64.0f}, {0.0f, 16.0f});
  kit::Picture(gems, "panel_dark");
  kit::Label(e, kit::Node(e, gems, "showGem_text", {0.0f, 0.5f}, {140.0f, 56.0f}, {16.0f, 0.0f}), "0", 30.0f);
  kit::IconButton(e, gems, "MainMenu_MiniShop", {1.0f, 0.5f}, 56.0f, {-6.0f, 0.0f}, "icon_gem");

  StandInOverlay(e, canvas, menu::kUpgradePanel, "升级  Upgrade", {820.0f, 520.0f});

  fw::GameObject& shop = StandInOverlay(e, canvas, menu::kItemShopPanel, "商店  Shop", {860.0f, 560.0f});
  // The pages must be children 1 and 2 of the shop object itself; child 0 is the window.
  StandInPage(e, shop, "GoldPage", "金币  Gold packs");
  StandInPage(e, shop, "GemPage", "特惠  Offers");
  fw::GameObject* header = shop.Find("Window");
  kit::TextButton(e, *header, "MainMenu_GoldItemShop", {0.0f, 0.0f}, {180.0f, 70.0f}, {120.0f, 40.0f}, "button_green",
                  "金币", 26.0f);
  kit::TextButton(e, *header, "MainMenu_GemItemShop", {0.0f, 0.0f}, {180.0f, 70.0f}, {310.0f, 40.0f}, "button_blue",
                  "特惠", 26.0f);

  BuildSettingsPanel(e, canvas, *menuParts.buttons);

  fw::GameObject& mini = kit::Node(e, canvas, menu::kMiniShopPanel, {0.5f, 0.5f}, {520.0f, 340.0f});
  kit::Picture(mini, "panel");
  mini.AddComponent<fw::PanelAnimation>().duration = menu::kPanelOpenSeconds;
  kit::Label(e, kit::Node(e, mini, "Title", {0.5f, 0.0f}, {400.0f, 60.0f}, {0.0f, 50.0f}), "钻石  Gems", 32.0f, kit::kInk,
             fw::TextAnchor::MiddleCenter, false);
  kit::IconButton(e, mini, "MainMenu_MiniShop_Close", {1.0f, 0.0f}, 70.0f, {-16.0f, 16.0f}, "icon_close",
                  "button_red");
  mini.SetActive(false);

  ConnectMainMenu(e, *menuParts.buttons);
}

} // namespace content::home
