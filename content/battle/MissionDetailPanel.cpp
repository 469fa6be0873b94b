/*
 * Builds the mission window from a table of boss descriptions, one hidden sub-panel per row, and
 * connects it to the controller. The table's panel names become object names, and the controller's
 * fields are then filled by looking those names up, so the loop has to run before the lookups. The
 * canvas with the controller stays active while the panel below it is hidden.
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

// The second column must match the names in the window.Find calls below letter for letter,
// "ComsognathusDetail" included; a spelling changed on one side only would leave that field
// without its sub-panel. Row order does not affect the wiring, as the lookup goes by name. In the
// texts, \n parts the Chinese line from the English one.
constexpr BossDescription kBosses[] = {
    {"COMPSOGNATHUS_Boss", "ComsognathusDetail", "首领：美颌龙王  COMPSOGNATHUS",
     "小个子的头领，动作极快，撕咬连连。\nSmall but lightning fast: it darts in and bites again and again."},
    {"DILOPHOSAURUS_Boss", "DilophosaurusDetail", "首领：双冠龙王  DILOPHOSAURUS",
     "双冠猎手，善于伏击，咬合凶狠。\nA crested ambusher with a vicious bite. Keep moving."},
    {"CARNOTAURUS_Boss", "CarnotaurusDetail", "首领：食肉牛龙  CARNOTAURUS",
     "独自狩猎的角魔，一开场就全速冲来。\nThe horned duellist hunts alone and charges at full speed from the start."},
    {"DIMETRODON_Boss", "DimetrodonDetail", "首领：异齿龙王  DIMETRODON",
     "背帆巨兽，皮糙肉厚，耐心周旋。\nA sail-backed brute with a thick hide. Wear it down patiently."},
    {"ANKYLOSAURUS_Boss", "AnkylosaurusDetail", "首领：甲龙王  ANKYLOSAURUS",
     "全身披甲，尾锤一击沉重无比。\nArmoured from head to tail; its club strikes slow but hard."},
    {"STEGOSAURUS_Boss", "StegosaurusDetail", "首领：剑龙王  STEGOSAURUS",
     "背板高耸，尾刺横扫，别站在它身后。\nTall plates and a spiked tail that sweeps wide: never stand behind it."},
    {"TRICERATOPS_Boss", "TriceratopsDetail", "首领：三角龙王  TRICERATOPS",
     "三只巨角，正面冲撞威力惊人。\nThree great horns and a crushing charge. Strike from the side."},
    {"T-REX_Boss", "TrexDetail", "首领：霸王龙  T-REX",
     "岛屿之王，一口足以致命。血量低时去泉水恢复。\nKing of the island: one bite can be deadly. Heal at a fountain when low."},
    {"SPINOSAURUS_Boss", "SpinosaurusDetail", "首领：棘龙王  SPINOSAURUS",
     "最强的掠食者，速度与力量兼备。\nThe greatest hunter of all, as fast as it is strong."},
};

} // namespace

// `count` is written unconditionally and must not be null. The size is taken from the array
// itself, so a new row is counted without further change, though it still needs a controller field
// and a lookup to be wired.
const BossDescription* BossDescriptions(int* count) {
  *count = static_cast<int>(sizeof(kBosses) / sizeof(kBosses[0]));
  // Points at a static table: it stays valid for the whole run and the caller must not free it.
  return kBosses;
}

DinoPlay_MissionDetailController& BuildMissionDetailPanel(fw::Engine& e) {
  fw::GameObject& canvas = kit::Canvas(e, "MissionDetailCanvas", 40);
  DinoPlay_MissionDetailController& controller = canvas.AddComponent<DinoPlay_MissionDetailController>();

  fw::GameObject& panel = kit::Fill(e, canvas, "MissionDetail");
  kit::Picture(panel, "", glm::vec4(0.0f, 0.0f, 0.0f, 0.55f)); // the backdrop catches presses behind it
  fw::GameObject& window = kit::Node(e, panel, "Window", {0.5f, 0.5f}, {760.0f, 430.0f});
  kit::Picture(window, "panel");
  fw::GameObject& header = kit::Node(e, window, "Header", {0.5f, 0.0f}, {440.0f, 74.0f}, {0.0f, 6.0f});
  kit::Picture(header, "panel_header");
  kit::Label(e, kit::Fill(e, header, "Text", 8.0f), "任务详情  MISSION", 30.0f);

  int count = 0;
  const BossDescription* bosses = BossDescriptions(&count);
  for (int i = 0; i < count; ++i) {
    // The sub-panels fill the same area of the window, inset by 40, and would cover one another if
    // several were active. Row 7, for example, makes "TrexDetail".
    fw::GameObject& detail = kit::Fill(e, window, bosses[i].panel, 40.0f);
    fw::GameObject& title = kit::Node(e, detail, "Title", {0.5f, 0.18f}, {640.0f, 48.0f});
    kit::Label(e, title, bosses[i].title, 30.0f, kit::kInk, fw::TextAnchor::MiddleCenter, false);
    fw::GameObject& body = kit::Node(e, detail, "Description", {0.5f, 0.52f}, {640.0f, 150.0f});
    fw::Text& text = kit::Label(e, body, bosses[i].text, 23.0f, kit::kInk, fw::TextAnchor::MiddleCenter, false);
    text.wrap = true;
    detail.SetActive(false);
  }

  // The button hangs on the panel yet looks part of the window. Its centre is 150 below the middle
  // and it is 80 high, so it covers 110 to 190, short of the window's lower edge at 215.
  fw::Button& close = kit::TextButton(e, panel, "CloseButton", {0.5f, 0.5f}, {240.0f, 80.0f}, {0.0f, 150.0f},
                                      "button_orange", "出发  GO", 30.0f);
  // The message goes to the canvas because the controller sits there, not on the panel. It is
  // matched by text, so the compiler will not notice a renamed handler.
  close.AddMessageListener(canvas, "CloseButton");

  controller.MissionDetail = panel;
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
  // Hidden only after the wiring; the sub-panels are inactive in their own right, so showing the
  // panel alone shows no description.
  panel.SetActive(false);
  return controller;
}

} // namespace content::battle
