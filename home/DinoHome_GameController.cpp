/*
 * Drives the Home scene's progress: it readies the player's state at start-up, then turns button
 * calls into state changes and panel refreshes. Awake creates a new profile or loads the stored
 * one and recomputes the derived values; Start then records the first-start time and writes the
 * balances. The upgrade and purchase operations change the shared StaticStatus records through the
 * Utility functions first and call panels by name afterwards, because the panels read those
 * records. StaticStatus_Game::isLoadData, shared between set-up and loading, keeps a profile
 * already in memory from being loaded again.
 */
#include "home/DinoHome_GameController.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/os/ApplicationFlags.h"
#include "platform/os/LocalDateTime.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/StoreTransaction.h"
#include "state/ChangeNumberToUnit.h"
#include "state/DinoEquationFormula.h"
#include "state/StaticStatus_Game.h"
#include "state/StaticStatus_Mission.h"
#include "state/StaticStatus_Player.h"
#include "state/Utility_BuyItem.h"
#include "state/Utility_GameTesting.h"
#include "state/Utility_Player.h"
#include "state/Utility_ResultPlayerAbility.h"
#include "state/Utility_SaveLoadGame.h"
#include "state/Utility_SelectCharacter.h"

#include <cstdio>

namespace {

// Calls a panel operation by name; dropped when the panel is absent or does not offer it.
void CallPanel(const fw::Ref<fw::Component>& panel, std::string_view operation, const fw::MessageArg& arg = {}) {
  // The reference is resolved anew at each call, so a panel that has gone away is skipped just
  // like one that was never set.
  if (fw::Component* target = panel.get()) fw::Engine::CallOperation(*target, operation, arg);
}

// The gem balance in the general numeric form: no trailing zeros, no exponent for ordinary values.
std::string GeneralNumber(double value) {
  char buffer[64];
  // Fifteen significant digits hide binary rounding: 0.1 + 0.2 prints as "0.3", and 250.0 as
  // "250". From 1e15 upwards the format switches to an exponent, "1e+15". The longest result is
  // far shorter than the 64 bytes.
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  return buffer;
}

} // namespace

// Callers find an operation by its string, so a method may be renamed freely but its string must
// stay as it is, spelling included. The private helpers are not offered by name.
void DinoHome_GameController::DeclareMessages(fw::MessageTableBuilder<DinoHome_GameController>& t) {
  t.Add("SetStatusFirtPlay", &DinoHome_GameController::SetStatusFirtPlay);
  t.Add("LoadGameData", &DinoHome_GameController::LoadGameData);
  t.Add("SaveTimeFirstPlay", &DinoHome_GameController::SaveTimeFirstPlay);
  t.Add("SetShowGoldGem", &DinoHome_GameController::SetShowGoldGem);
  t.Add("SaveGameData", &DinoHome_GameController::SaveGameData);
  t.Add("UpgradeAbilityPlayer", &DinoHome_GameController::UpgradeAbilityPlayer);
  t.Add("AbilityButton_Upgrade", &DinoHome_GameController::AbilityButton_Upgrade);
  t.Add("AbilityButton_Evolve", &DinoHome_GameController::AbilityButton_Evolve);
  t.Add("AbilityButton_Ultimate", &DinoHome_GameController::AbilityButton_Ultimate);
  t.Add("ExpButton_Upgrade", &DinoHome_GameController::ExpButton_Upgrade);
  t.Add("ExpButton_Ultimate", &DinoHome_GameController::ExpButton_Ultimate);
  t.Add("UpgradeExpPlayer", &DinoHome_GameController::UpgradeExpPlayer);
  t.Add("BuyGoldPack", &DinoHome_GameController::BuyGoldPack);
  t.Add("BuyGemPack", &DinoHome_GameController::BuyGemPack);
  t.Add("NextSelectCharacter", &DinoHome_GameController::NextSelectCharacter);
  t.Add("BackSelectCharacter", &DinoHome_GameController::BackSelectCharacter);
}

// --- start-up ---------------------------------------------------------------------------------------------

void DinoHome_GameController::Awake() {
  fw::SetScreenNeverSleep(true);
  fw::Time::SetTargetFrameRate(80);
  // Must precede LoadGameData: on a first start it sets isLoadData, so the load is skipped and the
  // fresh values stay in place.
  SetStatusFirtPlay();
  LoadGameData();
  Utility_GameTesting::LoadDataForTesting();
}

