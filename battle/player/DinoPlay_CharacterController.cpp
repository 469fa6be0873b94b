/*
 * Drives the player's body. Each physics step first checks whether an action is blending out, then
 * turns and moves the body from the joystick, then sets the second character's height; late in the
 * frame the body is tilted to the slope and may slide. Actions and movement share isAction: a
 * button sets it together with an animator integer, and CheckActionFinish clears both. Start has
 * to place the model first, because the animator reference is taken from it.
 */
#include "battle/player/DinoPlay_CharacterController.h"

#include "battle/player/DinoPlay_BattleDump.h"
#include "battle/player/DinoPlay_Tag.h"
#include "battle/player/StaticDinoPlay_CharacterAttackController.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "state/StaticStatus_Mission.h"
#include "state/StaticStatus_Player.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/norm.hpp>

void DinoPlay_CharacterController::DeclareMessages(fw::MessageTableBuilder<DinoPlay_CharacterController>& t) {
  using C = DinoPlay_CharacterController;
  t.Add("AttackButton", &C::AttackButton);
  t.Add("GrowlButton", &C::GrowlButton);
  t.Add("DelayGrowl", &C::DelayGrowl);
}

namespace {

constexpr const char* kAction = "Action";
constexpr const char* kWalk = "Walk";
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
// Where the second character's rig sits inside the model so that its feet are on the ground.
constexpr glm::vec3 kFlyerRigOffset{-0.04f, -0.54f, -0.28f};

// An action state missing from this list would leave isAction set in CheckActionFinish, and the
// player could then neither move nor act.
bool IsActionState(const fw::Animator& animator) {
  const std::string& s = animator.CurrentStateName();
  return s == "Attack" || s == "Attack 2" || s == "Attack 3" || s == "Growl";
}

bool BlocksForwardMotion(const fw::RaycastHit& hit) {
  const fw::GameObject* o = hit.object.get();
  const fw::GameObject* body = hit.body.get();
  auto blocks = [](const fw::GameObject* g) {
    return g && (g->tag == DinoPlay_Tag::Enemy || g->tag == DinoPlay_Tag::Boss);
  };
  // Testing the body's object as well lets a hit on an untagged child collider count as its tagged
  // opponent.
  return blocks(o) || blocks(body);
}

} // namespace

// --- start-up -------------------------------------------------------------------------------------------------

void DinoPlay_CharacterController::Start() {
  DinoPlay_BattleDump::Register();
  ChangeModelByCharacterIndex();
  fw::GameObject& root = gameObject();
  if (const fw::CapsuleCollider* capsule = root.GetComponent<fw::CapsuleCollider>()) {
    const glm::vec3 c = capsule->center;
    // Front point of the capsule, already scaled, so CheckEnemyFrontPlayer only has to rotate it.
    // Centre (0, 1, 0), radius 0.5 and scale 2 give (0, 2, 1). The z scale serves all three axes,
    // so the root is taken to be scaled uniformly.
    rayCastPost = glm::vec3(c.x, c.y, c.z + capsule->radius) * root.transform().localScale().z;
  }
}

void DinoPlay_CharacterController::ChangeModelByCharacterIndex() {
  fw::GameObject& root = gameObject();
  fw::Engine& engine = root.engine();
  // The placeholder is recognised only by being the root's second child, and it goes even when the
  // index then selects no model.
  if (fw::GameObject* placeholder = root.child(1)) engine.Destroy(*placeholder);
  const int index = StaticStatus_Player::NowPlayer.nowCharacterIndex;
  if (index < 0 || static_cast<size_t>(index) >= allCharacter.size()) return;
  const fw::GameObject* original = allCharacter[static_cast<size_t>(index)].get();
  if (!original) return;
  fw::GameObject& model =
      engine.Instantiate(*original, root.transform().position(), root.transform().rotation(), &root);
  model.SetActive(true); // a model kept as a hidden scene object is copied hidden
  // The animator is looked for on the model's first child, not on the model itself; later uses
  // test the reference for null.
  fw::GameObject* rig = model.child(0);
  if (rig && index == 1) rig->transform().SetLocalPosition(kFlyerRigOffset);
  animator = rig ? rig->GetComponent<fw::Animator>() : nullptr;
  modelCharacter = model;
}

