// Holds one obstacle piece's set of collectable items. SetAllBall removes every item of the set (the level
// argument is not used); no game code calls it, a scene may.
//
// Named operation: "SetAllBall" (number).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class MyObstacleLevel : public fw::Behaviour<MyObstacleLevel> {
public:
  fw::ObjectRef AllBallLevel; // the parent of the items

  void SetAllBall(int level);

  static void DeclareMessages(fw::MessageTableBuilder<MyObstacleLevel>& t);
};