void DinoHome_GameController::Start() {
  SaveTimeFirstPlay();
  SetShowGoldGem();
}

void DinoHome_GameController::SetStatusFirtPlay() {
  // Any non-zero flag means that a profile exists, and nothing below may run again, since it would
  // reset levels and missions.
  if (fw::Store().GetInt("checkFirstPlayGame", 0) != 0) return;
  // The new profile is saved whole or not at all: a profile cut short would not be set up again.
  fw::StoreTransaction newProfile;
  auto& player = StaticStatus_Player::NowPlayer;
  StaticStatus_Game::nowGem = 0.0;
  player.nowCharacterIndex = 0;
  player.nowLevel = 1;
  player.nowExp = 0.0;
  // Derived from the level, so the level is set first; CheckExpLevelUp comes after both experience
  // values are in place.
  player.maxExp = DinoEquationFormula::DF_Player::MaxExp(player.nowLevel);
  Utility_Player::CheckExpLevelUp();
  StaticStatus_Player::Ability_HP.level = 1;
  Utility_Player::CalculatePlayerAbility("HP");
  StaticStatus_Player::Ability_Attack.level = 1;
  Utility_Player::CalculatePlayerAbility("Attack");
  StaticStatus_Player::Ability_Energy.level = 1;
  Utility_Player::CalculatePlayerAbility("Energy");
  Utility_ResultPlayerAbility::CalculateResultAbility();
  StaticStatus_Player::Character_1.isUnlock = true;
  StaticStatus_Player::Character_2.isUnlock = false;
  // Relies on FindMission returning a record for every number from 1 to 12, as the result is
  // dereferenced directly.
  for (int n = 1; n <= 12; ++n) StaticStatus_Mission::FindMission(n)->isCleared = false;
  Utility_SaveLoadGame::SaveData();
  fw::Store().SetInt("checkFirstPlayGame", 1);
  StaticStatus_Game::isLoadData = true;
}

void DinoHome_GameController::LoadGameData() {
  // Read once, before loading. On a later visit in the same run it is false: the records in memory
  // are kept and only the derived values are recomputed.
  const bool loadHookRuns = !StaticStatus_Game::isLoadData;
  if (loadHookRuns) Utility_SaveLoadGame::LoadData();
  auto& player = StaticStatus_Player::NowPlayer;
  player.maxExp = DinoEquationFormula::DF_Player::MaxExp(player.nowLevel);
  Utility_Player::CheckExpLevelUp();
  Utility_Player::CalculatePlayerAbility("HP");
  Utility_Player::CalculatePlayerAbility("Attack");
  Utility_Player::CalculatePlayerAbility("Energy");
  Utility_ResultPlayerAbility::CalculateResultAbility();
  // Comes after the ability calculations because the badge compares the gold with the prices they
  // last computed.
  RefreshUpgradeBadge();
  if (loadHookRuns) StaticStatus_Game::isLoadData = true;
}

void DinoHome_GameController::SaveTimeFirstPlay() {
  // Written once and then kept, because the timed offers count from this moment; replacing it
  // would restart their countdowns. The text must stay in a form that ParseLocalDateTime can read.
  if (!fw::Store().GetString("firstTimePlay", "").empty()) return;
  fw::Store().SetString("firstTimePlay", fw::FormatLocalDateTime(fw::Now()));
}

void DinoHome_GameController::SetShowGoldGem() {
  shownGold = ChangeNumberToUnit::ChangeToUnit(StaticStatus_Game::nowGold);
  shownGem = GeneralNumber(StaticStatus_Game::nowGem);
  CallPanel(showGold_text, "SetText", shownGold);
  CallPanel(showGem_text, "SetText", shownGem);
}

void DinoHome_GameController::SaveGameData() { Utility_SaveLoadGame::SaveData(); }

// --- saving and the developer key ---------------------------------------------------------------------------

void DinoHome_GameController::OnApplicationPause(bool paused) {
  // Only entering the pause saves; resuming changes nothing that needs storing.
  if (paused) Utility_SaveLoadGame::SaveData();
}

void DinoHome_GameController::OnApplicationQuit() { Utility_SaveLoadGame::SaveData(); }

