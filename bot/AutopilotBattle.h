// What the autopilot does in a battle, decided afresh at every look from what the battle shows: the player's
// bars and position, the opponents (bodies tagged "Enemy" and "Boss", with their level and HP bar), the
// fountains (volumes tagged "Healing"; the FountainSpot markers where a scene has no such volume) and the
// battle screen's controls. It acts only through AutopilotHands: the joystick, the attack and growl buttons,
// the Run and Skill toggles, and the close buttons of the panels that pause the game.
//
// One look, in order:
//   1. a pausing panel is closed (mission detail, rate prompt, a pause menu it did not open);
//   2. while the battle closes (stage clear or defeat) it lets go of the stick and notes the outcome once;
//   3. healing: below healBelow of its HP it heads for the nearest fountain that still has water and stands
//      in it until healedAbove (a fountain that heals nothing for a while counts as dry);
//   4. a trip Home (pause menu, Home button: rewards are kept) to spend gold on upgrades, when three are
//      affordable, or two and the boss is beyond the player's strength, or a farming replay reached its level;
//   5. the target: the nearest living enemy; the boss when the wave near the player is thin and the fight
//      looks winnable (its HP and bite against the player's, BossReady), when it is the only opponent, when
//      the battle has gone on for farmSeconds, or when it is close and winnable. A boss beyond the player's
//      strength that gives chase is fled from. A target not bitten once in giveUpSeconds is let go a while;
//   6. presses: attack when the target is within the bite's reach and in front, or is the enemy the attack
//      will turn to (the look-at range's first), and the dinosaur is free to bite; growl to pull a wandering
//      enemy in; Run on for long ways while energy lasts; Skill on for the boss and when energy is plentiful;
//   7. steering toward the goal (AutopilotSteering): an opponent that chases the player is awaited for a
//      moment rather than circled; a detour when the body stops moving although the stick is held.
//
// Timers run in game seconds (a paused game stops them); presses of one control are spaced by real time.
#pragma once

#include "bot/AutopilotHands.h"

#include "platform/core/Ref.h"

#include <glm/vec3.hpp>
#include <string>
#include <utility>
#include <vector>

namespace fw {
class Engine;
class GameObject;
} // namespace fw

struct AutopilotBattleDef {
  float healBelow = 0.5f;         // HP fraction that sends it to a fountain
  float healedAbove = 0.95f;      // HP fraction at which it leaves the fountain
  float dryFountainSeconds = 3.0f; // standing in a fountain this long without healing: it is dry
  float attackReach = 1.5f;       // how far the bite's volume reaches beyond the player's AttackPoint
  float attackDegrees = 35.0f;    // a boss must lie within this angle of the facing to be bitten
  float fleeWithin = 14.0f;       // a boss too strong for the player is fled from while it chases this close
  float waitWithin = 7.0f;
  float waitSeconds = 3.0f;       // and for at most this long
  float giveUpSeconds = 20.0f;    // a target not bitten once in this long is ignored for as long        // an opponent chasing the player this close is awaited, not chased
  float growlFrom = 5.0f;         // a wandering enemy between these distances is growled at
  float growlTo = 9.0f;
  float growlSeconds = 6.0f;      // game seconds between two growls
  float runFrom = 16.0f;          // goal distance from which it runs
  float runUntil = 8.0f;          // and below which it walks
  float runEnergy = 0.5f;         // energy fraction needed to start running
  float skillEnergy = 0.7f;       // energy fraction from which the skill is used on ordinary enemies
  int thinWave = 2;               // at most this many other enemies near the player: the wave is thin
  float nearRadius = 15.0f;       // the player's neighbourhood for that count
  float bossMargin = 0.5f;        // winnable: time to kill the boss at most this part of the time it needs
  float attackSeconds = 1.2f;     // the attack button's cool-down: one bite per this many seconds
  float biteSeconds = 1.5f;       // an opponent's bite cycle
  float farmSeconds = 600.0f;     // game seconds of battle after which the boss is taken on regardless
  float turnRadius = 4.0f;        // the dinosaur's turning circle at walking speed (three times it running)
  float stuckSeconds = 1.5f;      // no progress of stuckDistance in this time while pushing: detour
  float stuckDistance = 1.0f;
  float detourSeconds = 1.2f;
  bool homeTrips = true;          // go Home to upgrade mid-battle
  float homeTripAfter = 90.0f;    // game seconds of battle before the first trip
  float safeRadius = 10.0f;       // no opponent this close when it leaves through the pause menu
  double pressSeconds = 0.3;      // real seconds between two presses of the same toggle or panel button
};

class AutopilotBattle {
public:
  enum class Outcome { None, Won, Lost };

