/*
 * Drives an opponent in two ways: Update runs the step of nowState once per frame, and contact
 * events change nowState in between. SetIdle, SetWalk, SetRun and SetGrowl enter a state together
 * with its agent speed and walk animation, while a sighting or a provoking bump only switches the
 * state and leaves the steering to BotAttack. isAction and delayAttack together pace the bites;
 * timeRandomMove paces the wandering, whose choice the derived class makes in RandomMove. Start
 * has to run first, since it resolves the player and the agent that the later steps use.
 */
#include "battle/opponents/DinoPlay_OpponentController.h"

#include "battle/opponents/DinoPlay_OpponentStatusController.h"
#include "battle/player/DinoPlay_Tag.h"
#include "battle/player/StaticDinoPlay_CharacterStatusController.h"
#include "battle/player/StaticStatus_DinoPlayObject.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "state/StaticStatus_Mission.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

namespace {

// The player's root is tagged; a collider on one of its children still counts as the player.
bool IsPlayerObject(const fw::GameObject* o) {
  for (; o; o = o->parent())
    if (o->tag == DinoPlay_Tag::Player) return true;
  return false;
}

// Counts root itself as inside, so a ray hit on the opponent's own object is skipped like one on
// its children.
bool IsInside(const fw::GameObject* o, const fw::GameObject& root) {
  for (; o; o = o->parent())
    if (o == &root) return true;
  return false;
}

} // namespace

void DinoPlay_OpponentController::Start() {
  player = StaticStatus_DinoPlayObject::player;
  agent = gameObject().GetComponent<fw::NavMeshAgent>();
  if (const auto* capsule = gameObject().GetComponent<fw::CapsuleCollider>()) {
    const glm::vec3 c = capsule->center;
    // The scale is applied here because SeesPlayer only rotates and translates this offset. Centre
    // (0, 1, 0.5), radius 0.5 and scale 2 give (0, 2, 2). Without a capsule the previous value
    // stays.
    rayCastPost = glm::vec3(c.x, c.y, c.z + capsule->radius) * transform().localScale().z;
  }
  // Comes last because SetAgentSpeed and SetDestination do nothing while agent is unset, so an
  // earlier wander choice would be lost.
  RandomMove();
}

bool DinoPlay_OpponentController::Frozen() const {
  return isDie || StaticStatus_Mission::NowMission.isGameEnd;
}

void DinoPlay_OpponentController::Update() {
  if (Frozen()) return;
  switch (nowState) {
    case StateBot::Walk: BotWalk(); break;
    case StateBot::Run: BotRun(); break;
    case StateBot::Attack: BotAttack(); break;
    case StateBot::Growl: BotGrowl(); break;
    case StateBot::Idle: BotIdle(); break;
    case StateBot::BossAttack: break;
  }
  // These run after the state's step, so a cool-down or a bite that ends in this frame is acted on
  // by BotAttack in the next one.
  CheckActionFinish();
  CheckDelayAttack();
  CheckTimeConditionRandomMove();
}

// --- entering states -----------------------------------------------------------------------------------------

void DinoPlay_OpponentController::RandomTarget() {
  const std::vector<glm::vec3>& points = MovePoints();
  if (points.empty()) return; // a scene without move points: stay where it is
  // Relies on Range leaving out its upper bound: 4 points must give 0 to 3.
  const int i = fw::Random::Range(0, static_cast<int32_t>(points.size()));
  target = points[static_cast<size_t>(i)];
  SetDestination(target);
}

void DinoPlay_OpponentController::SetIdle() {
  nowState = StateBot::Idle;
  SetAgentSpeed(0.0f);
  SetWalkParameter(kWalkStand);
  // If a later SetWalk finds no move points, this target still counts as reached and BotWalk asks
  // for a new choice at once.
  target = transform().position();
}

void DinoPlay_OpponentController::SetWalk() {
  nowState = StateBot::Walk;
  SetAgentSpeed(speedWalk);
  SetWalkParameter(kWalkWalking);
  RandomTarget();
}

void DinoPlay_OpponentController::SetRun() {
  nowState = StateBot::Run;
  SetAgentSpeed(speedRun);
  SetWalkParameter(kWalkRunning);
  RandomTarget();
}

void DinoPlay_OpponentController::SetGrowl() {
  nowState = StateBot::Growl;
  SetAgentSpeed(speedRun);
  SetWalkParameter(kWalkRunning);
  if (const fw::GameObject* p = player.get()) SetDestination(p->transform().position());
}

// Sets no speed or animation: BotAttack chooses both on its next step, depending on sight and
// cool-down.
void DinoPlay_OpponentController::SetAttack() { nowState = StateBot::Attack; }

// --- per-frame steps -------------------------------------------------------------------------------------------

void DinoPlay_OpponentController::BotWalk() {
  // Arrival is one of two ways to the next choice; timeRandomMove may run out on the way.
  if (glm::distance(transform().position(), target) < kArrivedDistance) RandomMove();
}

void DinoPlay_OpponentController::BotRun() { BotWalk(); }