// --- physics steps ----------------------------------------------------------------------------------------------

void DinoPlay_CharacterController::FixedUpdate() {
  CheckActionFinish();
  Move();
  CheckFly();
}

void DinoPlay_CharacterController::SetWalk(float value) {
  if (fw::Animator* a = animator.get()) a->SetFloat(kWalk, value);
}

void DinoPlay_CharacterController::CheckActionFinish() {
  fw::Animator* a = animator.get();
  if (!isAction || !a) return;
  // During the blend into an action the current state is still the earlier one, so a transition
  // seen from an action state is the way out.
  if (a->IsInTransition() && IsActionState(*a)) {
    isAction = false;
    a->SetInteger(kAction, 0);
  }
}

// The flag covers the time from the button press until the animator enters the action; the state
// test covers the blend out after the flag is cleared. Either one alone would leave a gap.
bool DinoPlay_CharacterController::isCanNotMoveOrAction() const {
  if (isAction) return true;
  const fw::Animator* a = animator.get();
  return a && IsActionState(*a);
}

glm::vec3 DinoPlay_CharacterController::MoveVector(glm::vec2 stick) {
  const glm::vec3 worldForward(0.0f, 0.0f, 1.0f);
  const glm::vec3 worldRight(-1.0f, 0.0f, 0.0f);
  // Directions are the world's, not the camera's: stick (1, 0) gives (-1, 0, 0) and stick (0, 1)
  // gives (0, 0, 1).
  return stick.y * worldForward + stick.x * worldRight;
}

void DinoPlay_CharacterController::Move() {
  if (isCanNotMoveOrAction() || StaticStatus_Mission::NowMission.isWaitStageClear) return;
  const fw::Joystick* stick = myJoystick.get();
  const glm::vec3 m = MoveVector(stick ? stick->axes() : glm::vec2(0.0f));
  // Turning comes first because the step below follows the body's forward, not the stick; a
  // reversed stick therefore walks a curve.
  RotatePlayer(m);
  multiRunSpeed = StaticStatus_Player::NowPlayer.isRunning ? kRunMultiplier : 1.0f;
  // Any deflection counts as a full one: the normalised vector is 1 long, or 0 for a centred stick.
  const float deflection = glm::length2(m) > 0.0f ? 1.0f : 0.0f;
  speed = deflection * kWalkSpeed * multiRunSpeed;
  speed = CheckEnemyFrontPlayer(speed);
  fw::Transform& t = transform();
  // The step is divided by this scale: speed 5 over 0.02 s moves 0.1 at scale 1 but 0.05 at scale
  // 2. The lower bound avoids dividing by zero.
  const float forwardScale = std::max(std::abs(t.localScale().z), 1e-6f);
  glm::vec3 to = t.position() + t.forward() * (speed * fw::Time::fixedDeltaTime() / forwardScale);
  float ground = 0.0f;
  const bool onTerrain = GroundHeight(to, &ground);
  if (onTerrain) to.y = ground;
  // With a finite minimum, a step to where no terrain is found is refused just like one onto
  // ground that is too low. Minus infinity accepts both.
  if ((onTerrain && ground >= minGroundHeight) || (!onTerrain && std::isinf(minGroundHeight)))
    t.SetPosition(to);
  else
    speed = 0.0f; // at the shore: it may turn back, but not walk into the sea
  // Sent after the opponent and shore checks, so a blocked player does not play the walk on the
  // spot.
  SetWalk(speed);
}

