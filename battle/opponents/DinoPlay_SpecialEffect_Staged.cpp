/*
 * Builds the ending's scene on first activation: OnEnable puts the character in, starts its ending
 * animation, queues the two camera steps by name and then hands over to the derived class through
 * OnStaged.
 */
#include "battle/opponents/DinoPlay_SpecialEffect_Staged.h"

#include "battle/player/StaticDinoPlay_SpecialEffect_Camera.h"
#include "platform/core/Engine.h"
#include "state/StaticStatus_Player.h"

void DinoPlay_SpecialEffect_Staged::OnEnable() {
  // OnEnable runs on every activation; without this flag, showing the object again would add a
  // second character and queue the camera steps twice.
  if (staged_) return;
  staged_ = true;
  fw::Engine& engine = gameObject().engine();
  if (fw::GameObject* placeholder = gameObject().child(kPlaceholderChild)) engine.Destroy(*placeholder);

  const int32_t character = StaticStatus_Player::NowPlayer.nowCharacterIndex;
  // The sign is tested before the cast, because a negative index would turn into a huge size_t. An
  // index out of range adds no character, and the camera steps still run.
  if (character >= 0 && static_cast<size_t>(character) < allCharacter.size())
    if (const fw::GameObject* original = allCharacter[static_cast<size_t>(character)].get()) {
      fw::GameObject& copy = engine.Instantiate(*original, &gameObject());
      copy.transform().SetLocalPosition(glm::vec3(0.0f));
      copy.transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
      copy.SetActive(true);
      if (fw::GameObject* animated = copy.child(0)) animator = animated->GetComponent<fw::Animator>();
    }
  // Runs even when no copy was made, so an animator assigned beforehand still gets the parameter.
  if (fw::Animator* a = animator.get()) a->SetBool(EndingParameter(), true);

  const float cameraDelay = character == 0 ? kCameraDelayCharacter0 : character == 1 ? kCameraDelayCharacter1 : 0.0f;
  Invoke("SetCameraNewPos", cameraDelay);
  Invoke("WaitTimeCameraCircle", kCircleDelay);
  OnStaged();
}

void DinoPlay_SpecialEffect_Staged::SetCameraNewPos() {
  if (!allCameraPos.empty()) StaticDinoPlay_SpecialEffect_Camera::SetCameraNewPos(allCameraPos.front());
}

void DinoPlay_SpecialEffect_Staged::WaitTimeCameraCircle() { StaticDinoPlay_SpecialEffect_Camera::StartMoveCameraCircle(); }
