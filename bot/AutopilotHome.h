// What the autopilot does on the Home screen, decided from what the screen offers (the paths of the active,
// interactable buttons, in tree order) and the numbers it shows (gold, levels, upgrade costs).
//
// The way through the screen, one press at a time:
//   1. a panel in the way is closed: the mini shop, the free-item offer, the shop, the settings;
//   2. while an upgrade is affordable, the upgrade panel is opened and the ability rows pressed, cheapest
//      first (ties: Attack, HP, Energy), the same test as the upgrade badge: gold at least the cost, and the
//      ability below its maximum and below the player's level; then the panel is closed;
//   3. the mission list is reached (MainMenu_Mission, then SelectThisCharacter once the camera arrived) and
//      the chosen mission's select button pressed.
// The level bought by a rewarded video is left alone: the autopilot plays for gold only.
//
// Choosing the mission: the highest open one, unless the player is too weak for it: then the mission before
// it is replayed to farm, and the plan says up to which level. An ordinary mission's opponents are never
// weaker than its lowest level, so the player first gets within missionLevelMargin of it; a boss-only duel
// (no enemies to learn from) waits until the player is within duelLevelMargin of the boss, and after a lost
// duel until the player has gained levelsAfterLostDuel more.
#pragma once

#include <map>
#include <string>
#include <vector>

struct AutopilotAbility {
  std::string name; // "HP", "Attack", "Energy"
  int level = 1;
  int maxLevel = 100;
  double costUpgrade = 0.0;
};

struct AutopilotHomeFacts {
  double gold = 0.0;
  int playerLevel = 1;
  std::vector<AutopilotAbility> abilities; // in the order that breaks ties
  bool upgrading = true; // false: go straight on to the missions (an upgrade press was refused this visit)
  int mission = 0;       // the mission to start; 0 or not open: the highest open one
};

struct AutopilotMissionPlan {
  int mission = 0;        // 0: no mission open
  int farmUntilLevel = 0; // > 0: a replay to farm; leave once the player reaches this level
};

struct AutopilotHomeDef {
  int duelLevelMargin = 2;  // a duel waits until the player is at most this many levels below its boss
  int missionLevelMargin = 1; // a mission waits until the player is at most this many below its weakest opponents
  int levelsAfterLostDuel = 2; // after a lost duel, farm this many levels before trying again
};

class AutopilotHome {
public:
  // The facts from the game-wide records (the abilities in tie order Attack, HP, Energy).
  static AutopilotHomeFacts ReadFacts();
  // The ability to upgrade next, or empty.
  static std::string NextUpgrade(const AutopilotHomeFacts& facts);
  // The missions whose select buttons are offered, ascending.
  static std::vector<int> OpenMissions(const std::vector<std::string>& buttons);
  // `levelAtLostDuel`: mission number -> the player's level when its duel was last lost.
  static AutopilotMissionPlan ChooseMission(const std::vector<int>& open, int playerLevel,
                                            const std::map<int, int>& levelAtLostDuel,
                                            const AutopilotHomeDef& def = {});
  // The full path of the button to press next, or empty (wait: the camera is gliding, a fade runs).
  static std::string NextPress(const std::vector<std::string>& buttons, const AutopilotHomeFacts& facts);
  // A panel that blocks the game is shown: the full path of its close button, or empty. Shared with the
  // battle (mission detail, rate prompt).
  static std::string CloseBlockingPanel(const std::vector<std::string>& buttons);
};
