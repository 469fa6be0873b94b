// The battle scene's wiring step: publishes the player's object and the wander and spawn points of enemies
// and bosses in StaticStatus_DinoPlayObject for everything else in the battle.
//
// AssignObject runs when the component is created (Awake), before anything in the scene starts: the point
// lists are rebuilt from the world positions of the direct children of `allNormalPoints` and `allBossPoints`,
// in child order (an absent group gives an empty list).
#pragma once

#include "platform/core/Component.h"

class DinoPlay_AssignObjectController : public fw::Behaviour<DinoPlay_AssignObjectController> {
public:
  fw::ObjectRef player;          // the player's root
  fw::ObjectRef allNormalPoints; // its children mark the enemies' move points
  fw::ObjectRef allBossPoints;   // its children mark the bosses' move points

  void Awake() override { AssignObject(); }
  void AssignObject();
};