void DinoPlay_CharacterController::RotatePlayer(glm::vec3 m) {
  if (m.x == 0.0f && m.z == 0.0f) return;
  // Only longer vectors are shortened; a half-pushed stick keeps its length, which lowers the turn
  // rate below.
  if (glm::length(m) > 1.0f) m = glm::normalize(m);
  fw::Transform& t = transform();
  glm::vec3 v = glm::inverse(t.rotation()) * m;
  v.y = 0.0f;
  // Local right is -X: the angle is measured from straight ahead, positive to the right.
  const float a = std::atan2(-v.x, v.z);
  // The rate rises from 180 for a target at the side or behind to 360 straight ahead. Fully right
  // gives an angle of 1.571, so a 0.02 s step turns 1.571 * 180 * 1.3 * 0.02 = 7.35 degrees.
  const float k = 180.0f + (360.0f - 180.0f) * std::clamp(v.z, 0.0f, 1.0f);
  const float degreesRight = a * k * 1.3f * fw::Time::fixedDeltaTime();
  // About the body's own up: a positive turn about +Y goes to the left.
  t.SetLocalRotation(glm::normalize(t.localRotation() * glm::angleAxis(glm::radians(-degreesRight), kUp)));
}

// Returns the given speed or 0. Only forward motion is stopped; RotatePlayer has already run, so
// the player can still turn away.
float DinoPlay_CharacterController::CheckEnemyFrontPlayer(float value) const {
  const fw::Transform& t = transform();
  const glm::quat rotation = t.rotation();
  const glm::vec3 origin = t.position() + rotation * rayCastPost;
  const glm::vec3 forward = t.forward();
  const glm::vec3 left = glm::angleAxis(glm::radians(kSideRayDegrees), kUp) * forward;
  const glm::vec3 right = glm::angleAxis(glm::radians(-kSideRayDegrees), kUp) * forward;
  fw::RaycastHit hit;
  // The first ray that hits decides: a tree straight ahead hides an opponent only a side ray would see.
  if (fw::Physics::Raycast(origin, forward, kFrontRayLength, fw::Physics::kAllLayers, &hit) ||
      fw::Physics::Raycast(origin, left, kSideRayLength, fw::Physics::kAllLayers, &hit) ||
      fw::Physics::Raycast(origin, right, kSideRayLength, fw::Physics::kAllLayers, &hit))
    return BlocksForwardMotion(hit) ? 0.0f : value;
  return value;
}

// Moves the model child and not the root, so the root's capsule and the ground checks stay at
// ground level during flight.
void DinoPlay_CharacterController::CheckFly() {
  if (StaticStatus_Player::NowPlayer.nowCharacterIndex != 1) return;
  fw::GameObject* model = modelCharacter.get();
  if (!model) return;
  const fw::Animator* a = animator.get();
  const float h = a && a->IsName("Run") ? kFlightHeight : 0.0f;
  const float factor = std::clamp(0.2f * static_cast<float>(fw::Time::fixedTime()), 0.0f, 1.0f);
  const glm::vec3 p = model->transform().localPosition();
  model->transform().SetLocalPosition(p + (glm::vec3(0.0f, h, 0.0f) - p) * factor);
}

// Writes the height only on a hit, so callers must test the result before using it.
bool DinoPlay_CharacterController::GroundHeight(glm::vec3 at, float* height) {
  fw::RaycastHit hit;
  // From well above, so a step up a steep hill still finds the ground ahead of the feet.
  if (!fw::Physics::Raycast(at + glm::vec3(0.0f, 4.0f, 0.0f), -kUp, fw::Physics::kInfinity, kTerrainMask, &hit))
    return false;
  *height = hit.point.y;
  return true;
}

// --- late in the frame --------------------------------------------------------------------------------------------

void DinoPlay_CharacterController::LateUpdate() { AlignToGround(); }

