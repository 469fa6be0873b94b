#include "content/home/SettingsPanel.h"

#include "content/channel/ServiceButtons.h"
#include "content/home/MainMenu.h"
#include "content/home/ScreenFit.h"
#include "content/home/UpgradePanel.h"
#include "content/ui/UiKit.h"
#include "home/DinoHome_BackgroundMusic.h"
#include "home/DinoHome_ButtonController.h"
#include "home/DinoHome_SettingButtonController_Label.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelAnimation.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace content::home {

namespace {

using glm::vec2;
using glm::vec4;
namespace kit = content::ui;

// The window from the top: the switch rows, the channel's services (a captioned button's caption hangs below
// it), then the Rate and More games buttons along the bottom edge. The desktop's language row adds one pitch.
constexpr float kRowTop = 84.0f;
constexpr float kRowHeight = 84.0f;
constexpr float kRowPitch = 94.0f;
constexpr float kServiceSize = 64.0f;
constexpr float kServiceStep = 104.0f;
constexpr float kServicesTop = kRowTop + kRowPitch + kRowHeight + 12.0f; // below the two switches
constexpr float kBottomButtonsInset = 28.0f;
static_assert(kServicesTop + kServiceSize * 1.28f + 14.0f + 80.0f + kBottomButtonsInset <= menu::kSettingsSize.y,
              "the services and the bottom buttons overlap");

// A row of the window: a tile across it, `y` from the window's top.
fw::GameObject& Row(fw::Engine& e, fw::GameObject& window, const std::string& name, float y) {
  fw::GameObject& row = kit::Node(e, window, name, {0.5f, 0.0f}, {menu::kSettingsSize.x - 80.0f, kRowHeight}, {0.0f, y});
  kit::Picture(row, "tile").raycastTarget = false;
  return row;
}

// A row's caption (by its language key), right of the row's icon.
void RowCaption(fw::Engine& e, fw::GameObject& row, const std::string& key, float width) {
  fw::GameObject& text = kit::Node(e, row, "Caption", {0.0f, 0.5f}, {width, 60.0f}, {108.0f, 0.0f});
  kit::Keyed(kit::Label(e, text, "", 30.0f, kit::kInk, fw::TextAnchor::MiddleLeft, false), key);
}

// One switch row of the window: icon, caption (by its language key), and the toggle at the right end.
fw::Toggle& SwitchRow(fw::Engine& e, fw::GameObject& window, const std::string& rowName, float y,
                      const std::string& icon, const std::string& caption, const std::string& toggleName,
                      const std::string& onIcon, const std::string& offIcon) {
  fw::GameObject& row = Row(e, window, rowName, y);
  fw::GameObject& iconNode = kit::Node(e, row, "Icon", {0.0f, 0.5f}, vec2(64.0f), {24.0f, 0.0f});
  kit::Picture(iconNode, icon).raycastTarget = false;
  RowCaption(e, row, caption, 260.0f);
  return kit::IconToggle(e, row, toggleName, {1.0f, 0.5f}, 76.0f, {-20.0f, 0.0f}, onIcon, offIcon);
}

} // namespace

DinoHome_BackgroundMusic& BuildHomeMusic(fw::Engine& engine) {
  // Searching by component rather than by object name means a music component already in the scene
  // is returned as it is, with its own clip and volume. A second call therefore does not start a
  // second track.
  for (fw::GameObject* o : engine.SceneObjects())
    if (auto* music = o->GetComponent<DinoHome_BackgroundMusic>()) return *music;
  DinoHome_BackgroundMusic& music = engine.CreateObject("HomeMusic").AddComponent<DinoHome_BackgroundMusic>();
  music.clip = HomeClip(engine, menu::kMusic);
  music.volume = menu::kMusicVolume;
  return music;
}

