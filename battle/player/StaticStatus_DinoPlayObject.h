// Process-wide references that the battle scene publishes when it is created: the player's root object and
// the wander and spawn points of enemies and bosses.
//
// Filled by the battle's object-assignment step as the scene is built; read by the spawner and the opponents
// after that. They are never cleared: after the battle scene was left, `player` reads as absent and the
// point lists hold the last battle's points until the next battle refills them.
#pragma once

#include "platform/core/Ref.h"

#include <glm/vec3.hpp>
#include <vector>

struct StaticStatus_DinoPlayObject {
  static fw::ObjectRef player;                     // the player's root (tag "Player")
  static std::vector<glm::vec3> normalMovePoints;  // enemies' wander and spawn points (world positions)
  static std::vector<glm::vec3> bossMovePoints;    // bosses' wander and spawn points
};
