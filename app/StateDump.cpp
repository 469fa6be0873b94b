/*
 * Turns the game-wide records into JSON for the automation dump. RegisterStateDump hands over one
 * function per section, and each reads its values when it is called, so a dump shows the state of
 * that moment. DumpState covers the static records and, when the home controller exists, the
 * balances on its widgets. The small helpers above it give abilities, name lists and widget texts
 * one fixed shape.
 */
#include "app/StateDump.h"

#include "app/PetDump.h"
#include "app/RunnerDump.h"
#include "channel/Constant.h"
#include "channel/LocalizationManager.h"
#include "home/DinoHome_GameController.h"
#include "platform/automation/Automation.h"
#include "platform/core/Engine.h"
#include "platform/os/ProcessMemory.h"
#include "platform/ui/Text.h"
#include "state/StaticStatus_Game.h"
#include "state/StaticStatus_Mission.h"
#include "state/StaticStatus_Player.h"
#include "state/StaticStatus_ResultPlayerAbility.h"

namespace app {

namespace {

using nlohmann::json;

// One shape for all three abilities, so a script can read them alike. The cast hands json a plain
// integer whatever type the level field has.
json Ability(const StaticStatus_Player::AbilityRecord& a) {
  return {{"level", static_cast<int32_t>(a.level)}, {"maxLevel", a.maxLevel},     {"stepLevel", a.stepLevel},
          {"nowAbility", a.nowAbility},           {"nextAbility", a.nextAbility}, {"costUpgrade", a.costUpgrade}};
}

// What a balance widget shows now: the balance effects write the widgets directly, so the controller's own
// copy of its last write can be behind. Without a widget, that copy.
std::string ShownText(const fw::Ref<fw::Component>& widget, const std::string& lastWritten) {
  // A dynamic_cast of a null pointer gives null, so a missing widget and a component that is not a
  // Text both fall back to lastWritten.
  if (const auto* text = dynamic_cast<const fw::Text*>(widget.get())) return text->text;
  return lastWritten;
}

// A null list becomes [] and not null, so a reader can loop over it without a test. The
// parentheses matter: braces could wrap the list in one more array.
json Names(const NameList& list) { return list ? json(*list) : json::array(); }

// Registered under the name "state", yet it writes "game", "player" and the rest straight into the
// object it is given; there is no "state" key.
void DumpState(json& dump) {
  dump["lang"] = LocalizationManager::GetInstance().language;
  dump["channel"] = Constant::getChannel();
  // The library makes a braced list an object only if every element is a pair that starts with a
  // string. One entry of another form would turn the whole list into an array.
  dump["game"] = {{"nowGold", static_cast<double>(StaticStatus_Game::nowGold)},
                  {"nowGem", static_cast<double>(StaticStatus_Game::nowGem)},
                  {"isMuteBG", static_cast<bool>(StaticStatus_Game::isMuteBG)},
                  {"isMuteSFX", static_cast<bool>(StaticStatus_Game::isMuteSFX)},
                  {"isLoadData", static_cast<bool>(StaticStatus_Game::isLoadData)},
                  {"valueGoldReward", StaticStatus_Game::valueGoldReward},
                  {"valueGemReward", StaticStatus_Game::valueGemReward},
                  {"dieCount", StaticStatus_Game::dieCount}};

  const auto& p = StaticStatus_Player::NowPlayer;
  const auto& sel = StaticStatus_Player::SelectCharacter;
  // Two entries here are called nowCharacterIndex: the outer one comes from NowPlayer, the nested
  // one from SelectCharacter.
  dump["player"] = {{"nowCharacterIndex", static_cast<int32_t>(p.nowCharacterIndex)},
                    {"nowLevel", static_cast<int32_t>(p.nowLevel)},
                    {"maxLevel", static_cast<int32_t>(p.maxLevel)},
                    {"nowExp", static_cast<double>(p.nowExp)},
                    {"maxExp", p.maxExp},
                    {"baseHP", p.baseHP},
                    {"baseAttack", p.baseAttack},
                    {"baseEnergy", p.baseEnergy},
                    {"canUseSkillLevel", p.canUseSkillLevel},
                    {"isUsingSkill", p.isUsingSkill},
                    {"isRunning", p.isRunning},
                    {"isRecoveryHP", p.isRecoveryHP},
                    {"name", p.name},
                    {"character2Unlocked", static_cast<bool>(StaticStatus_Player::Character_2.isUnlock)},
                    {"SelectCharacter",
                     {{"nowCharacterIndex", sel.nowCharacterIndex},
                      {"maxCharacterIndex", sel.maxCharacterIndex},
                      {"isUnlock", sel.isUnlock},
                      {"priceGold", sel.priceGold}}}};

  dump["abilities"] = {{"HP", Ability(StaticStatus_Player::Ability_HP)},
                       {"Attack", Ability(StaticStatus_Player::Ability_Attack)},
                       {"Energy", Ability(StaticStatus_Player::Ability_Energy)}};

  using R = StaticStatus_ResultPlayerAbility;
  // These are the stored results as they stand. Nothing is recomputed here, so a change to an
  // ability shows only once the code that fills them has run.
  dump["result"] = {{"resultHP", R::resultHP},
                    {"resultAttack", R::resultAttack},
                    {"resultEnergy", R::resultEnergy},
                    {"AbilityHP_nowAbility", R::AbilityHP_nowAbility},
                    {"AbilityHP_nextAbility", R::AbilityHP_nextAbility},
                    {"AbilityAttack_nowAbility", R::AbilityAttack_nowAbility},
                    {"AbilityAttack_nextAbility", R::AbilityAttack_nextAbility},
                    {"AbilityEnergy_nowAbility", R::AbilityEnergy_nowAbility},
                    {"AbilityEnergy_nextAbility", R::AbilityEnergy_nextAbility}};

  const auto& m = StaticStatus_Mission::NowMission;
  // Made an array at once, since a default json value would be null until the first push_back.
  json cleared = json::array();
  // Mission numbers start at 1 and array positions at 0, so mission 1 is cleared[0] and mission n
  // is cleared[n - 1]. FindMission's result is dereferenced at once, so each number up to
  // kMissionCount needs a record.
  for (int n = 1; n <= StaticStatus_Mission::kMissionCount; ++n)
    cleared.push_back(static_cast<bool>(StaticStatus_Mission::FindMission(n)->isCleared));
  // "isCleared" is the flag held by NowMission, while "cleared" holds the flags of the records
  // FindMission returns.
  dump["mission"] = {{"nowUnlockMission", m.nowUnlockMission},
                     {"missionNumber", m.missionNumber},
                     {"minLevel", m.minLevel},
                     {"maxLevel", m.maxLevel},
                     {"enemyName", Names(m.enemyName)},
                     {"nowEnemyNumber", m.nowEnemyNumber},
                     {"maxEnemyNumber", m.maxEnemyNumber},
                     {"timeToSpawnEnemy", m.timeToSpawnEnemy},
                     {"bossName", Names(m.bossName)},
                     {"nowBossNumber", m.nowBossNumber},
                     {"maxBossNumber", m.maxBossNumber},
                     {"timeToSpawnBoss", m.timeToSpawnBoss},
                     {"sceneName", m.sceneName},
                     {"isCleared", m.isCleared},
                     {"isGameEnd", m.isGameEnd},
                     {"isWaitStageClear", m.isWaitStageClear},
                     {"cleared", cleared}};

  // The key is absent when no home controller is found, so its presence tells a script that the
  // home scene is open.
  if (auto* home = fw::Engine::Current().FindObjectOfType<DinoHome_GameController>())
    dump["home"] = {{"showGold_text", ShownText(home->showGold_text, home->shownGold)},
                    {"showGem_text", ShownText(home->showGem_text, home->shownGem)}};
}

// Each dump takes a fresh reading, so two dumps can be compared to see growth.
void DumpMemory(nlohmann::json& dump) {
  const fw::ProcessMemory m = fw::ReadProcessMemory();
  dump["memory"] = {{"heapBytes", m.heapBytes}, {"residentBytes", m.residentBytes}};
}

} // namespace

// The pet and runner functions are registered whatever scene is open; DumpRunner checks for its
// scene itself and adds nothing outside it.
void RegisterStateDump() {
  fw::Automation::SetDumpSection("state", DumpState);
  fw::Automation::SetDumpSection("memory", DumpMemory);
  fw::Automation::SetDumpSection("pet", DumpPet);
  fw::Automation::SetDumpSection("runner", DumpRunner);
}

} // namespace app