void DinoHome_GameController::Update() {
  if (fw::Input::GetKeyDown("M")) {
    // This also removes "checkFirstPlayGame" and "firstTimePlay", so the next Home start builds a
    // new profile and the timed offers begin afresh. The records in memory are not reset here.
    fw::Store().DeleteAll();
    fw::DebugLog("M: every stored key was erased");
  }
}

// --- entry points -------------------------------------------------------------------------------------------

void DinoHome_GameController::RefreshUpgradeBadge() {
  // The check sets the flag that SetNotification shows, so swapping the two would display the
  // previous answer.
  CallPanel(notificationController, "CheckUpgradeAbility");
  CallPanel(notificationController, "SetNotification");
}

void DinoHome_GameController::UpgradeAbilityPlayer(std::string abilityName) {
  Utility_Player::UpgradePlayerAbility(abilityName);
  // Tests the cost as the upgrade left it, before the recalculation below; a cost of 0 plays no
  // gold effect.
  if (Utility_Player::costUpgrade > 0) CallPanel(goldGemBuyEffectController, "UseGoldEffect");
  Utility_Player::CalculatePlayerAbility(abilityName);
  Utility_ResultPlayerAbility::CalculateResultAbility();
}

// Shared by the three ability buttons. Labels and badge are refreshed last, when the new values
// and prices are known.
void DinoHome_GameController::AbilityButton(const std::string& abilityName) {
  UpgradeAbilityPlayer(abilityName);
  CallPanel(buttonController, "SetAllAbilityLabel");
  RefreshUpgradeBadge();
}

void DinoHome_GameController::AbilityButton_Upgrade(std::string abilityName) { AbilityButton(abilityName); }
void DinoHome_GameController::AbilityButton_Evolve(std::string abilityName) { AbilityButton(abilityName); }
void DinoHome_GameController::AbilityButton_Ultimate(std::string abilityName) { AbilityButton(abilityName); }

void DinoHome_GameController::ExpButton() {
  Utility_Player::LevelUpBuyGem();
  Utility_ResultPlayerAbility::CalculateResultAbility();
  CallPanel(buttonController, "SetExpLabel");
  // Abilities must stay below the player's level to be upgradable, so a level-up can open them: HP
  // at 5 is blocked at player level 5 but not at 6. The badge is refreshed below for the same
  // reason.
  CallPanel(buttonController, "SetAllAbilityLabel");
  CallPanel(goldGemBuyEffectController, "UseGemEffect");
  RefreshUpgradeBadge();
}

void DinoHome_GameController::ExpButton_Upgrade() { ExpButton(); }
void DinoHome_GameController::ExpButton_Ultimate() { ExpButton(); }

// The same level-up as ExpButton, without touching labels, effects or badge.
void DinoHome_GameController::UpgradeExpPlayer() {
  Utility_Player::LevelUpBuyGem();
  Utility_ResultPlayerAbility::CalculateResultAbility();
}

void DinoHome_GameController::BuyGoldPack(std::string pack) {
  Utility_BuyItem::BuyGoldPack(pack);
  // A substring match: any pack name containing "moreGold" gets the banner and effects, while
  // other names go straight to the badge and the save. The reward amount is read after the
  // purchase call.
  if (pack.find("moreGold") != std::string::npos) {
    CallPanel(goldGemBuyEffectController, "SpawnBuyEffect",
              "RECEIVE " + ChangeNumberToUnit::ChangeToUnit(StaticStatus_Game::valueGoldReward) + " GOLD");
    CallPanel(goldGemBuyEffectController, "SpawnGoldEffect");
    CallPanel(goldGemBuyEffectController, "UseGemEffect");
  }
  RefreshUpgradeBadge();
  // Stores the purchase at once rather than waiting for a pause or quit.
  Utility_SaveLoadGame::SaveData();
}

void DinoHome_GameController::BuyGemPack(std::string pack) { Utility_BuyItem::BuyGemPack(pack); }

void DinoHome_GameController::NextSelectCharacter() {
  // The selection moves first, because SetSelectCharacter picks the model, description and buttons
  // from the browsed index.
  Utility_SelectCharacter::NextSelection();
  CallPanel(selectCharacterController, "SetSelectCharacter");
  CallPanel(click_sound, "Play");
}

void DinoHome_GameController::BackSelectCharacter() {
  Utility_SelectCharacter::BackSelection();
  CallPanel(selectCharacterController, "SetSelectCharacter");
  CallPanel(click_sound, "Play");
}
