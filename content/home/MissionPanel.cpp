/*
 * Builds the mission list as a hidden overlay: a full-canvas backdrop, a panel with a title
 * ribbon, and a grid with one tile for each mission number up to kMissionCount. Each tile carries
 * a DinoHome_SelectMission_Label that receives the number and handles to the tile's cleared,
 * locked and play parts; the builder makes those parts side by side and does not choose between
 * them. Presses travel by operation name to the object of the DinoHome_MissionController, which
 * also receives the finished list as selectMission.
 */
#include "content/home/MissionPanel.h"

#include "behaviours/TextWink.h"
#include "content/ui/UiKit.h"
#include "home/DinoHome_MissionController.h"
#include "home/DinoHome_SelectMission_Label.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/StaticStatus_Mission.h"

#include <string>

namespace content::home {

namespace {

using glm::vec2;
using glm::vec4;

constexpr int kColumns = 4;
constexpr vec2 kTileSize{250.0f, 170.0f};
constexpr vec2 kTileGap{16.0f, 14.0f};

// Equal lowest and highest levels mark a boss fight: 5 and 5 give "BOSS  Lv 5", while 3 and 5 give
// "Lv 3 - 5".
std::string LevelText(const StaticStatus_Mission::MissionRecord& m) {
  if (m.minLevelEnemy == m.maxLevelEnemy) return "BOSS  Lv " + std::to_string(m.maxLevelEnemy);
  return "Lv " + std::to_string(m.minLevelEnemy) + " - " + std::to_string(m.maxLevelEnemy);
}

// `n` counts from 1 and fills the grid row by row. For n = 6 the column is 5 % 4 = 1 and the row 5
// / 4 = 1, so the tile lies at (266, 184) from the grid's top left corner.
void Entry(fw::Engine& e, fw::GameObject& grid, DinoHome_MissionController& buttons, int n) {
  const int column = (n - 1) % kColumns;
  const int row = (n - 1) / kColumns;
  const vec2 offset{column * (kTileSize.x + kTileGap.x), row * (kTileSize.y + kTileGap.y)};
  fw::GameObject& tile = ui::Node(e, grid, "Mission_" + std::to_string(n), vec2(0.0f), kTileSize, offset);
  ui::Picture(tile, "tile");
  DinoHome_SelectMission_Label& label = tile.AddComponent<DinoHome_SelectMission_Label>();
  label.thisMission = n;

  const StaticStatus_Mission::MissionRecord* mission = StaticStatus_Mission::FindMission(n);
  fw::GameObject& icon = ui::Node(e, tile, "icon_pic", vec2(0.0f, 0.0f), vec2(64.0f), vec2(16.0f, 16.0f));
  label.icon_pic = ui::Picture(icon, "icon_mission");
  ui::Keyed(ui::Label(e, ui::Node(e, tile, "Title", vec2(0.0f, 0.0f), vec2(150.0f, 36.0f), vec2(92.0f, 14.0f)), "",
                      28.0f, ui::kCream, fw::TextAnchor::MiddleLeft),
            "mission." + std::to_string(n));
  // A number without a mission record still gets a full tile, just without the level line.
  if (mission)
    ui::Label(e, ui::Node(e, tile, "Level", vec2(0.0f, 0.0f), vec2(150.0f, 26.0f), vec2(92.0f, 50.0f)),
              LevelText(*mission), 19.0f, ui::kGold, fw::TextAnchor::MiddleLeft);

  fw::GameObject& clear = ui::Node(e, tile, "clear_text", vec2(1.0f, 0.0f), vec2(96.0f, 30.0f), vec2(-12.0f, 88.0f));
  ui::Picture(clear, "badge", vec4(0.45f, 0.85f, 0.40f, 1.0f)).raycastTarget = false;
  ui::Keyed(ui::Label(e, ui::Fill(e, clear, "Text"), "", 20.0f, ui::kCream), "home.mission.cleared");
  label.clear_text = clear;

  // Shares the strip at y = 88 with clear_text: this one spans x = 18 to 178, the badge 142 to
  // 238. They overlap, so only one of them should be showing at a time.
  fw::GameObject& lock = ui::Node(e, tile, "lock_text", vec2(0.0f, 0.0f), vec2(160.0f, 30.0f), vec2(18.0f, 88.0f));
  ui::Keyed(ui::Label(e, ui::Fill(e, lock, "Text"), "", 18.0f, vec4(0.85f, 0.82f, 0.78f, 1.0f),
                      fw::TextAnchor::MiddleLeft),
            "home.mission.locked");
  label.lock_text = lock;

  fw::Button& play = ui::Keyed(ui::TextButton(e, tile, "select_button", vec2(0.5f, 1.0f), vec2(170.0f, 46.0f),
                                              vec2(0.0f, -12.0f), "button_green", "", 24.0f),
                               "home.mission.play");
  // The tile's number travels with the message, so one operation serves the whole grid. The name
  // is plain text: renaming the operation means changing it here too.
  play.AddMessageListener(buttons.gameObject().ref(), "SelectThisMission", static_cast<double>(n));
  label.select_button = play.gameObject();
  if (fw::GameObject* caption = play.gameObject().Find("Text")) caption->AddComponent<TextWink>().speed = 0.02f;

  // A locked entry still answers a press (it blocks the tile) but starts nothing.
  fw::Button& locked = ui::IconButton(e, tile, "lock_button", vec2(1.0f, 1.0f), 50.0f, vec2(-12.0f, -10.0f),
                                      "icon_lock", "button_grey");
  label.lock_button = locked.gameObject();
}

} // namespace

fw::GameObject& BuildMissionPanel(fw::Engine& e, fw::GameObject& canvas, DinoHome_MissionController& buttons) {
  fw::GameObject& list = ui::Fill(e, canvas, "SelectMission");
  // The dim backdrop catches presses, so the selection view behind cannot be used while the list is up.
  ui::Picture(list, "", vec4(0.0f, 0.0f, 0.0f, 0.55f));

  // Four columns make 4 * 250 + 3 * 16 = 1048 across, three rows 3 * 170 + 2 * 14 = 538 down. The
  // row count is fixed here, while the loop below follows kMissionCount: a thirteenth tile would
  // start at y = 552, under the grid, so change the two together.
  const vec2 gridSize{kColumns * kTileSize.x + (kColumns - 1) * kTileGap.x, 3 * kTileSize.y + 2 * kTileGap.y};
  fw::GameObject& panel =
      ui::Node(e, list, "Panel", vec2(0.5f, 0.5f), gridSize + vec2(60.0f, 120.0f), vec2(0.0f, 10.0f));
  ui::Picture(panel, "panel_dark");
  fw::GameObject& header = ui::Node(e, panel, "Header", vec2(0.5f, 0.0f), vec2(480.0f, 76.0f), vec2(0.0f, -30.0f));
  ui::Picture(header, "panel_header");
  // One line, as on the other panels' ribbons: a second line would sit on the ribbon's lower edge.
  ui::Keyed(ui::Label(e, ui::Node(e, header, "Title", vec2(0.5f, 0.5f), vec2(460.0f, 48.0f), vec2(0.0f, -4.0f)), "",
                      32.0f),
            "home.mission.title");

  fw::Button& close = ui::IconButton(e, panel, "CloseMission", vec2(1.0f, 0.0f), 72.0f, vec2(-16.0f, 16.0f),
                                     "icon_close", "button_red");
  close.AddMessageListener(buttons.gameObject().ref(), "CloseMission");

  fw::GameObject& grid = ui::Node(e, panel, "Grid", vec2(0.5f, 1.0f), gridSize, vec2(0.0f, -24.0f));
  for (int n = 1; n <= StaticStatus_Mission::kMissionCount; ++n) Entry(e, grid, buttons, n);

  list.SetActive(false);
  buttons.selectMission = list;
  return list;
}

} // namespace content::home
