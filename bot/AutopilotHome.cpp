/*
 * Decides the autopilot's next move on the Home screen from button paths and a snapshot of the
 * player's numbers. NextPress combines panel closing, upgrades and mission selection into one path
 * per call and keeps no state, so progress shows only in the next list of buttons. ChooseMission
 * stands apart from that chain: its result reaches NextPress only when the caller puts it into
 * facts.mission.
 */
#include "bot/AutopilotHome.h"

#include "bot/AutopilotPath.h"
#include "state/StaticStatus_Game.h"
#include "state/StaticStatus_Mission.h"
#include "state/StaticStatus_Player.h"

#include <algorithm>

namespace {

// The first match in list order wins, and an empty `under` drops the second test. The pointer
// refers into `buttons`, so it is valid only while that vector is unchanged.
const std::string* FindButton(const std::vector<std::string>& buttons, std::string_view tail,
                              std::string_view under = {}) {
  for (const std::string& b : buttons)
    if (AutopilotPath::EndsWith(b, tail) && (under.empty() || AutopilotPath::HasName(b, under))) return &b;
  return nullptr;
}

bool AnyUnder(const std::vector<std::string>& buttons, std::string_view name) {
  return std::any_of(buttons.begin(), buttons.end(),
                     [&](const std::string& b) { return AutopilotPath::HasName(b, name); });
}

// A mission without a record does not count as a duel.
bool IsDuel(int mission) {
  const StaticStatus_Mission::MissionRecord* m = StaticStatus_Mission::FindMission(mission);
  return m && m->maxEnemyNumber == 0;
}

} // namespace

AutopilotHomeFacts AutopilotHome::ReadFacts() {
  AutopilotHomeFacts f;
  f.gold = StaticStatus_Game::nowGold;
  f.playerLevel = StaticStatus_Player::NowPlayer.nowLevel;
  auto add = [&](const char* name, const StaticStatus_Player::AbilityRecord& a) {
    f.abilities.push_back({name, a.level, a.maxLevel, a.costUpgrade});
  };
  // Attack first: the bite decides how fast a battle goes; HP next; energy (run, skill) last.
  add("Attack", StaticStatus_Player::Ability_Attack);
  add("HP", StaticStatus_Player::Ability_HP);
  add("Energy", StaticStatus_Player::Ability_Energy);
  return f;
}

std::string AutopilotHome::NextUpgrade(const AutopilotHomeFacts& facts) {
  const AutopilotAbility* best = nullptr;
  for (const AutopilotAbility& a : facts.abilities) {
    // Equality with the player's level already blocks: at player level 5 an ability at 5 waits,
    // while one at 4 costing 100 qualifies from 100 gold.
    if (a.level >= a.maxLevel || a.level >= facts.playerLevel || facts.gold < a.costUpgrade) continue;
    // The strict comparison keeps the earlier ability when costs are equal, which is what makes
    // the list order the tie-break.
    if (!best || a.costUpgrade < best->costUpgrade) best = &a;
  }
  return best ? best->name : std::string();
}

std::vector<int> AutopilotHome::OpenMissions(const std::vector<std::string>& buttons) {
  std::vector<int> open;
  for (const std::string& b : buttons)
    if (const int n = AutopilotPath::MissionNumber(b); n > 0) open.push_back(n);
  // Sorting comes first because std::unique removes only neighbouring duplicates; ChooseMission
  // and NextPress also rely on the order when they take back() as the highest.
  std::sort(open.begin(), open.end());
  open.erase(std::unique(open.begin(), open.end()), open.end());
  return open;
}

