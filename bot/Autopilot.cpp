#include "bot/Autopilot.h"

#include "runner/GamePlay_GameController.h"
#include "runner/MainMenu_ButtonController.h"

#include "battle/player/DinoPlay_Tag.h"
#include "battle/player/StaticStatus_DinoPlayObject.h"
#include "bot/AutopilotPath.h"
#include "platform/automation/Automation.h"
#include "platform/ui/UiSystem.h"
#include "state/StaticStatus_Game.h"
#include "state/StaticStatus_Mission.h"
#include "state/StaticStatus_Player.h"

namespace {

// The autopilot serving the automation now (one per program; a test may make several in turn).
Autopilot* registeredAutopilot = nullptr;

int AbilityLevel(const std::string& name) {
  if (name == "HP") return StaticStatus_Player::Ability_HP.level;
  if (name == "Attack") return StaticStatus_Player::Ability_Attack.level;
  if (name == "Energy") return StaticStatus_Player::Ability_Energy.level;
  return 0;
}

} // namespace

Autopilot::Autopilot(AutopilotDef def) : def_(def), battle_(def.battle) {}

Autopilot::~Autopilot() {
  if (registered_ && registeredAutopilot == this) {
    fw::Automation::SetBotHandler(nullptr);
    fw::Automation::SetDumpSection("bot", [](nlohmann::json&) {});
    registeredAutopilot = nullptr;
  }
  if (on_) hands_.ReleaseStick();
}

void Autopilot::RegisterAutomation() {
  registered_ = true;
  registeredAutopilot = this;
  fw::Automation::SetBotHandler([this](bool on) -> std::string {
    SetOn(on);
    return {};
  });
  fw::Automation::SetDumpSection("bot", [this](nlohmann::json& dump) { dump["bot"] = Describe(); });
}

void Autopilot::SetOn(bool on) {
  if (on == on_) return;
  on_ = on;
  if (!on) {
    hands_.ReleaseStick();
    runner_.Release();
    phase_ = "off";
  }
  nextThink_ = -1e9;
}

void Autopilot::OnSceneLoaded(const std::string& /*name*/) {
  FinishBattle();
  battle_.Reset();
  upgradeRefused_ = false;
  pendingUpgrade_.clear();
  nextHomePress_ = -1e9;
  // The new scene has not read the joystick yet; a stick held into it would steer from its first frame.
  hands_.ReleaseStick();
}

void Autopilot::FinishBattle() {
  if (!battleSeen_) return;
  battleSeen_ = false;
  // The game counts a defeat when the lost battle returns Home: that settles how it ended.
  if (StaticStatus_Game::dieCount > dieCountAtStart_) battle_.SetOutcome(AutopilotBattle::Outcome::Lost);
  else if (battle_.outcome() == AutopilotBattle::Outcome::Lost) battle_.SetOutcome(AutopilotBattle::Outcome::Won);
  attacks_ += battle_.attacks();
  growls_ += battle_.growls();
  fountainTrips_ += battle_.fountainTrips();
  homeTrips_ += battle_.homeTrips();
  if (battle_.outcome() == AutopilotBattle::Outcome::Won) ++battlesWon_;
  if (battle_.outcome() == AutopilotBattle::Outcome::Lost) {
    ++battlesLost_;
    const StaticStatus_Mission::MissionRecord* m = StaticStatus_Mission::FindMission(lastMission_);
    if (m && m->maxEnemyNumber == 0) levelAtLostDuel_[lastMission_] = StaticStatus_Player::NowPlayer.nowLevel;
  }
}

void Autopilot::OnFrameEnd() {
  if (!on_ || !fw::Engine::HasCurrent()) return;
  const double now = fw::Engine::Current().time().unscaledTime;
  if (now < nextThink_) return;
  nextThink_ = now + def_.thinkSeconds;
  Think();
}

