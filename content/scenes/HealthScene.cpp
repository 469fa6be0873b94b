/*
 * Builds the start-up notice screen in one pass: a canvas with title art, an age badge, the notice
 * panel and a progress bar, then the component that leads on to the next scene. The name of that
 * scene lives in one string, which the setter writes and the builder reads, so it has to be set
 * before the scene is built. The panel and the bar's parts come first because the components that
 * drive them are given references to them.
 */
#include "content/scenes/HealthScene.h"

#include "channel/ButtonMgr.h"
#include "channel/Health.h"
#include "content/channel/LoadingBar.h"
#include "content/channel/ServiceButtons.h"
#include "content/sprites/GameSprites.h"
#include "content/ui/UiKit.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace content {

namespace {

using glm::vec2;
using glm::vec4;
namespace kit = content::ui;

constexpr vec4 kJungleTop{0.10f, 0.26f, 0.15f, 1.0f};
constexpr vec4 kJungleGlow{1.0f, 0.86f, 0.45f, 0.22f};

// The healthy-play advice that a notice screen carries with the rights notice: two lines, by their keys.
constexpr const char* kAdvice[] = {"health.advice1", "health.advice2"};

// The string is a function-local static, constructed on the first call, so the setter works even
// from another file's static initialisation. Both public functions go through this one reference.
std::string& NextScene() {
  static std::string scene = "Fenwold_Home";
  return scene;
}

} // namespace

void SetNoticeNextScene(const std::string& scene) { NextScene() = scene; }
const std::string& NoticeNextScene() { return NextScene(); }

void BuildHealthScene(fw::Engine& engine) {
  fw::Engine& e = engine;
  RegisterGameSprites();
  fw::GameObject& canvas = kit::Canvas(e, "HealthCanvas");
  kit::Picture(canvas, "", kJungleTop);

  // The title art: the emblem in a warm glow, the name under it.
  fw::GameObject& glow = kit::Node(e, canvas, "Glow", {0.5f, 0.0f}, {560.0f, 560.0f}, {0.0f, -70.0f});
  kit::Picture(glow, "soft_dot", kJungleGlow).raycastTarget = false;
  fw::GameObject& emblem = kit::Node(e, canvas, "Emblem", {0.5f, 0.0f}, {220.0f, 220.0f}, {0.0f, 70.0f});
  kit::Picture(emblem, "title_emblem").raycastTarget = false;
  // The title's 290 is the emblem's offset 70 plus its height 220, so resizing the emblem means
  // moving the title too.
  fw::GameObject& title = kit::Node(e, canvas, "Title", {0.5f, 0.0f}, {900.0f, 110.0f}, {0.0f, 290.0f});
  fw::Text& name = kit::Label(e, title, "FENWOLD", 92.0f, kit::kGold);
  name.effectSize = 4.0f;
  fw::GameObject& subtitle = kit::Node(e, canvas, "Subtitle", {0.5f, 0.0f}, {900.0f, 50.0f}, {0.0f, 396.0f});
  kit::Keyed(kit::Label(e, subtitle, "", 34.0f, kit::kCream), "health.subtitle");

  // The age rating in the top-left corner, where players look for it.
  channel::ServiceButton(e, canvas, ButtonMgr::BTN::AGE, {0.0f, 0.0f}, 92.0f, {28.0f, 24.0f});

  // The notice panel: the advice and the rights notice ("Agency").
  fw::GameObject& panel = kit::Node(e, canvas, "health", {0.5f, 1.0f}, {1040.0f, 150.0f}, {0.0f, -104.0f});
  kit::Picture(panel, "panel_dark", vec4(1.0f, 1.0f, 1.0f, 0.9f)).raycastTarget = false;
  fw::GameObject& advice = kit::Node(e, panel, "Advice", {0.5f, 0.0f}, {980.0f, 80.0f}, {0.0f, 14.0f});
  for (int line = 0; line < 2; ++line)
    kit::Keyed(kit::Label(e, kit::Node(e, advice, std::to_string(line + 1), {0.5f, 0.0f}, {980.0f, 40.0f},
                                      {0.0f, 40.0f * static_cast<float>(line)}),
                          "", 24.0f, kit::kCream),
               kAdvice[line]);
  fw::GameObject& agency = kit::Node(e, panel, "Agency", {0.5f, 1.0f}, {980.0f, 44.0f}, {0.0f, -12.0f});
  kit::Label(e, agency, "", 24.0f, kit::kGold);

  // The progress bar under it.
  fw::GameObject& barRow = kit::Node(e, canvas, "LoadingBar", {0.5f, 1.0f}, {720.0f, 70.0f}, {0.0f, -22.0f});
  fw::Image& fill = kit::Bar(e, barRow, "Bar", {0.5f, 1.0f}, {720.0f, 30.0f}, {0.0f, 0.0f}, "bar_fill_yellow");
  fill.fillAmount = 0.0f;
  fw::GameObject& percent = kit::Node(e, barRow, "Percent", {0.5f, 0.0f}, {720.0f, 34.0f}, {0.0f, 0.0f});
  kit::Label(e, percent, "", 22.0f, kit::kCream);
  auto& loading = barRow.AddComponent<channel::LoadingBar>();
  loading.fill = fill.gameObject();
  loading.percent = percent;
  // The duration comes from Health, so the notice's length is not written a second time here.
  loading.seconds = Health::kNoticeSeconds;

  Health& health = e.CreateObject("Health").AddComponent<Health>();
  health.health = panel;
  health.NextScene = NoticeNextScene();
}

} // namespace content
