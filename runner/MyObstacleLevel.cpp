/*
 * Empties a container on a message: its children are destroyed, the container itself stays, and an
 * unset one is skipped.
 */
#include "runner/MyObstacleLevel.h"

#include "platform/core/Engine.h"

void MyObstacleLevel::DeclareMessages(fw::MessageTableBuilder<MyObstacleLevel>& t) {
  t.Add("SetAllBall", &MyObstacleLevel::SetAllBall);
}

void MyObstacleLevel::SetAllBall(int /*level*/) {
  fw::GameObject* set = AllBallLevel.get();
  if (!set) return;
  for (fw::GameObject* item : set->children()) set->engine().Destroy(*item);
}
