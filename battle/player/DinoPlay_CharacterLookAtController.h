// Keeps the enemies within the player's look-at range and turns the dinosaur toward one of them when it
// attacks.
//
// Sits on a trigger volume two levels below the player's root (its parent's parent is the root). A body tagged
// "Enemy" entering the volume is appended to `myListEnemy`, leaving removes it; bosses are not tracked.
// LookAtEnemy faces the enemy that entered earliest and is still in range (not the nearest): `lookObj` is put
// under it at the height of this component's parent, and the root turns so that its forward points at it.
// Destroyed enemies are dropped from the list before it is used; an empty list leaves the heading alone.
//
// Named operation: "LookAtEnemy".
#pragma once

#include "platform/core/Component.h"

#include <vector>

class DinoPlay_CharacterLookAtController : public fw::Behaviour<DinoPlay_CharacterLookAtController> {
public:
  fw::ObjectRef lookObj;                 // a separate scene object used as the look target
  std::vector<fw::ObjectRef> myListEnemy; // in the order the enemies entered the range

  void Start() override { myListEnemy.clear(); }
  void OnTriggerEnter(fw::GameObject& other) override;
  void OnTriggerExit(fw::GameObject& other) override;

  // Removes every entry whose object is gone, walking from the last to the first.
  void CheckListNullObject();
  void LookAtEnemy();

  static void DeclareMessages(fw::MessageTableBuilder<DinoPlay_CharacterLookAtController>& t) {
    t.Add("LookAtEnemy", &DinoPlay_CharacterLookAtController::LookAtEnemy);
  }
};