SettingsPanelParts BuildSettingsPanel(fw::Engine& engine, fw::GameObject& canvas, DinoHome_ButtonController& buttons) {
  fw::Engine& e = engine;
  SettingsPanelParts parts;

  // The overlay covers the screen: its dimmed backdrop catches presses, so nothing behind it reacts.
  fw::GameObject& panel = kit::Fill(e, canvas, "mainMenu_Setting");
  kit::Picture(panel, "", menu::kBackdrop);
  fw::PanelAnimation& opening = panel.AddComponent<fw::PanelAnimation>();
  opening.style = fw::PanelAnimationStyle::Pop;
  opening.duration = menu::kPanelOpenSeconds;
  parts.panel = &panel;

  // The desktop builds add a row for the language.
  const bool languageRow = kit::ShowsLanguageSwitch();
  const float extra = languageRow ? kRowPitch : 0.0f;
  const vec2 windowSize = menu::kSettingsSize + vec2(0.0f, extra);
  fw::GameObject& window = kit::Node(e, panel, "Window", {0.5f, 0.5f}, windowSize);
  kit::Picture(window, "panel");
  // On a window much taller or narrower than 16:9 the panel shrinks to stay whole, ribbon included.
  ScreenFit& fit = window.AddComponent<ScreenFit>();
  fit.size = windowSize + vec2(0.0f, menu::kSettingsRibbonOverhang);
  fit.overhang = menu::kSettingsRibbonOverhang;
  fit.marginTop = menu::kBalancesHeight; // the balances along the top stay readable
  fit.marginBottom = 14.0f;
  fit.marginSide = 16.0f;
  fw::GameObject& header =
      kit::Node(e, window, "Header", {0.5f, 0.0f}, {380.0f, 96.0f}, {0.0f, -menu::kSettingsRibbonOverhang});
  kit::Picture(header, "panel_header").raycastTarget = false;
  kit::Keyed(kit::Label(e, kit::Fill(e, header, "Title", 8.0f), "", 34.0f), "settings.title");

  fw::Button& close = kit::IconButton(e, window, "MainMenu_Close", {1.0f, 0.0f}, 72.0f, {-14.0f, 14.0f}, "icon_close",
                                      "button_red");
  close.AddMessageListener(buttons.gameObject().ref(), "MainMenu_Close");

  fw::Toggle& music = SwitchRow(e, window, "Music", kRowTop, "icon_music", "settings.music", "toggle_BG", "icon_music",
                                "icon_music_off");
  fw::Toggle& sound = SwitchRow(e, window, "Sound", kRowTop + kRowPitch, "icon_sound_on", "settings.sound",
                                "toggle_SFX", "icon_sound_on", "icon_sound_off");
  parts.toggle_BG = &music;
  parts.toggle_SFX = &sound;
  if (languageRow) {
    fw::GameObject& row = Row(e, window, "Language", kRowTop + 2.0f * kRowPitch);
    kit::LanguageIcon(e, row, {0.0f, 0.5f}, 64.0f, {24.0f, 0.0f});
    RowCaption(e, row, "settings.language", 220.0f); // the switch takes more room than a toggle
    kit::LanguageSwitch(e, row, {1.0f, 0.5f}, {170.0f, 64.0f}, {-20.0f, 0.0f}, 28.0f);
  }

  fw::GameObject& settingsObject = e.CreateObject("SettingButtonController");
  auto& settings = settingsObject.AddComponent<DinoHome_SettingButtonController_Label>();
  settings.BG_sound = BuildHomeMusic(e);
  settings.toggle_BG = music;
  settings.toggle_SFX = sound;
  settings.click_sound = buttons.click_sound;
  parts.settings = &settings;

  const fw::Ref<DinoHome_SettingButtonController_Label> target(settings);
  music.AddListener([target](bool on) { target.Call(&DinoHome_SettingButtonController_Label::CheckBG_Toggle, on); });
  sound.AddListener([target](bool on) { target.Call(&DinoHome_SettingButtonController_Label::CheckSFX_Toggle, on); });

  // The channel's services in one row, below the switches; only the ones this channel shows take a place.
  using Kind = ButtonMgr::BTN;
  content::channel::ServiceRow(e, window, "Services", {Kind::YINSI, Kind::KEFU, Kind::MOREGAME, Kind::LANG, Kind::EXIT},
                               false, kServicesTop + extra, kServiceSize, kServiceStep);

  fw::Button& rate = kit::Keyed(kit::TextButton(e, window, "Rate_Button", {0.5f, 1.0f}, {230.0f, 80.0f},
                                                {-128.0f, -kBottomButtonsInset}, "button_orange", "", 28.0f),
                                "settings.rate");
  rate.AddMessageListener(settingsObject.ref(), "Rate_Button");
  fw::Button& more = kit::Keyed(kit::TextButton(e, window, "MoreGames_Button", {0.5f, 1.0f}, {230.0f, 80.0f},
                                                {128.0f, -kBottomButtonsInset}, "button_blue", "", 28.0f),
                                "settings.moreGames");
  more.AddMessageListener(settingsObject.ref(), "MoreGames_Button");

  buttons.mainMenu_Setting = panel;
  panel.SetActive(false);
  return parts;
}

} // namespace content::home