void DinoPlay_OpponentController::BotGrowl() {
  // The destination is still refreshed after the switch, so the opponent keeps closing in until
  // BotAttack takes over in the next frame.
  if (SeesPlayer(GrowlRayLength())) nowState = StateBot::Attack;
  if (const fw::GameObject* p = player.get()) SetDestination(p->transform().position());
}

// Has three outcomes: bite when the player is seen and no bite is pending, chase when unseen,
// otherwise stand. If the animation ends 1.0 s into the 1.5 s cool-down, the opponent stands for
// the remaining 0.5 s.
void DinoPlay_OpponentController::BotAttack() {
  if (SeesPlayer(AttackRayLength()) && !isAction && delayAttack <= 0.0f) {
    StartBite();
    return;
  }
  if (!isAction && delayAttack <= 0.0f) {
    // Filled in beforehand so that an override of ChaseSpeed writing only one of the two leaves
    // the other valid.
    float speed = speedWalk, walk = kWalkWalking;
    ChaseSpeed(&speed, &walk);
    SetAgentSpeed(speed);
    SetWalkParameter(walk);
    if (const fw::GameObject* p = player.get()) SetDestination(p->transform().position());
    return;
  }
  SetAgentSpeed(0.0f);
  SetWalkParameter(kWalkStand);
}

void DinoPlay_OpponentController::ChaseSpeed(float* speed, float* walk) const {
  *speed = speedWalk;
  *walk = kWalkWalking;
}

void DinoPlay_OpponentController::StartBite() {
  // The call is made by name, so the derived class has to declare it through
  // DeclareOpponentMessages.
  Invoke("DelayAttack", CalculateDelayAttackTime());
  FacePlayer();
  SetAgentSpeed(0.0f);
  SetWalkParameter(kWalkStand);
  if (fw::Animator* a = animator.get()) a->SetInteger("Action", 1);
  isAction = true;
  delayAttack = kAttackCooldown;
}

void DinoPlay_OpponentController::FacePlayer() {
  const fw::GameObject* p = player.get();
  if (!p) return;
  const glm::vec3 own = transform().position();
  glm::vec3 at = p->transform().position();
  // Levelling the point to the opponent's own height makes it turn about the vertical only,
  // without tilting towards a player above or below. The distance check below avoids looking along
  // a zero direction.
  at.y = own.y;
  if (glm::distance(at, own) > 1e-4f) transform().LookAt(at);
}

void DinoPlay_OpponentController::CheckActionFinish() {
  if (!isAction) return;
  fw::Animator* a = animator.get();
  if (!a || !a->IsInTransition()) return;
  // A transition under another state name, such as one leading into the bite, leaves isAction set.
  // Clearing it depends on the animator, so without one BotAttack would not get past its standing
  // branch after a bite.
  if (a->IsName("Attack") || a->IsName("Growl")) {
    isAction = false;
    a->SetInteger("Action", 0);
  }
}

void DinoPlay_OpponentController::CheckDelayAttack() {
  // May end slightly below 0 (0.01 left and a 0.02 s frame give −0.01), which is why the bite
  // tests use <= 0.
  if (delayAttack > 0.0f) delayAttack -= fw::Time::deltaTime();
}

void DinoPlay_OpponentController::CheckTimeConditionRandomMove() {
  if (nowState != StateBot::Idle && nowState != StateBot::Walk && nowState != StateBot::Run) return;
  // A value at or below 0 means no timer is running. This makes a run-out call RandomMove once,
  // not in every later frame, until a new time is set.
  if (timeRandomMove <= 0.0f) return;
  timeRandomMove -= fw::Time::deltaTime();
  if (timeRandomMove <= 0.0f) RandomMove();
}

// --- the bite --------------------------------------------------------------------------------------------------

float DinoPlay_OpponentController::WindUpOf(const std::string& name) {
  if (name == "DILOPHOSAURUS") return 0.5f;
  if (name == "ANKYLOSAURUS") return 0.6f;
  if (name == "BRACHIOSAURUS") return 0.9f;
  if (name == "COMPSOGNATHUS" || name == "DIMETRODON" || name == "OVIRAPTOR") return 0.5f;
  if (name == "PERASAUROLOPHUS") return 0.6f;
  if (name == "RAPTOR" || name == "T-REX" || name == "SPINOSAURUS") return 0.5f;
  if (name == "STEGOSAURUS") return 0.6f;
  if (name == "TRICERATOPS") return 0.5f;
  // A species added to the game needs its own line above, or its damage is due with no wind-up.
  return 0.0f;
}

float DinoPlay_OpponentController::CalculateDelayAttackTime() const {
  const DinoPlay_OpponentStatusController* status = StatusComponent();
  return status ? WindUpOf(status->name) : 0.0f;
}

void DinoPlay_OpponentController::DelayAttack() {
  const DinoPlay_OpponentStatusController* status = StatusComponent();
  // The damage is read when the bite lands, not when it starts.
  StaticDinoPlay_CharacterStatusController::GetDamageFromEnemy(status ? status->attackDmg : 0.0);
}

