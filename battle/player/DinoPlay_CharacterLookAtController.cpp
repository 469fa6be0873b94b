/*
 * Maintains an ordered list of enemies from trigger events and uses its first live entry as the
 * facing target. Entering and leaving only edit the list; the turn happens when LookAtEnemy is
 * called, which first prunes dead entries.
 */
#include "battle/player/DinoPlay_CharacterLookAtController.h"

#include "battle/player/DinoPlay_Tag.h"
#include "platform/core/GameObject.h"

#include <algorithm>

void DinoPlay_CharacterLookAtController::OnTriggerEnter(fw::GameObject& other) {
  if (other.tag != DinoPlay_Tag::Enemy) return;
  // An enemy whose body has several volumes enters once per volume; it is one target all the same.
  const fw::ObjectRef enemy = other;
  if (std::find(myListEnemy.begin(), myListEnemy.end(), enemy) == myListEnemy.end()) myListEnemy.push_back(enemy);
}

void DinoPlay_CharacterLookAtController::OnTriggerExit(fw::GameObject& other) {
  if (other.tag != DinoPlay_Tag::Enemy) return;
  std::erase(myListEnemy, fw::ObjectRef(other));
}

void DinoPlay_CharacterLookAtController::CheckListNullObject() {
  // Walks backward because erasing shifts the later entries down: removing index 2 moves the old
  // index 3 into its place, and that one has already been checked.
  for (size_t i = myListEnemy.size(); i-- > 0;)
    if (!myListEnemy[i]) myListEnemy.erase(myListEnemy.begin() + static_cast<std::ptrdiff_t>(i));
}

void DinoPlay_CharacterLookAtController::LookAtEnemy() {
  // Must come before the front entry is read, or a destroyed enemy at the head would block the
  // turn although live ones stand behind it.
  CheckListNullObject();
  if (myListEnemy.empty()) return;
  fw::GameObject* first = myListEnemy.front().get();
  fw::GameObject* parent = gameObject().parent();
  fw::GameObject* root = parent ? parent->parent() : nullptr;
  if (!first || !root) return;
  const glm::vec3 enemy = first->transform().position();
  const glm::vec3 target(enemy.x, parent->transform().position().y, enemy.z);
  // The marker is optional; without it the root still turns.
  if (fw::GameObject* marker = lookObj.get()) marker->transform().SetPosition(target);
  // An enemy standing exactly at the root gives no direction to face.
  const glm::vec3 from = root->transform().position();
  if (glm::length(glm::vec2(target.x - from.x, target.z - from.z)) < 1e-4f) return;
  root->transform().LookAt(target);
}
