// The autopilot: plays the game by itself through the game's own inputs, the way a player would. On the Home
// screen it spends the gold on upgrades and starts a mission (AutopilotHome); in a battle it steers, bites,
// growls, runs, uses the skill and heals at fountains (AutopilotBattle); in the ball-runner it plays runs
// one after another (AutopilotRunner); after the battle it goes on, for as
// long as it is on. It never changes game state itself: everything it does is a button press, a toggle, a
// key or the joystick (AutopilotHands), so the game's rules apply to it as to a player.
//
// It is an engine system rather than a component: it outlives every scene, remembers across battles what it
// learnt (a lost duel), and needs nothing in the scenes. Add it to the engine, then RegisterAutomation for
// the script command `bot on|off` and the dump's "bot" section; `--autoplay` turns it on at start.
//
// It looks at the game between two frames (OnFrameEnd, where the script's commands run too), at most once
// every thinkSeconds of real time: what it presses is seen by the next frame. Real time paces it because the
// panels it must close stop game time.
#pragma once

#include "bot/AutopilotBattle.h"
#include "bot/AutopilotHands.h"
#include "bot/AutopilotHome.h"
#include "bot/AutopilotRunner.h"
#include "platform/core/Engine.h"

#include <map>
#include <nlohmann/json.hpp>
#include <string>

struct AutopilotDef {
  double thinkSeconds = 0.05;     // real seconds between two looks
  double homePressSeconds = 0.3;  // real seconds between two presses on the Home screen
  AutopilotHomeDef home;
  AutopilotBattleDef battle;
};

class Autopilot final : public fw::EngineSystem {
public:
  explicit Autopilot(AutopilotDef def = {});
  // Withdraws the automation registrations if they are still this autopilot's.
  ~Autopilot() override;
  Autopilot(const Autopilot&) = delete;
  Autopilot& operator=(const Autopilot&) = delete;

  // Serves `bot on` / `bot off` and adds the "bot" section to the dump.
  void RegisterAutomation();

  // Off: it lets go of the joystick and does nothing more until turned on again.
  void SetOn(bool on);
  bool isOn() const { return on_; }

  void OnFrameEnd() override;
  void OnSceneLoaded(const std::string& name) override;

  // One look at the current engine's scene now, whatever the pacing (tests).
  void Think();

  // What it is doing and has done: the dump's "bot" section.
  nlohmann::json Describe() const;

  int upgrades() const { return upgrades_; }
  int missionsStarted() const { return missionsStarted_; }
  int battlesWon() const { return battlesWon_; }
  int battlesLost() const { return battlesLost_; }
  const AutopilotBattle& battle() const { return battle_; }
  const AutopilotHands& hands() const { return hands_; }

private:
  void ThinkHome(double realNow);
  void FinishBattle();

  AutopilotDef def_;
  AutopilotHands hands_;
  AutopilotBattle battle_;
  AutopilotRunner runner_; // in the ball-runner's scenes
  bool on_ = false;
  bool registered_ = false;
  bool inBattle_ = false;     // the last look saw a battle
  bool battleSeen_ = false;   // this scene is a battle that was looked at
  int dieCountAtStart_ = 0;   // the game's defeat count when this battle was first looked at
  double nextThink_ = -1e9;
  double nextHomePress_ = -1e9;
  std::string phase_ = "off";
  // Home.
  bool upgradeRefused_ = false; // a row press did not upgrade: go on to the missions on this visit
  std::string pendingUpgrade_;  // the ability pressed last, checked at the next look
  int pendingLevel_ = 0;
  AutopilotMissionPlan plan_;
  int lastMission_ = 0;
  std::map<int, int> levelAtLostDuel_;
  int upgrades_ = 0, missionsStarted_ = 0, battlesWon_ = 0, battlesLost_ = 0;
  int attacks_ = 0, growls_ = 0, fountainTrips_ = 0, homeTrips_ = 0; // of the battles finished
};
