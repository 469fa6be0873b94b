/*
 * Publishes a snapshot of the battle scene's markers: positions are copied out as plain vectors,
 * so a marker moved later has no effect until AssignObject runs again.
 */
#include "battle/player/DinoPlay_AssignObjectController.h"

#include "battle/player/StaticStatus_DinoPlayObject.h"
#include "platform/core/GameObject.h"

#include <vector>

namespace {

// Children already marked for destruction can still be listed under the group, so they are
// skipped.
std::vector<glm::vec3> ChildPositions(const fw::ObjectRef& group) {
  std::vector<glm::vec3> points;
  if (const fw::GameObject* g = group.get())
    for (const fw::GameObject* child : g->children())
      if (!child->IsPendingDestroy()) points.push_back(child->transform().position());
  return points;
}

} // namespace

void DinoPlay_AssignObjectController::AssignObject() {
  StaticStatus_DinoPlayObject::player = player;
  StaticStatus_DinoPlayObject::normalMovePoints = ChildPositions(allNormalPoints);
  StaticStatus_DinoPlayObject::bossMovePoints = ChildPositions(allBossPoints);
}