void Autopilot::Think() {
  if (!fw::Engine::HasCurrent()) return;
  fw::Engine& engine = fw::Engine::Current();
  const double now = engine.time().unscaledTime;
  if (engine.FindObjectOfType<GamePlay_GameController>() || engine.FindObjectOfType<MainMenu_ButtonController>()) {
    runner_.Think(engine, now);
    phase_ = "runner: " + runner_.phase();
    return;
  }
  // A battle is a scene with the player's dinosaur in it (hidden, too, while the battle closes); anything
  // else is treated as the Home screen.
  inBattle_ = StaticStatus_DinoPlayObject::player.get() != nullptr || engine.FindWithTag(DinoPlay_Tag::Player);
  if (inBattle_) {
    if (!battleSeen_) dieCountAtStart_ = StaticStatus_Game::dieCount;
    battleSeen_ = true;
    battle_.Think(engine, hands_, now);
    phase_ = "battle: " + battle_.phase();
    return;
  }
  ThinkHome(now);
}

void Autopilot::ThinkHome(double realNow) {
  hands_.ReleaseStick();
  if (!pendingUpgrade_.empty()) {
    // A row press either raised the level or was refused (the row's own test disagreed): then stop trying
    // for this visit rather than press for ever.
    if (AbilityLevel(pendingUpgrade_) > pendingLevel_) ++upgrades_;
    else upgradeRefused_ = true;
    pendingUpgrade_.clear();
  }
  if (realNow < nextHomePress_) return;

  const std::vector<std::string> buttons = fw::UiSystem::ButtonPaths();
  AutopilotHomeFacts facts = AutopilotHome::ReadFacts();
  facts.upgrading = !upgradeRefused_;
  const std::vector<int> open = AutopilotHome::OpenMissions(buttons);
  if (!open.empty()) plan_ = AutopilotHome::ChooseMission(open, facts.playerLevel, levelAtLostDuel_, def_.home);
  facts.mission = plan_.mission;

  const std::string press = AutopilotHome::NextPress(buttons, facts);
  if (press.empty()) {
    phase_ = "home: waiting";
    return;
  }
  const std::string upgrade = AutopilotHome::NextUpgrade(facts);
  const int mission = AutopilotPath::MissionNumber(press);
  const int levelBefore = upgrade.empty() ? 0 : AbilityLevel(upgrade); // the press acts at once
  if (!hands_.Press(press)) return;
  nextHomePress_ = realNow + def_.homePressSeconds;
  phase_ = "home: " + press.substr(press.rfind('/') + 1);
  if (!upgrade.empty() && AutopilotPath::EndsWith(press, "allAbilityGroup/" + upgrade + "/Upgrade_button")) {
    pendingUpgrade_ = upgrade;
    pendingLevel_ = levelBefore;
  }
  if (mission > 0) {
    ++missionsStarted_;
    lastMission_ = mission;
    battle_.farmUntilLevel = plan_.mission == mission ? plan_.farmUntilLevel : 0;
    // The fade takes a moment; the mission list stays pressable meanwhile and must not be pressed again.
    nextHomePress_ = realNow + 5.0;
  }
}

nlohmann::json Autopilot::Describe() const {
  const bool battling = battleSeen_;
  return {{"on", on_},
          {"phase", phase_},
          {"target", battling ? battle_.targetName() : std::string()},
          {"targetDistance", battling ? battle_.targetDistance() : 0.0f},
          {"targetBearing", battling ? battle_.targetBearing() : 0.0f},
          {"attackReady", battling && battle_.attackReady()},
          {"stick", {hands_.stick().x, hands_.stick().y}},
          {"presses", hands_.presses()},
          {"lastPress", hands_.lastPress()},
          {"upgrades", upgrades_},
          {"missionsStarted", missionsStarted_},
          {"lastMission", lastMission_},
          {"farmUntilLevel", battle_.farmUntilLevel},
          {"battlesWon", battlesWon_},
          {"battlesLost", battlesLost_},
          {"attacks", attacks_ + (battling ? battle_.attacks() : 0)},
          {"growls", growls_ + (battling ? battle_.growls() : 0)},
          {"fountainTrips", fountainTrips_ + (battling ? battle_.fountainTrips() : 0)},
          {"homeTrips", homeTrips_ + (battling ? battle_.homeTrips() : 0)}};
}
