/*
 * Storage for the shared references; both point lists start out empty.
 */
#include "battle/player/StaticStatus_DinoPlayObject.h"

fw::ObjectRef StaticStatus_DinoPlayObject::player;
std::vector<glm::vec3> StaticStatus_DinoPlayObject::normalMovePoints;
std::vector<glm::vec3> StaticStatus_DinoPlayObject::bossMovePoints;
