#include "content/battle/BattleSettingsPanel.h"

#include "battle/player/DinoPlay_BackgroundMusic.h"
#include "battle/player/DinoPlay_ButtonController.h"
#include "battle/player/DinoPlay_SettingButtonController_Label.h"
#include "channel/Fading.h"
#include "content/home/HomeSounds.h"
#include "content/ui/UiKit.h"
#include "platform/ui/AnimatedText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"

namespace content::battle {

namespace {

using glm::vec2;
namespace kit = content::ui;

constexpr vec2 kPanelSize{540.0f, 430.0f};
constexpr float kRowWidth = kPanelSize.x - 60.0f;
constexpr float kMusicVolume = 0.5f; // under the bites and growls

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

// A balance: the currency's icon and its animated amount label.
fw::Text& Balance(fw::Engine& e, fw::GameObject& row, const std::string& name, float x, const std::string& icon) {
  fw::GameObject& iconNode = kit::Node(e, row, name + "_icon", {0.0f, 0.5f}, vec2(54.0f), {x, 0.0f});
  kit::Picture(iconNode, icon).raycastTarget = false;
  fw::GameObject& textNode = kit::Node(e, row, name, {0.0f, 0.5f}, {150.0f, 54.0f}, {x + 62.0f, 0.0f});
  auto& text = textNode.AddComponent<fw::AnimatedText>();
  text.fontSize = 32.0f;
  text.color = kit::kGold;
  text.alignment = fw::TextAnchor::MiddleLeft;
  text.effect = fw::TextEffect::Outline;
  text.effectColor = kit::kOutline;
  return text;
}

// One switch row: icon, caption, and the toggle at the right end.
fw::Toggle& SwitchRow(fw::Engine& e, fw::GameObject& panel, const std::string& rowName, float y,
                      const std::string& caption, const std::string& toggleName, const std::string& onIcon,
                      const std::string& offIcon) {
  fw::GameObject& row = kit::Node(e, panel, rowName, {0.5f, 0.0f}, {kRowWidth, 80.0f}, {0.0f, y});
  kit::Picture(row, "tile").raycastTarget = false;
  fw::GameObject& iconNode = kit::Node(e, row, "Icon", {0.0f, 0.5f}, vec2(58.0f), {20.0f, 0.0f});
  kit::Picture(iconNode, onIcon).raycastTarget = false;
  fw::GameObject& text = kit::Node(e, row, "Caption", {0.0f, 0.5f}, {240.0f, 56.0f}, {96.0f, 0.0f});
  kit::Label(e, text, caption, 28.0f, kit::kInk, fw::TextAnchor::MiddleLeft, false);
  return kit::IconToggle(e, row, toggleName, {1.0f, 0.5f}, 68.0f, {-16.0f, 0.0f}, onIcon, offIcon);
}

} // namespace

DinoPlay_BackgroundMusic& BuildBattleMusic(fw::Engine& engine) {
  for (fw::GameObject* o : engine.SceneObjects())
    if (auto* music = o->GetComponent<DinoPlay_BackgroundMusic>()) return *music;
  auto& music = engine.CreateObject("BattleMusic").AddComponent<DinoPlay_BackgroundMusic>();
  music.clip = home::HomeSounds::Of(engine).Clip("music-battle");
  music.volume = kMusicVolume;
  return music;
}

BattleSettingsPanelParts BuildBattleSettingsPanel(fw::Engine& engine, fw::GameObject& menuWindowParent) {
  fw::Engine& e = engine;
  BattleSettingsPanelParts parts;
  fw::GameObject* window = FindMenuWindow(e, menuWindowParent);
  fw::GameObject& host = window ? *window : menuWindowParent;

  fw::GameObject& panel = kit::Node(e, host, "Setting", {0.5f, 0.5f}, kPanelSize);
  kit::Picture(panel, "panel");
  parts.panel = &panel;
  fw::GameObject& header = kit::Node(e, panel, "Header", {0.5f, 0.0f}, {340.0f, 84.0f}, {0.0f, -36.0f});
  kit::Picture(header, "panel_header").raycastTarget = false;
  kit::Label(e, kit::Fill(e, header, "Title", 8.0f), "设置  SETTINGS", 30.0f);

  fw::GameObject& balance = kit::Node(e, panel, "Balance", {0.5f, 0.0f}, {kRowWidth, 70.0f}, {0.0f, 64.0f});
  fw::Text& gold = Balance(e, balance, "showGold_text", 40.0f, "icon_gold");
  fw::Text& gem = Balance(e, balance, "showGem_text", 270.0f, "icon_gem");

  fw::Toggle& music = SwitchRow(e, panel, "Music", 144.0f, "音乐  Music", "toggle_BG", "icon_music", "icon_music_off");
  fw::Toggle& sound =
      SwitchRow(e, panel, "Sound", 234.0f, "音效  Sound", "toggle_SFX", "icon_sound_on", "icon_sound_off");
  parts.toggle_BG = &music;
  parts.toggle_SFX = &sound;

  auto& settings = menuWindowParent.AddComponent<DinoPlay_SettingButtonController_Label>();
  parts.settings = &settings;
  parts.music = &BuildBattleMusic(e);
  settings.BG_sound = *parts.music;
  settings.toggle_BG = music;
  settings.toggle_SFX = sound;
  settings.showGold_text = gold;
  settings.showGem_text = gem;
  settings.fading = Fading::Ensure(e);
  DinoPlay_ButtonController* buttons = e.FindObjectOfType<DinoPlay_ButtonController>();
  settings.click_sound = buttons && buttons->click_sound ? buttons->click_sound : home::HomeSounds::Of(e).Clip("click");
  settings.close_sound = buttons && buttons->close_sound ? buttons->close_sound : home::HomeSounds::Of(e).Clip("close");

  const fw::Ref<DinoPlay_SettingButtonController_Label> target(settings);
  music.AddListener([target](bool on) { target.Call(&DinoPlay_SettingButtonController_Label::CheckBG_Toggle, on); });
  sound.AddListener([target](bool on) { target.Call(&DinoPlay_SettingButtonController_Label::CheckSFX_Toggle, on); });

  const float buttonY = -30.0f;
  kit::TextButton(e, panel, "Home_Button", {0.5f, 1.0f}, {156.0f, 76.0f}, {-170.0f, buttonY}, "button_green",
                  "主页  Home", 24.0f)
      .AddMessageListener(menuWindowParent.ref(), "Home_Button");
  kit::TextButton(e, panel, "Rate_Button", {0.5f, 1.0f}, {156.0f, 76.0f}, {0.0f, buttonY}, "button_orange",
                  "评价  Rate", 24.0f)
      .AddMessageListener(menuWindowParent.ref(), "Rate_Button");
  kit::TextButton(e, panel, "MoreGames_Button", {0.5f, 1.0f}, {156.0f, 76.0f}, {170.0f, buttonY}, "button_blue",
                  "更多游戏", 24.0f)
      .AddMessageListener(menuWindowParent.ref(), "MoreGames_Button");
  return parts;
}

} // namespace content::battle