AutopilotMissionPlan AutopilotHome::ChooseMission(const std::vector<int>& open, int playerLevel,
                                                  const std::map<int, int>& levelAtLostDuel,
                                                  const AutopilotHomeDef& def) {
  AutopilotMissionPlan plan;
  if (open.empty()) return plan;
  const int highest = open.back();
  plan.mission = highest;
  const StaticStatus_Mission::MissionRecord* next = StaticStatus_Mission::FindMission(highest);
  const StaticStatus_Mission::MissionRecord* farm = StaticStatus_Mission::FindMission(highest - 1);
  const bool previousOpen = std::find(open.begin(), open.end(), highest - 1) != open.end();
  // Farming needs both records and a previous mission that is on offer and is no duel. Otherwise
  // the plan stays at the highest mission with farmUntilLevel 0.
  if (!next || !farm || !previousOpen || IsDuel(highest - 1)) return plan;

  // The level to reach first: near the duel's boss, or just below an ordinary mission's weakest opponents
  // (they never come weaker than that, whatever the player's level).
  int goal = IsDuel(highest) ? next->maxLevelEnemy - def.duelLevelMargin : next->minLevelEnemy - def.missionLevelMargin;
  if (const auto lost = levelAtLostDuel.find(highest); lost != levelAtLostDuel.end())
    goal = std::max(goal, lost->second + def.levelsAfterLostDuel);
  // The farm mission's opponents stop at its own top level: farming beyond it would take for ever.
  goal = std::min(goal, farm->maxLevelEnemy + 3);
  // With the default margins, a duel boss of level 15 gives a goal of 13, and a loss at level 12
  // raises it to 14. A farm mission with top level 10 then caps it at 13, so a level 12 player
  // farms until 13.
  if (playerLevel < goal) {
    plan.mission = highest - 1;
    plan.farmUntilLevel = goal;
  }
  return plan;
}

std::string AutopilotHome::CloseBlockingPanel(const std::vector<std::string>& buttons) {
  if (const std::string* b = FindButton(buttons, "MissionDetail/CloseButton")) return *b;
  if (const std::string* b = FindButton(buttons, "Rate_Later")) return *b;
  // The close buttons below have names that may occur elsewhere, so each must also lie under its
  // own panel.
  if (const std::string* b = FindButton(buttons, "MainMenu_MiniShop_Close", "MiniShop")) return *b;
  if (const std::string* b = FindButton(buttons, "CloseButton", "freeItem")) return *b;
  for (const char* panel : {"mainMenu_ItemShop", "mainMenu_Setting"})
    if (AnyUnder(buttons, panel))
      if (const std::string* b = FindButton(buttons, "MainMenu_Close", panel)) return *b;
  return {};
}

std::string AutopilotHome::NextPress(const std::vector<std::string>& buttons, const AutopilotHomeFacts& facts) {
  if (std::string close = CloseBlockingPanel(buttons); !close.empty()) return close;

  // The name is empty when upgrading is switched off or nothing is affordable; an open upgrade
  // panel is then closed instead of used.
  const std::string upgrade = facts.upgrading ? NextUpgrade(facts) : std::string();
  if (AnyUnder(buttons, "allAbilityGroup")) {
    if (!upgrade.empty())
      if (const std::string* b = FindButton(buttons, "allAbilityGroup/" + upgrade + "/Upgrade_button")) return *b;
    if (const std::string* b = FindButton(buttons, "MainMenu_Close", "mainMenu_Upgrade")) return *b;
  }

  if (const std::vector<int> open = OpenMissions(buttons); !open.empty()) {
    // A facts.mission of 0 can never match, because OpenMissions keeps only positive numbers.
    const int n = std::find(open.begin(), open.end(), facts.mission) != open.end() ? facts.mission : open.back();
    return *FindButton(buttons, "Mission_" + std::to_string(n) + "/select_button");
  }
  if (const std::string* b = FindButton(buttons, "SelectThisCharacter")) return *b;
  if (const std::string* menu = FindButton(buttons, "MainMenu_Mission")) {
    // The panel is entered only with something to buy; without this test it would be opened and
    // closed in turn.
    if (!upgrade.empty())
      if (const std::string* b = FindButton(buttons, "mainMenu/MainMenu_Upgrade")) return *b;
    return *menu;
  }
  return {};
}
