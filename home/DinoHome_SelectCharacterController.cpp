#include "home/DinoHome_SelectCharacterController.h"

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "state/StaticStatus_Player.h"

void DinoHome_SelectCharacterController::DeclareMessages(
    fw::MessageTableBuilder<DinoHome_SelectCharacterController>& t) {
  t.Add("SetMainMenuCharacter", &DinoHome_SelectCharacterController::SetMainMenuCharacter);
  t.Add("SetSelectCharacter", &DinoHome_SelectCharacterController::SetSelectCharacter);
  t.Add("SetSelectButton", &DinoHome_SelectCharacterController::SetSelectButton);
}

void DinoHome_SelectCharacterController::Start() {
  SetMainMenuCharacter();
  SetSelectCharacter();
}

fw::GameObject* DinoHome_SelectCharacterController::ShowModel(const fw::ObjectRef& stand, int index) {
  fw::GameObject* standObject = stand.get();
  fw::GameObject* mount = standObject ? standObject->child(0) : nullptr;
  if (!mount) return nullptr;
  fw::Engine& engine = gameObject().engine();
  // Removal waits for the end of the frame, so the old model is also hidden and taken off the mount at
  // once: the new one is child 0 straight away and the two are never drawn together.
  const std::vector<fw::GameObject*> old = mount->children();
  for (fw::GameObject* model : old) {
    model->SetActive(false);
    model->SetParent(nullptr);
    engine.Destroy(*model);
  }
  if (index < 0 || index >= static_cast<int>(charModel.size())) return nullptr;
  fw::GameObject* original = charModel[static_cast<size_t>(index)].get();
  if (!original) return nullptr;
  fw::GameObject& copy = engine.Instantiate(*original, original->transform().localPosition(),
                                            original->transform().localRotation(), mount);
  copy.transform().SetLocalPosition(glm::vec3(0.0f));
  // A model kept as a hidden scene object (rather than a template) is copied hidden; the copy is shown.
  copy.SetActive(true);
  return &copy;
}

void DinoHome_SelectCharacterController::SetMainMenuCharacter() {
  fw::GameObject* model = ShowModel(showModel_mainMenu, StaticStatus_Player::NowPlayer.nowCharacterIndex);
  if (!model) return;
  if (fw::GameObject* body = model->child(0))
    if (auto* animator = body->GetComponent<fw::Animator>()) animator->SetBool("Run", true);
}

void DinoHome_SelectCharacterController::SetSelectCharacter() {
  const auto& cursor = StaticStatus_Player::SelectCharacter;
  ShowModel(showModel_select, cursor.nowCharacterIndex);
  for (int i = 0; i < cursor.maxCharacterIndex && i < static_cast<int>(description.size()); ++i)
    if (fw::GameObject* panel = description[static_cast<size_t>(i)].get())
      panel->SetActive(i == cursor.nowCharacterIndex);
  SetSelectButton();
}

void DinoHome_SelectCharacterController::SetSelectButton() {
  const auto& cursor = StaticStatus_Player::SelectCharacter;
  for (size_t i = 0; i < buttonSelect.size(); ++i) {
    fw::GameObject* button = buttonSelect[i].get();
    if (!button) continue;
    if (cursor.isUnlock)
      button->SetActive(i == 0);
    else
      button->SetActive(i != 0 && static_cast<int>(i) == cursor.nowCharacterIndex);
  }
}
