// A flying reward text ("+120"): a copy of a hidden template label, started with "SetStartMove", drifts by
// `direction` × `speed` per second of game time and removes itself after 0.5 s.
//
// On an interface widget (an object with a UiRect) the drift is in reference units of the canvas, x to the
// right and y down, so (0, -1, 0) rises; on any other object it is in the object's own local axes (world
// units).
//
// Named operation: "SetStartMove" (text).
#pragma once

#include "platform/core/Component.h"

#include <glm/vec3.hpp>
#include <string>

class DinoHome_TextRewardMove : public fw::Behaviour<DinoHome_TextRewardMove> {
public:
  glm::vec3 direction{0.0f, -1.0f, 0.0f};
  float speed = 0.0f;
  bool isMove = false; // set by SetStartMove

  static constexpr float kLifetime = 0.5f; // game seconds from SetStartMove to removal

  // The object's own label becomes "+" + text; the drift starts and the object is removed 0.5 s later.
  void SetStartMove(std::string text);
  void Update() override;

  static void DeclareMessages(fw::MessageTableBuilder<DinoHome_TextRewardMove>& t) {
    t.Add("SetStartMove", &DinoHome_TextRewardMove::SetStartMove);
  }
};
