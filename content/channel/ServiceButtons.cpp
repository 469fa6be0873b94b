/*
 * Builds the round service buttons, the age badge and the sound switch, and lays them out in a
 * centred row. ServiceRow first counts the places it needs, then calls MusicSwitch and
 * ServiceButton for each item; both kinds of item get their text from Caption. What a press does
 * is left to the ButtonMgr and MusicManager components attached here.
 */
#include "content/channel/ServiceButtons.h"

#include "channel/Constant.h"
#include "channel/MusicManager.h"
#include "content/ui/UiKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <algorithm>
#include <string>

namespace content::channel {

namespace {

using glm::vec2;
using glm::vec4;
namespace kit = content::ui;

struct Look {
  const char* icon;
  const char* caption; // its key in the language table
};

Look LookOf(ButtonMgr::BTN kind) {
  switch (kind) {
    case ButtonMgr::BTN::REWARD: return {"icon_video", "service.reward"};
    case ButtonMgr::BTN::MOREGAME: return {"icon_moregames", "service.moreGame"};
    case ButtonMgr::BTN::YINSI: return {"icon_privacy", "service.privacy"};
    case ButtonMgr::BTN::KEFU: return {"icon_service", "service.support"};
    case ButtonMgr::BTN::EXIT: return {"icon_exit", "service.exit"};
    case ButtonMgr::BTN::LANG: return {"icon_language", "service.language"};
    // Covers kinds without an icon of their own, such as AGE, which ServiceButton handles before
    // it asks for a look.
    default: return {"", ""};
  }
}

// The caption under a button: a dark plate, and over it the text, kept clear of the plate's ends.
void Caption(fw::Engine& e, fw::GameObject& over, float size, const std::string& key) {
  // For a size of 100 the plate is 115 by 36 and is moved down by 28. The text box is 10 narrower
  // than the plate; below a size of 60 the margin stays at 6.
  const vec2 plateSize{size * 1.15f, size * 0.36f};
  const vec2 offset{0.0f, size * 0.28f};
  fw::GameObject& plate = kit::Node(e, over, "CaptionPlate", {0.5f, 1.0f}, plateSize, offset);
  kit::Picture(plate, "panel_dark", vec4(1.0f, 1.0f, 1.0f, 0.85f)).raycastTarget = false;
  fw::GameObject& caption =
      kit::Node(e, over, "Caption", {0.5f, 1.0f}, plateSize - vec2(std::max(6.0f, size * 0.1f), 0.0f), offset);
  kit::Keyed(kit::Label(e, caption, "", size * 0.24f), key);
}

} // namespace

fw::GameObject& ServiceButton(fw::Engine& engine, fw::GameObject& parent, ButtonMgr::BTN kind, vec2 anchor, float size,
                              vec2 offset) {
  fw::Engine& e = engine;
  const std::string name = std::string("BTN_") + ButtonMgr::KindName(kind);
  fw::GameObject* object = nullptr;
  if (kind == ButtonMgr::BTN::AGE) {
    // A picture, not a button: the badge shows the rating and does nothing when pressed.
    object = &kit::Node(e, parent, name, anchor, {size, size * 1.2f}, offset);
    kit::Picture(*object, "My/Textrues/12").raycastTarget = false;
    Caption(e, *object, size, "service.age");
  } else {
    const Look look = LookOf(kind);
    fw::Button& button = kit::IconButton(e, parent, name, anchor, size, offset, look.icon);
    object = &button.gameObject();
    Caption(e, *object, size, look.caption);
    // Bound by object and method name, so the ButtonMgr can be attached afterwards; the string
    // must match the method's name.
    if (kind == ButtonMgr::BTN::REWARD) button.AddMessageListener(object->ref(), "clickReward");
    if (kind == ButtonMgr::BTN::LANG) button.AddMessageListener(object->ref(), "changeLang");
  }
  object->AddComponent<ButtonMgr>().name = kind;
  return *object;
}

fw::GameObject& MusicSwitch(fw::Engine& engine, fw::GameObject& parent, vec2 anchor, float size, vec2 offset,
                            fw::GameObject* managerHolder) {
  fw::Engine& e = engine;
  fw::GameObject& holder = kit::Node(e, parent, "MusicManager", anchor, vec2(size), offset);
  auto& manager = (managerHolder ? *managerHolder : holder).AddComponent<MusicManager>();
  // The listeners outlive this function, so they capture this Ref by value and not the local
  // reference.
  const fw::Ref<MusicManager> target(manager);
  fw::Button& on = kit::IconButton(e, holder, "music_on", {0.5f, 0.5f}, size, {0.0f, 0.0f}, "icon_sound_on");
  // Each face shows the present state and asks for the opposite one: pressing "on" passes 0,
  // pressing "off" passes 1.
  on.AddListener([target] { target.Call(&MusicManager::setMusic, 0); });
  fw::Button& off = kit::IconButton(e, holder, "music_off", {0.5f, 0.5f}, size, {0.0f, 0.0f}, "icon_sound_off");
  off.AddListener([target] { target.Call(&MusicManager::setMusic, 1); });
  // Both faces lie on the same spot, so only one may be active at a time; the manager gets both in
  // order to swap them.
  off.gameObject().SetActive(false);
  manager.music_on = on.gameObject();
  manager.music_off = off.gameObject();
  return holder;
}

fw::GameObject& ServiceRow(fw::Engine& engine, fw::GameObject& parent, const std::string& name,
                           const std::vector<ButtonMgr::BTN>& kinds, bool withMusicSwitch, float y, float size,
                           float step, fw::GameObject* musicManagerHolder) {
  fw::Engine& e = engine;
  const std::string channel = Constant::getChannel();
  const bool reward = Constant::getReward();
  // Only shown items count. The switch and two shown buttons with a step of 120 make a row 360
  // wide, with centres at -120, 0 and 120.
  int places = withMusicSwitch ? 1 : 0;
  for (ButtonMgr::BTN kind : kinds) places += ButtonMgr::IsShown(kind, channel, reward) ? 1 : 0;
  fw::GameObject& row = kit::Node(e, parent, name, {0.5f, 0.0f}, {step * places, size}, {0.0f, y});
  // Places from the left; a centred pivot sits at each place's middle.
  float x = -0.5f * step * (places - 1);
  if (withMusicSwitch) {
    // In a row of captioned buttons the switch says what it switches: every sound of the game.
    Caption(e, MusicSwitch(e, row, {0.5f, 0.5f}, size, {x, 0.0f}, musicManagerHolder), size, "service.allSound");
    x += step;
  }
  for (ButtonMgr::BTN kind : kinds) {
    // Must be the same test as in the count above, or the row would be off centre. A hidden button
    // is still built, at the middle, and does not advance x, so it leaves no gap.
    const bool shown = ButtonMgr::IsShown(kind, channel, reward);
    ServiceButton(e, row, kind, {0.5f, 0.5f}, size, {shown ? x : 0.0f, 0.0f});
    if (shown) x += step;
  }
  return row;
}

} // namespace content::channel
