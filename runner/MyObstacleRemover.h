// The remover volume above the view: a trigger that removes the piece of every collider tagged "Block" that
// enters it (the collider's parent object is the piece), so a run of any length keeps a bounded number of
// pieces. It rides with the view on a kinematic body, which is what lets it meet the pieces' static colliders.
#pragma once

#include "platform/core/Component.h"

class MyObstacleRemover : public fw::Behaviour<MyObstacleRemover> {
public:
  int32_t removed = 0; // pieces removed so far

  void OnTriggerEnter(fw::GameObject& other) override;
};
