/*
 * Adds a settings card to the battle's pause menu and connects it to a controller on the menu
 * window's parent. BuildBattleSettingsPanel finds the menu window, its Home_Button and the pause
 * panel, lays out the card around them, then hands the toggles, balance labels, music object and
 * sounds to the controller. Input reaches the controller in two ways: the toggles call its methods
 * through a Ref, while the link and Home buttons send messages by name to the object that carries
 * it. Vertical positions are constants measured from the card's top, and the language row pushes
 * what follows it down by one pitch.
 */
#include "content/battle/BattleSettingsPanel.h"

#include "battle/player/DinoPlay_BackgroundMusic.h"
#include "battle/player/DinoPlay_ButtonController.h"
#include "battle/player/DinoPlay_SettingButtonController_Label.h"
#include "channel/Fading.h"
#include "content/channel/ServiceButtons.h"
#include "content/home/HomeSounds.h"
#include "content/ui/UiKit.h"
#include "home/DinoHome_BackgroundMusic.h"
#include "platform/ui/AnimatedText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiRect.h"

namespace content::battle {

namespace {

using glm::vec2;
namespace kit = content::ui;

// The card from the top: title, balances, the switch rows, the sound switch with the channel's services (a
// captioned button's caption hangs below it), then the link buttons along the bottom edge. The desktop's
// language row adds one pitch.
constexpr vec2 kCardSize{460.0f, 536.0f};
// Centred in the card, a row of 404 leaves 28 free at either side.
constexpr float kRowWidth = kCardSize.x - 56.0f;
constexpr float kBalanceTop = 86.0f;
constexpr float kRowTop = 158.0f;
constexpr float kRowHeight = 80.0f;
constexpr float kRowPitch = 90.0f;        // between the switch rows
constexpr float kServiceSize = 60.0f;
// 158 + 90 + 80 + 12 = 340: the second switch row ends at 328 and the services begin 12 below it.
constexpr float kServicesTop = kRowTop + kRowPitch + kRowHeight + 12.0f; // below the two switches
constexpr float kLinkButtonHeight = 72.0f;
constexpr float kLinkButtonsInset = 30.0f;
// With the present numbers this is 340 + 76.8 + 14 + 72 + 30 = 532.8 of 536, so only 3.2 is left
// for growing a row or a button. The language row needs no check of its own, because it adds the
// same pitch to the card's height and to the services' top.
static_assert(kServicesTop + kServiceSize * 1.28f + 14.0f + kLinkButtonHeight + kLinkButtonsInset <= kCardSize.y,
              "the services and the link buttons overlap");
constexpr float kGap = 24.0f;             // between the pause panel and the card
constexpr float kReferenceWidth = 1280.0f; // the canvas's reference width
constexpr float kMusicVolume = 0.5f;       // under the bites and growls

// A controller's window counts only when it is a direct child of `parent`; a window elsewhere in
// the scene is passed over. Gives null when `parent` has no children.
fw::GameObject* FindMenuWindow(fw::Engine& engine, fw::GameObject& parent) {
  for (DinoPlay_ButtonController* buttons : engine.FindObjectsOfType<DinoPlay_ButtonController>())
    if (fw::GameObject* window = buttons->MenuWindow.get(); window && window->parent() == &parent) return window;
  fw::GameObject* first = nullptr;
  for (fw::GameObject* child : parent.children()) {
    if (child->name == "MenuWindow") return child;
    if (!first) first = child;
  }
  return first;
}

// Searches depth first below `root`, not `root` itself. An object with the right name but no
// Button does not end the search, which goes on into its children.
fw::Button* FindButton(fw::GameObject& root, const std::string& name) {
  for (fw::GameObject* child : root.children()) {
    if (child->name == name)
      if (fw::Button* b = child->GetComponent<fw::Button>()) return b;
    if (fw::Button* b = FindButton(*child, name)) return b;
  }
  return nullptr;
}

// Where the card goes: at the left of a centred pause panel (which moves right to make room), else centred.
// The left side, because the battle screen keeps its mini-map at the top right.
float PlaceBesidePausePanel(fw::GameObject& window) {
  fw::GameObject* pause = nullptr;
  for (fw::GameObject* child : window.children())
    if (child->name == "Panel") pause = child;
  fw::UiRect* rect = pause ? pause->GetComponent<fw::UiRect>() : nullptr;
  // Only with both anchors at the centre is sizeDelta the panel's real width and anchoredPosition
  // an offset from the middle, as the sums below take them to be. Any other panel stays where it
  // is and the card is centred.
  if (!rect || rect->anchorMin != vec2(0.5f) || rect->anchorMax != vec2(0.5f)) return 0.0f;
  const float pauseWidth = rect->sizeDelta.x;
  const float total = kCardSize.x + kGap + pauseWidth;
  // 460 + 24 leaves room for a pause panel up to 796 wide.
  if (total > kReferenceWidth) return 0.0f; // no room: the card covers the middle while the menu is open
  // The pair is centred as one block. For a pause panel 400 wide the total is 884 and the left
  // edge -442: the card's centre goes to -212 (it spans -442 to 18) and the pause panel's to 242
  // (it spans 42 to 442), which keeps the gap of 24.
  const float left = -total * 0.5f;
  rect->anchoredPosition.x = left + kCardSize.x + kGap + pauseWidth * 0.5f;
  return left + kCardSize.x * 0.5f;
}

// A balance: the currency's icon and its animated amount label.
fw::Text& Balance(fw::Engine& e, fw::GameObject& row, const std::string& name, float x, float width,
                  const std::string& icon) {
  fw::GameObject& iconNode = kit::Node(e, row, name + "_icon", {0.0f, 0.5f}, vec2(52.0f), {x, 0.0f});
  kit::Picture(iconNode, icon).raycastTarget = false;
  // The label starts 60 after the icon's x, which is 8 past the icon's width of 52. Gold at 14
  // thus ends at 224, before the gem icon at 236, and the gems end at 396 of the row's 404.
  fw::GameObject& textNode = kit::Node(e, row, name, {0.0f, 0.5f}, {width, 52.0f}, {x + 60.0f, 0.0f});
  auto& text = textNode.AddComponent<fw::AnimatedText>();
  text.fontSize = 32.0f;
  text.color = kit::kGold;
  text.alignment = fw::TextAnchor::MiddleLeft;
  text.effect = fw::TextEffect::Outline;
  text.effectColor = kit::kOutline;
  return text;
}

// One switch row: icon, caption (by its language key), and the toggle at the right end.
fw::Toggle& SwitchRow(fw::Engine& e, fw::GameObject& card, const std::string& rowName, float y,
                      const std::string& caption, const std::string& toggleName, const std::string& onIcon,
                      const std::string& offIcon) {
  // Anchor y 0 is the parent's upper edge and 1 its lower one, so `y` counts down from the card's
  // top.
  fw::GameObject& row = kit::Node(e, card, rowName, {0.5f, 0.0f}, {kRowWidth, kRowHeight}, {0.0f, y});
  kit::Picture(row, "tile").raycastTarget = false;
  fw::GameObject& iconNode = kit::Node(e, row, "Icon", {0.0f, 0.5f}, vec2(56.0f), {18.0f, 0.0f});
  kit::Picture(iconNode, onIcon).raycastTarget = false;
  fw::GameObject& text = kit::Node(e, row, "Caption", {0.0f, 0.5f}, {220.0f, 56.0f}, {90.0f, 0.0f});
  // The label is created empty because its text comes from the language key.
  kit::Keyed(kit::Label(e, text, "", 28.0f, kit::kInk, fw::TextAnchor::MiddleLeft, false), caption);
  return kit::IconToggle(e, row, toggleName, {1.0f, 0.5f}, 68.0f, {-16.0f, 0.0f}, onIcon, offIcon);
}

} // namespace

fw::GameObject& BattleMusicObject(fw::Engine& engine) {
  const std::vector<fw::GameObject*> objects = engine.SceneObjects();
  // Two passes rather than one, so that a DinoPlay_BackgroundMusic late in the list still wins
  // over a DinoHome_BackgroundMusic before it.
  for (fw::GameObject* o : objects)
    if (o->GetComponent<DinoPlay_BackgroundMusic>()) return *o;
  for (fw::GameObject* o : objects)
    if (o->GetComponent<DinoHome_BackgroundMusic>()) return *o;
  fw::GameObject& object = engine.CreateObject("BGSound");
  auto& music = object.AddComponent<DinoPlay_BackgroundMusic>();
  music.clip = home::HomeSounds::Of(engine).Clip("music-battle");
  // Clip and volume are set only on the object made here; music the scene brought along keeps its
  // own.
  music.volume = kMusicVolume;
  return object;
}

BattleSettingsPanelParts BuildBattleSettingsPanel(fw::Engine& engine, fw::GameObject& menuWindowParent) {
  fw::Engine& e = engine;
  BattleSettingsPanelParts parts;
  fw::GameObject* found = FindMenuWindow(e, menuWindowParent);
  // With no child to serve as the window, the card is built straight into the parent.
  fw::GameObject& window = found ? *found : menuWindowParent;
  // Looked up before the card adds buttons, so a hit is the scene's own Home button and not the
  // one made below.
  fw::Button* sceneHome = FindButton(window, "Home_Button");

  // This also moves the pause panel, so it is more than a query.
  const float x = PlaceBesidePausePanel(window);
  // The desktop builds add a row for the language.
  const bool languageRow = kit::ShowsLanguageSwitch();
  // With the language row the card is 536 + 90 = 626 high, still within the 720 of the reference
  // screen.
  const vec2 cardSize = kCardSize + vec2(0.0f, languageRow ? kRowPitch : 0.0f);
  fw::GameObject& card = kit::Node(e, window, "Setting", {0.5f, 0.5f}, cardSize, {x, 0.0f});
  kit::Picture(card, "panel");
  parts.panel = &card;
  fw::GameObject& header = kit::Node(e, card, "Header", {0.5f, 0.0f}, {kCardSize.x * 0.7f, 70.0f}, {0.0f, 8.0f});
  kit::Picture(header, "panel_header").raycastTarget = false;
  kit::Keyed(kit::Label(e, kit::Fill(e, header, "Title", 6.0f), "", 30.0f), "settings.title");

  fw::GameObject& balance = kit::Node(e, card, "Balance", {0.5f, 0.0f}, {kRowWidth, 62.0f}, {0.0f, kBalanceTop});
  fw::Text& gold = Balance(e, balance, "showGold_text", 14.0f, 150.0f, "icon_gold");
  fw::Text& gem = Balance(e, balance, "showGem_text", 236.0f, 100.0f, "icon_gem");

  fw::Toggle& music =
      SwitchRow(e, card, "Music", kRowTop, "settings.music", "toggle_BG", "icon_music", "icon_music_off");
  fw::Toggle& sound = SwitchRow(e, card, "Sound", kRowTop + kRowPitch, "settings.sound", "toggle_SFX", "icon_sound_on",
                                "icon_sound_off");
  parts.toggle_BG = &music;
  parts.toggle_SFX = &sound;
  if (languageRow) {
    fw::GameObject& row =
        kit::Node(e, card, "Language", {0.5f, 0.0f}, {kRowWidth, kRowHeight}, {0.0f, kRowTop + 2.0f * kRowPitch});
    kit::Picture(row, "tile").raycastTarget = false;
    kit::LanguageIcon(e, row, {0.0f, 0.5f}, 56.0f, {18.0f, 0.0f});
    kit::Keyed(kit::Label(e, kit::Node(e, row, "Caption", {0.0f, 0.5f}, {150.0f, 56.0f}, {90.0f, 0.0f}), "", 28.0f,
                          kit::kInk, fw::TextAnchor::MiddleLeft, false),
               "settings.language");
    kit::LanguageSwitch(e, row, {1.0f, 0.5f}, {150.0f, 60.0f}, {-16.0f, 0.0f}, 24.0f);
  }

  // The controller has to sit on `menuWindowParent`, since the buttons below address their
  // messages to that object.
  auto& settings = menuWindowParent.AddComponent<DinoPlay_SettingButtonController_Label>();
  parts.settings = &settings;
  parts.music = &BattleMusicObject(e);
  settings.BG_sound = *parts.music;
  settings.toggle_BG = music;
  settings.toggle_SFX = sound;
  settings.showGold_text = gold;
  settings.showGem_text = gem;
  settings.fading = Fading::Ensure(e);
  // There may be no button controller in the scene, so each sound tests the pointer before its
  // clip and otherwise falls back to the shared home sounds.
  const DinoPlay_ButtonController* buttons = e.FindObjectOfType<DinoPlay_ButtonController>();
  settings.click_sound = buttons && buttons->click_sound ? buttons->click_sound : home::HomeSounds::Of(e).Clip("click");
  settings.close_sound = buttons && buttons->close_sound ? buttons->close_sound : home::HomeSounds::Of(e).Clip("close");

  // The listeners run after this function has returned, so each keeps its own copy of the Ref.
  const fw::Ref<DinoPlay_SettingButtonController_Label> target(settings);
  music.AddListener([target](bool on) { target.Call(&DinoPlay_SettingButtonController_Label::CheckBG_Toggle, on); });
  sound.AddListener([target](bool on) { target.Call(&DinoPlay_SettingButtonController_Label::CheckSFX_Toggle, on); });

  // The sound switch and the channel's services.
  using Kind = ButtonMgr::BTN;
  // The language row takes 338 to 418 of the card, so the services move from 340 to 430, again 12
  // below the last row.
  content::channel::ServiceRow(e, card, "Services", {Kind::YINSI, Kind::KEFU, Kind::MOREGAME, Kind::LANG, Kind::EXIT},
                               true, kServicesTop + (languageRow ? kRowPitch : 0.0f), kServiceSize, 80.0f,
                               &menuWindowParent);

  // The bottom row: Rate and More games, with Home first when the scene has none of its own.
  const vec2 buttonSize = vec2(sceneHome ? 180.0f : 126.0f, kLinkButtonHeight);
  const float step = buttonSize.x + 16.0f;
  const float captionSize = sceneHome ? 24.0f : 20.0f;
  // `slot` is the offset of the next button from the card's middle. Two buttons of 180 sit at -98
  // and 98; three of 126 sit at -142, 0 and 142 and span 410 of the card's 460.
  float slot = sceneHome ? -0.5f * step : -step;
  // `name` is both the object's name and the message sent, so renaming a button here also changes
  // what the controller must answer to. Each call moves `slot` on, which makes the order of the
  // calls the order from left to right.
  auto linkButton = [&](const char* name, const char* sprite, const char* captionKey) -> fw::Button& {
    fw::Button& b = kit::Keyed(
        kit::TextButton(e, card, name, {0.5f, 1.0f}, buttonSize, {slot, -kLinkButtonsInset}, sprite, "", captionSize), captionKey);
    b.AddMessageListener(menuWindowParent.ref(), name);
    slot += step;
    return b;
  };
  if (sceneHome) {
    // The old listeners go first, otherwise one press would run the scene's way Home as well as
    // the controller's.
    sceneHome->RemoveAllListeners();
    sceneHome->AddMessageListener(menuWindowParent.ref(), "Home_Button");
    parts.homeButton = sceneHome;
  } else {
    parts.homeButton = &linkButton("Home_Button", "button_green", "battle.home");
  }
  linkButton("Rate_Button", "button_orange", "settings.rate");
  linkButton("MoreGames_Button", "button_blue", "settings.moreGames");
  return parts;
}

} // namespace content::battle
