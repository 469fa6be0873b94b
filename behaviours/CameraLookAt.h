// Trails the player at the offset it started with: at start it records the player's position minus its own
// (delX, delY, delZ) and becomes active; each physics step while active it moves towards the player's position
// minus that offset by the factor physics step × speed (clamped to 0..1). Without a player at start it stays
// inactive. firstX and tagetY are kept for the scenes that set them; the rule does not read them.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class CameraLookAt : public fw::Behaviour<CameraLookAt> {
public:
  fw::ObjectRef player;
  float firstX = 0.0f;
  float delX = 0.0f, delY = 0.0f, delZ = 0.0f;
  float tagetY = 0.84f;
  float speed = 5.0f; // per game second
  bool isActive = false;

  void Start() override;
  void FixedUpdate() override;
};
