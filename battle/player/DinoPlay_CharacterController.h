// The player's dinosaur: takes the chosen character's model, moves it by the on-screen joystick, keeps it on
// and aligned to the ground, refuses to walk into opponents, and starts attacks and growls.
//
// Sits on the player's root (tag "Player", a capsule, the status and effect components beside it). The
// root's child number 1 is a placeholder that Start replaces by a copy of allCharacter[nowCharacterIndex];
// the copy's first child carries the Animator (parameters "Action" int, "Walk" float; states "Attack",
// "Attack 2", "Attack 3", "Growl", "Run").
//
// Hooks:
//   Start        ChangeModelByCharacterIndex; rayCastPost := the front of the capsule.
//   FixedUpdate  CheckActionFinish, Move, CheckFly. Speeds are per second of the fixed clock: 15, or 45 while
//                StaticStatus_Player::NowPlayer.isRunning, for any deflection of the stick. The stick's up is
//                the world's forward (+Z) and its right the world's right (-X), whatever the camera does.
//                After moving, the body's height follows the terrain under it (layer 9), as gravity would; a
//                step onto ground below minGroundHeight (the sea) or off the terrain is refused.
//   LateUpdate   ground alignment: tilts toward the terrain's normal (factor 0.025 a frame); a body tilted
//                more than 25 degrees slides downhill.
// While an action plays (isAction, or an action state is current) or NowMission.isWaitStageClear is set, the
// dinosaur neither moves nor turns.
//
// Named operations: "AttackButton", "GrowlButton", "DelayGrowl" (the growl's delayed half: 0.4 s for
// character 0, 0.5 s for character 1).
#pragma once

#include "battle/player/DinoPlay_CharacterController_Effect.h"
#include "battle/player/DinoPlay_CharacterLookAtController.h"
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/ui/Joystick.h"

#include <glm/vec3.hpp>
#include <limits>
#include <vector>

class DinoPlay_CharacterStatusController;

class DinoPlay_CharacterController : public fw::Behaviour<DinoPlay_CharacterController> {
public:
  // --- set in the scene --------------------------------------------------------------------------------------
  fw::Ref<DinoPlay_CharacterLookAtController> characterLookAtController;
  fw::Ref<DinoPlay_CharacterController_Effect> characterControllerEffect;
  std::vector<fw::ObjectRef> allCharacter; // model templates by character index (hidden objects or templates)
  fw::Ref<fw::Joystick> myJoystick;
  fw::Ref<DinoPlay_CharacterStatusController> characterStatusController;

  // --- state -----------------------------------------------------------------------------------------------
  fw::Ref<fw::Animator> animator; // on the created model's first child
  fw::ObjectRef modelCharacter;
  bool isAction = false;
  float multiRunSpeed = 1.0f;
  float speed = 0.0f;              // forward speed of the last physics step, units per second
  glm::vec3 rayCastPost{0.0f};     // local offset of the forward rays' origin: the front of the capsule
  float delayGrowlTime = 0.0f;
  // The lowest ground the dinosaur may walk onto (the shore): a step onto lower ground, or off the terrain,
  // is refused, so the player cannot leave the island. Without a limit, any ground (or none) will do.
  float minGroundHeight = -std::numeric_limits<float>::infinity();

  static constexpr float kWalkSpeed = 15.0f;
  static constexpr float kRunMultiplier = 3.0f;
  static constexpr float kFrontRayLength = 1.3f;
  static constexpr float kSideRayLength = 1.5f;
  static constexpr float kSideRayDegrees = 55.0f;
  static constexpr float kGroundAlignFactor = 0.025f;
  static constexpr float kSlideDegrees = 25.0f;
  static constexpr float kFlightHeight = 0.7f;
  static constexpr int kTerrainMask = 1 << 9;

  void Start() override;
  void FixedUpdate() override;
  void LateUpdate() override;

  void AttackButton();
  void GrowlButton();
  void DelayGrowl();
  bool isCanNotMoveOrAction() const;
  float CheckDelayGrowlTime() const;

  // --- the steps (public for tests and tools) -----------------------------------------------------------------
  void ChangeModelByCharacterIndex();
  void CheckActionFinish();
  void Move();
  // Turns toward the move vector `m` (world), faster the further behind the body it points.
  void RotatePlayer(glm::vec3 m);
  // 0 when an "Enemy" or "Boss" is right in front (1.3 ahead, or 1.5 at 55 degrees to either side), else value.
  float CheckEnemyFrontPlayer(float value) const;
  void CheckFly();
  void AlignToGround();
  // The terrain's height under `at` (layer 9); false where there is none.
  static bool GroundHeight(glm::vec3 at, float* height);

  // The move vector of a stick deflection (x right, y up): y along world forward, x along world right.
  static glm::vec3 MoveVector(glm::vec2 stick);

  static void DeclareMessages(fw::MessageTableBuilder<DinoPlay_CharacterController>& t);

private:
  void SetWalk(float value);
};
