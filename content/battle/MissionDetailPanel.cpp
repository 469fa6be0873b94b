/*
 * Builds the mission-detail panel: a dimmed backdrop, a window with one hidden page per boss, and
 * a button that closes it. The pages come from a single table, which BossDescriptions also hands
 * out to other code. BuildMissionDetailPanel makes them in a loop, then finds them again by name
 * to fill the controller's fields, so the names in the table and in those lookups have to agree.
 * The panel is returned hidden, and showing it is left to the controller.
 */
#include "content/battle/MissionDetailPanel.h"

#include "battle/opponents/DinoPlay_MissionDetailController.h"
#include "content/home/HomeSounds.h"
#include "content/ui/UiKit.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace content::battle {

namespace kit = content::ui;

namespace {

// The second column names the page's object and is what the lookups at the end of
// BuildMissionDetailPanel search for. Spelling counts: the first row's boss is
// "COMPSOGNATHUS_Boss", but its page is "ComsognathusDetail", without the P.
constexpr BossDescription kBosses[] = {
    {"COMPSOGNATHUS_Boss", "ComsognathusDetail", "boss.Comsognathus.title", "boss.Comsognathus.text"},
    {"DILOPHOSAURUS_Boss", "DilophosaurusDetail", "boss.Dilophosaurus.title", "boss.Dilophosaurus.text"},
    {"CARNOTAURUS_Boss", "CarnotaurusDetail", "boss.Carnotaurus.title", "boss.Carnotaurus.text"},
    {"DIMETRODON_Boss", "DimetrodonDetail", "boss.Dimetrodon.title", "boss.Dimetrodon.text"},
    {"ANKYLOSAURUS_Boss", "AnkylosaurusDetail", "boss.Ankylosaurus.title", "boss.Ankylosaurus.text"},
    {"STEGOSAURUS_Boss", "StegosaurusDetail", "boss.Stegosaurus.title", "boss.Stegosaurus.text"},
    {"TRICERATOPS_Boss", "TriceratopsDetail", "boss.Triceratops.title", "boss.Triceratops.text"},
    {"T-REX_Boss", "TrexDetail", "boss.Trex.title", "boss.Trex.text"},
    {"SPINOSAURUS_Boss", "SpinosaurusDetail", "boss.Spinosaurus.title", "boss.Spinosaurus.text"},
};

} // namespace

// `count` is written unconditionally and must not be null. The table is static, so the pointer
// stays valid and the caller has nothing to free.
const BossDescription* BossDescriptions(int* count) {
  *count = static_cast<int>(sizeof(kBosses) / sizeof(kBosses[0]));
  return kBosses;
}

DinoPlay_MissionDetailController& BuildMissionDetailPanel(fw::Engine& e) {
  fw::GameObject& canvas = kit::Canvas(e, "MissionDetailCanvas", 40);
  // The controller sits on the canvas and not on the panel, because the panel is hidden at the end
  // while the canvas stays active.
  DinoPlay_MissionDetailController& controller = canvas.AddComponent<DinoPlay_MissionDetailController>();

  fw::GameObject& panel = kit::Fill(e, canvas, "MissionDetail");
  kit::Picture(panel, "", glm::vec4(0.0f, 0.0f, 0.0f, 0.55f)); // the backdrop catches presses behind it
  fw::GameObject& window = kit::Node(e, panel, "Window", {0.5f, 0.5f}, {760.0f, 430.0f});
  kit::Picture(window, "panel");
  fw::GameObject& header = kit::Node(e, window, "Header", {0.5f, 0.0f}, {440.0f, 74.0f}, {0.0f, 6.0f});
  kit::Picture(header, "panel_header");
  kit::Keyed(kit::Label(e, kit::Fill(e, header, "Text", 8.0f), "", 30.0f), "battle.detail.title");

  int count = 0;
  const BossDescription* bosses = BossDescriptions(&count);
  for (int i = 0; i < count; ++i) {
    fw::GameObject& detail = kit::Fill(e, window, bosses[i].panel, 40.0f);
    fw::GameObject& title = kit::Node(e, detail, "Title", {0.5f, 0.18f}, {640.0f, 48.0f});
    kit::Keyed(kit::Label(e, title, "", 30.0f, kit::kInk, fw::TextAnchor::MiddleCenter, false), bosses[i].title);
    fw::GameObject& body = kit::Node(e, detail, "Description", {0.5f, 0.52f}, {640.0f, 150.0f});
    fw::Text& text = kit::Label(e, body, "", 23.0f, kit::kInk, fw::TextAnchor::MiddleCenter, false);
    text.wrap = true;
    kit::Keyed(text, bosses[i].text);
    // The pages all fill the same window, so they would lie on top of each other if they did not
    // start hidden.
    detail.SetActive(false);
  }

  // The button is a child of the panel and not of the window, so it serves whichever page is
  // shown. Centred 150 below the middle, it spans 110 to 190, inside the window's lower edge at
  // 215.
  fw::Button& close = kit::Keyed(kit::TextButton(e, panel, "CloseButton", {0.5f, 0.5f}, {240.0f, 80.0f},
                                                 {0.0f, 150.0f}, "button_orange", "", 30.0f),
                                 "battle.detail.go");
  // The message goes to the canvas because the controller is there.
  close.AddMessageListener(canvas, "CloseButton");

  controller.MissionDetail = panel;
  // A boss added to the table gets its page from the loop, but it also needs a controller field
  // and a line here.
  controller.ComsognathusDetail = window.Find("ComsognathusDetail");
  controller.AnkylosaurusDetail = window.Find("AnkylosaurusDetail");
  controller.CarnotaurusDetail = window.Find("CarnotaurusDetail");
  controller.DilophosaurusDetail = window.Find("DilophosaurusDetail");
  controller.DimetrodonDetail = window.Find("DimetrodonDetail");
  controller.SpinosaurusDetail = window.Find("SpinosaurusDetail");
  controller.StegosaurusDetail = window.Find("StegosaurusDetail");
  controller.TrexDetail = window.Find("TrexDetail");
  controller.TriceratopsDetail = window.Find("TriceratopsDetail");
  controller.close_sound = home::HomeSounds::Of(e).Clip("close");
  panel.SetActive(false);
  return controller;
}

} // namespace content::battle