void DinoPlay_OpponentController::SetDieAnimation() {
  // From here Frozen stops Update and the contact handlers, so the agent has to be halted in this
  // method; no later step would do it.
  isDie = true;
  if (fw::Animator* a = animator.get()) a->SetBool("Die", true);
  // The body no longer walks: it falls where it stands.
  SetAgentSpeed(0.0f);
}

// --- sensing ---------------------------------------------------------------------------------------------------

bool DinoPlay_OpponentController::TouchesPlayer() const {
  const fw::GameObject* p = player.get();
  if (!p) return false;
  for (const fw::Collider* own : gameObject().GetComponents<fw::Collider>()) {
    // Trigger volumes are left out on both sides because zones such as "ShowEnemyHP" reach beyond
    // the body and would count as touching.
    if (own->isTrigger) continue;
    for (const fw::Collider* body : p->GetComponents<fw::Collider>())
      if (!body->isTrigger && fw::Physics::Touching(*own, *body)) return true;
  }
  return false;
}

bool DinoPlay_OpponentController::SeesPlayer(float length) const {
  if (TouchesPlayer()) return true;
  const glm::quat rotation = transform().rotation();
  const glm::vec3 origin = transform().position() + rotation * rayCastPost;
  const glm::vec3 ahead = transform().forward();
  const glm::vec3 up(0.0f, 1.0f, 0.0f);
  // The rays are tried in this order and the first foreign hit ends the search: with a wall ahead
  // and the player at +55°, the result is false.
  for (float degrees : {0.0f, -kTurnDegrees, kTurnDegrees}) {
    const glm::vec3 direction = glm::angleAxis(glm::radians(degrees), up) * ahead;
    // The first hit beyond the opponent's own colliders decides.
    for (const fw::RaycastHit& hit : fw::Physics::RaycastAll(origin, direction, length)) {
      const fw::GameObject* o = hit.object.get();
      if (!o || IsInside(o, gameObject())) continue;
      return IsPlayerObject(o);
    }
  }
  return false;
}

// --- contacts --------------------------------------------------------------------------------------------------

bool DinoPlay_OpponentController::ContactProvokes(StateBot state) const {
  // Idle is left out: a bump does not rouse a standing opponent here, though it still stops the
  // player.
  return state == StateBot::Walk || state == StateBot::Run;
}

void DinoPlay_OpponentController::OnCollisionEnter(fw::GameObject& other) {
  if (Frozen()) return;
  if (!IsPlayerObject(&other)) return;
  if (ContactProvokes(nowState)) nowState = StateBot::Attack;
  // Tests the state after the switch above, so a provoking bump can bite within the same event
  // instead of waiting for Update.
  if (nowState == StateBot::Attack && delayAttack <= 0.0f) StartBite();
  // The player is stopped dead on bumping into an opponent.
  if (fw::GameObject* p = player.get())
    if (auto* body = p->GetComponent<fw::Rigidbody>()) body->SetVelocity(glm::vec3(0.0f));
}

void DinoPlay_OpponentController::OnTriggerEnter(fw::GameObject& other) {
  if (Frozen()) return;
  const bool wandering = nowState == StateBot::Idle || nowState == StateBot::Walk || nowState == StateBot::Run;
  // A skill bullet turns any state to Attack, whereas a normal one leaves Growl as it is.
  if ((other.tag == DinoPlay_Tag::NormalBullet && wandering) || other.tag == DinoPlay_Tag::SkillBullet) {
    nowState = StateBot::Attack;
  } else if (other.tag == DinoPlay_Tag::GrowlBullet && wandering) {
    SetGrowl();
  } else if (other.tag == DinoPlay_Tag::AwayHealingZone) {
    // Applies in every state, so it also breaks off a fight.
    SetRun();
  }
}

void DinoPlay_OpponentController::OnTriggerExit(fw::GameObject& other) {
  if (Frozen()) return;
  // Ends a chase or a growl too, because the state is not checked.
  if (other.tag == DinoPlay_Tag::ShowEnemyHP) RandomMove();
}

// --- helpers ---------------------------------------------------------------------------------------------------

void DinoPlay_OpponentController::SetAgentSpeed(float speed) {
  if (fw::NavMeshAgent* a = agent.get()) a->speed = speed;
}

void DinoPlay_OpponentController::SetWalkParameter(float walk) {
  if (fw::Animator* a = animator.get()) a->SetFloat("Walk", walk);
}

void DinoPlay_OpponentController::SetDestination(const glm::vec3& point) {
  if (fw::NavMeshAgent* a = agent.get()) a->SetDestination(point);
}

const char* DinoPlay_OpponentController::StateName(StateBot state) {
  switch (state) {
    case StateBot::Idle: return "Idle";
    case StateBot::Walk: return "Walk";
    case StateBot::Run: return "Run";
    case StateBot::Attack: return "Attack";
    case StateBot::Growl: return "Growl";
    case StateBot::BossAttack: return "BossAttack";
  }
  // Reached only by a value outside the enumerators, for example one cast from an integer.
  return "Idle";
}
