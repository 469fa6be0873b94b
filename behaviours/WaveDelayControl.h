// Glides its object between where it started and an offset from there, waiting `delayTime` game seconds at
// each end. Each frame, while waiting (isActiveMove false) the wait runs down and at its end the object sets
// off towards the other end; while moving it closes in on the goal by the factor speed × frame time, and
// counts as arrived once nearer than kArrivalDistance. With the defaults it sets off for the offset point on
// its first frame. On an interface widget the local position is its anchored position (see LocalPlacement).
#pragma once

#include "platform/core/Component.h"

#include <glm/vec3.hpp>

namespace fw {
class UiRect;
}

class WaveDelayControl : public fw::Behaviour<WaveDelayControl> {
public:
  static constexpr float kArrivalDistance = 0.02f;

  float speed = 0.0f;     // fraction of the remaining way per game second (clamped to the whole way)
  float delayTime = 0.0f; // game seconds of each wait
  float nowTime = 0.0f;   // what is left of the current wait
  glm::vec3 offsetPostion{0.0f};
  glm::vec3 firstPosition{0.0f}; // taken at start
  bool isActiveMove = false;
  bool isToTarget = false; // heading for (or waiting at) the offset point

  void Start() override;
  void Update() override;

private:
  fw::Ref<fw::UiRect> rect_; // the placing rectangle, found at start (none: the transform places it)
};