  struct Foe {
    fw::GameObject* body = nullptr;
    glm::vec3 position{0.0f};
    float radius = 0.5f;
    float distance = 0.0f;
    bool boss = false;
    bool fighting = false; // chasing or biting the player
    int level = 0;
    double hp = 0.0, maxHp = 0.0, attack = 0.0; // 0 when the body carries no numbers
  };

  explicit AutopilotBattle(AutopilotBattleDef def = {});

  // A new battle begins (the battle scene was loaded).
  void Reset();
  // One look at the battle of `engine` and what to do about it; `realNow` is the unscaled clock.
  void Think(fw::Engine& engine, AutopilotHands& hands, double realNow);

  // A farming replay: leave for Home once the player reaches this level (0: not farming).
  int farmUntilLevel = 0;

  // How the battle ended as it looked while closing (Lost when the player's HP was 0); the autopilot
  // corrects it from the game's defeat count when the game is back Home.
  Outcome outcome() const { return outcome_; }
  void SetOutcome(Outcome outcome);
  const std::string& phase() const { return phase_; }
  const std::string& targetName() const { return targetName_; }
  float targetDistance() const { return targetDistance_; }
  // The target's bearing from the dinosaur's facing, degrees, positive to the right.
  float targetBearing() const { return targetBearing_; }
  // At the last look: an attack press would bite (no action playing, the button's cool-down over).
  bool attackReady() const { return attackReady_; }
  int attacks() const { return attacks_; }
  int growls() const { return growls_; }
  int fountainTrips() const { return fountainTrips_; }
  int homeTrips() const { return homeTrips_; }

  // The living opponents of `engine`: bodies tagged "Enemy" or "Boss" (one entry per body), nearest first
  // from `from`.
  static std::vector<Foe> Foes(const fw::Engine& engine, const glm::vec3& from);
  // Whether the player (HP `hp`, bite `attack` every attackSeconds) would win against `boss` with a margin.
  bool BossReady(const Foe& boss, double hp, double attack) const;

private:
  struct Fountain {
    glm::vec3 position{0.0f};
    const fw::GameObject* volume = nullptr;
  };
  std::vector<Fountain> Fountains(const fw::Engine& engine);
  bool PanelsClosed(AutopilotHands& hands, double realNow, bool paused);
  // Pushes the stick toward `goal`; `direct`: straight at it, ignoring the turning circle.
  void Steer(AutopilotHands& hands, const fw::GameObject& player, const glm::vec3& goal, bool running,
             double gameNow, bool direct = false);
  void SetToggle(fw::Engine& engine, AutopilotHands& hands, std::string_view action, bool on, double realNow);
  bool LeaveForHome(AutopilotHands& hands, double realNow);

  AutopilotBattleDef def_;
  Outcome outcome_ = Outcome::None;
  std::string phase_;
  std::string targetName_;
  float targetDistance_ = 0.0f;
  float targetBearing_ = 0.0f;
  bool attackReady_ = false;
  fw::ObjectRef attackButtonObject_;
  double battleStart_ = -1.0; // game time of the first look
  bool healing_ = false;
  glm::vec3 healGoal_{0.0f};
  double healSince_ = -1.0;       // game time the player last healed or reached the fountain
  double lastHp_ = 0.0;
  std::vector<glm::vec3> dryFountains_;
  bool sawHealingVolume_ = false;
  double lastGrowl_ = -1e9;
  double lastAttack_ = -1e9;
  double lastPanelPress_ = -1e9;
  double lastToggle_[2] = {-1e9, -1e9};
  double nextPanelLook_ = -1e9;
  bool running_ = false;          // this battle was seen running (its end flags cleared)
  double arrivedAt_ = -1.0;       // game time it reached the fountain's centre
  bool leaving_ = false;          // the pause menu was opened to go Home
  double leaveStarted_ = -1.0;    // real time of that
  bool homePressed_ = false;      // the Home button was pressed: the fade runs
  bool tripDeclined_ = false;     // the pause menu offered no way Home: no more trips this battle
  double nextTripLook_ = -1e9;
  double waitingSince_ = -1.0;
  fw::ObjectRef targetBody_;
  double targetSince_ = 0.0;
  int attacksAtTarget_ = 0;
  std::vector<std::pair<fw::ObjectRef, double>> ignored_; // bodies let go of, until a game time
  // Stuck watch.
  glm::vec3 stuckFrom_{0.0f};
  double stuckSince_ = -1.0;
  double detourUntil_ = -1.0;
  glm::vec3 detour_{0.0f};
  int detourSide_ = 1;
  int attacks_ = 0, growls_ = 0, fountainTrips_ = 0, homeTrips_ = 0;
};
