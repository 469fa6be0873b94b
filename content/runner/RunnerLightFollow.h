// Keeps the sun's shadow box on the part of the shaft the view shows: the shadow map covers a small area
// sharply, so it moves with the view instead of covering an endless shaft.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <glm/vec3.hpp>

namespace fw {
class SceneLighting;
}

namespace content::runner {

class RunnerLightFollow : public fw::Behaviour<RunnerLightFollow> {
public:
  fw::ObjectRef view;               // the camera
  glm::vec3 offset{0.0f, 0.0f, 12.0f}; // from the camera to the shaft's plane
  void Start() override;
  void LateUpdate() override;

private:
  fw::Ref<fw::SceneLighting> light_; // its object's light, found at start
};

} // namespace content::runner