void DinoPlay_CharacterController::AlignToGround() {
  fw::Transform& t = transform();
  const glm::vec3 up = t.up();
  fw::RaycastHit hit;
  // The ray runs along the body's own up axis, not the world's. Without a hit both the tilt and
  // the slide are skipped.
  if (!fw::Physics::Raycast(t.position() + up, -up, fw::Physics::kInfinity, kTerrainMask, &hit)) return;
  const glm::vec3 n = glm::normalize(hit.normal);
  // The target keeps the body's right and stands on the surface: forward = up x right in this frame.
  const glm::vec3 forwardOnSurface = glm::cross(n, t.right());
  // The cross product vanishes when the normal lies along the body's right, and normalising it
  // would divide by zero.
  if (glm::length2(forwardOnSurface) > 1e-8f) {
    const glm::vec3 f = glm::normalize(forwardOnSurface);
    // This is +X, the opposite of t.right(): the matrix needs a right-handed frame to be a proper
    // rotation.
    const glm::vec3 x = glm::cross(n, f);
    const glm::quat target = glm::quat_cast(glm::mat3(x, n, f));
    glm::quat current = t.rotation();
    glm::quat goal = target;
    // A quaternion and its negative are the same rotation; matching signs makes the blend take the
    // shorter way.
    if (glm::dot(current, goal) < 0.0f) goal = -goal;
    t.SetRotation(glm::normalize(current + (goal - current) * kGroundAlignFactor));
  }

  // A body tilted past the limit slides off the slope, downhill along its own axes.
  const glm::vec3 f = t.forward();
  const glm::vec3 r = t.right();
  // A forward y of -0.5 gives 30 degrees nose down. The clamp keeps a rounding error beyond 1 from
  // turning asin into NaN.
  const float noseDown = glm::degrees(std::asin(std::clamp(-f.y, -1.0f, 1.0f)));
  const float rightDown = glm::degrees(std::asin(std::clamp(-r.y, -1.0f, 1.0f)));
  if (std::abs(noseDown) > kSlideDegrees || std::abs(rightDown) > kSlideDegrees) {
    const float dt = fw::Time::deltaTime();
    // Slide speed is the angle divided by 5, so 50 degrees nose down gives 10 units a second
    // forward. Negative angles reverse the direction, and both axes contribute once either passes
    // the limit.
    t.SetPosition(t.position() + r * (dt * rightDown / 5.0f) + f * (dt * noseDown / 5.0f));
  }
}

// --- actions ------------------------------------------------------------------------------------------------------

void DinoPlay_CharacterController::AttackButton() {
  if (isCanNotMoveOrAction()) return;
  isAction = true;
  const int index = StaticStatus_Player::NowPlayer.nowCharacterIndex;
  // 1-2 for the starting character, 1-3 for the second.
  const int variant = fw::Random::Range(1, index + 3);
  if (fw::Animator* a = animator.get()) {
    a->SetInteger(kAction, variant);
    // Move returns early during an action and never reaches SetWalk, so the last walking speed
    // would otherwise remain in the animator.
    a->SetFloat(kWalk, 0.0f);
  }
  characterLookAtController.Call(&DinoPlay_CharacterLookAtController::LookAtEnemy);
}

void DinoPlay_CharacterController::GrowlButton() {
  if (isCanNotMoveOrAction()) return;
  isAction = true;
  if (fw::Animator* a = animator.get()) {
    // Kept apart from the attack variants, which use the numbers from 1 up.
    a->SetInteger(kAction, 5);
    a->SetFloat(kWalk, 0.0f);
  }
  delayGrowlTime = CheckDelayGrowlTime();
  Invoke("DelayGrowl", delayGrowlTime);
}

float DinoPlay_CharacterController::CheckDelayGrowlTime() const {
  switch (StaticStatus_Player::NowPlayer.nowCharacterIndex) {
  case 0: return 0.4f;
  case 1: return 0.5f;
  default: return 0.0f;
  }
}

// Runs by name through Invoke after the delay and tests no state again, so the growl follows even
// if the action has ended meanwhile.
void DinoPlay_CharacterController::DelayGrowl() {
  StaticDinoPlay_CharacterAttackController::Growl();
  characterControllerEffect.Call(&DinoPlay_CharacterController_Effect::PlayGrowlSoundEffect);
}
