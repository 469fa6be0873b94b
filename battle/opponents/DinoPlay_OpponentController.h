// What an enemy's and a boss's behaviour share: a five-state machine (Idle, Walk, Run, Attack, Growl) driven
// once per frame and by contact events, steering the opponent's path-finding agent and its animator.
//
// DinoPlay_EnemyController and DinoPlay_BossController derive from it and supply their differences (wander
// choice, move points, ray lengths, chase speed, which states a bump provokes, the wind-up table).
//
// Hooks:
//   Start            the player from StaticStatus_DinoPlayObject, the agent on the own object, the ray origin
//                    from the capsule (centre c, radius r): (c.x, c.y, c.z + r) × the local z scale; RandomMove.
//   Update           nothing while dead or once the battle has ended (NowMission.isGameEnd); otherwise the
//                    state's step, CheckActionFinish, the cool-down, CheckTimeConditionRandomMove.
//   OnCollisionEnter a bump with the player: may start the fight and a bite; the player's body stops dead.
//   OnTriggerEnter   "NormalBullet" (while wandering) and "SkillBullet" → Attack; "GrowlBullet" (while
//                    wandering) → Growl; "AwayHealingZone" → Run off.
//   OnTriggerExit    the player's "ShowEnemyHP" zone left → RandomMove.
//
// The bite: "Action" 1, speed 0, facing the player, a cool-down of 1.5 s and the delayed call "DelayAttack"
// after the species' wind-up, which deals the status's attackDmg through the player's access point. The hit is
// lost only if the opponent has been removed meanwhile.
//
// Animator parameters written: "Walk" (0 standing, 2 walking, 17 running), "Action" (1 bite, 0 done), "Die".
#pragma once

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/nav/NavMeshAgent.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

class DinoPlay_OpponentStatusController;

class DinoPlay_OpponentController : public fw::Component {
public:
  // The boss's machine also declares BossAttack; no operation enters it.
  enum class StateBot : int32_t { Idle = 0, Walk = 1, Run = 2, Attack = 3, Growl = 4, BossAttack = 5 };

  // --- set in the template ------------------------------------------------------------------------------
  fw::Ref<fw::Animator> animator; // on the model's "Rig"
  float speedWalk = 0.0f;         // units per second while walking and while chasing in Attack
  float speedRun = 0.0f;          // units per second while running and in Growl

  // --- state ----------------------------------------------------------------------------------------------
  glm::vec3 rayCastPost{0.0f};    // sensing rays' origin in the local frame (recomputed at Start)
  fw::Ref<fw::NavMeshAgent> agent;
  fw::ObjectRef player;
  glm::vec3 target{0.0f};         // current wander destination
  bool isAction = false;          // a bite has started and its animation has not finished
  float delayAttack = 0.0f;       // the bite's cool-down, seconds
  float timeRandomMove = 0.0f;    // seconds before the next wander choice
  bool isDie = false;
  StateBot nowState = StateBot::Idle;

  // Animator values.
  static constexpr float kWalkStand = 0.0f;
  static constexpr float kWalkWalking = 2.0f;
  static constexpr float kWalkRunning = 17.0f;
  static constexpr float kAttackCooldown = 1.5f;
  static constexpr float kTurnDegrees = 55.0f; // the side rays
  static constexpr float kArrivedDistance = 2.0f;

  void Start() override;
  void Update() override;
  void OnCollisionEnter(fw::GameObject& other) override;
  void OnTriggerEnter(fw::GameObject& other) override;
  void OnTriggerExit(fw::GameObject& other) override;

  // --- operations -------------------------------------------------------------------------------------
  virtual void RandomMove() = 0;
  void RandomTarget();
  void SetIdle();
  void SetWalk();
  void SetRun();
  void SetGrowl();
  void SetAttack();
  void BotIdle() {}
  void BotWalk();
  void BotRun();
  void BotGrowl();
  void BotAttack();
  void CheckActionFinish();
  void CheckDelayAttack();
  void CheckTimeConditionRandomMove();
  // Seconds from the start of the bite to the moment it lands, by the status's species name.
  virtual float CalculateDelayAttackTime() const;
  void DelayAttack();
  void SetDieAnimation();

  // The sensing rays: forward, −55° and +55° about the vertical, each `length` long; the first that hits
  // anything (other than the opponent itself) decides whether the player is seen. A player whose body touches
  // the opponent's is seen without them: rays leave a body they start in, so an origin inside the player (an
  // opponent that appeared on it, or that it walked into) would otherwise never see it, and nothing pushes
  // the two apart.
  bool SeesPlayer(float length) const;
  // Whether the player's body touched the opponent's at the last physics step.
  bool TouchesPlayer() const;
  // The wind-up of the opponents' table (exact, case-sensitive names; any other name gives 0).
  static float WindUpOf(const std::string& name);
  static const char* StateName(StateBot state);

protected:
  DinoPlay_OpponentController() = default;
  DinoPlay_OpponentController(const DinoPlay_OpponentController&) = default;

  // --- what the two kinds of opponent differ in -------------------------------------------------------
  virtual DinoPlay_OpponentStatusController* StatusComponent() const = 0;
  virtual const std::vector<glm::vec3>& MovePoints() const = 0;
  virtual float AttackRayLength() const = 0;
  virtual float GrowlRayLength() const = 0;
  // The chase in Attack (player not seen, no bite running, cool-down over).
  virtual void ChaseSpeed(float* speed, float* walk) const;
  // Whether a bump with the player in `state` turns the opponent to Attack.
  virtual bool ContactProvokes(StateBot state) const;

  // Named operations both kinds declare (call from the derived class's DeclareMessages).
  template <class D>
  static void DeclareOpponentMessages(fw::MessageTableBuilder<D>& t) {
    using Op = void (D::*)();
    t.Add("DelayAttack", static_cast<Op>(&D::DelayAttack));
    t.Add("SetDieAnimation", static_cast<Op>(&D::SetDieAnimation));
    t.Add("RandomMove", static_cast<Op>(&D::RandomMove));
  }

  void StartBite(); // the bite's start, shared by the ray and the bump
  void FacePlayer();
  void SetAgentSpeed(float speed);
  void SetWalkParameter(float walk);
  void SetDestination(const glm::vec3& point);
  bool Frozen() const;
};
