// The scene's sun, ambient light and fog. The sun shines along its object's forward (+Z); one per scene (the
// first found is used; without one the renderer's defaults apply).
#pragma once

#include "platform/core/Component.h"
#include "platform/render/RenderFrame.h"

namespace fw {

class SceneLighting : public Behaviour<SceneLighting> {
public:
  DirectionalLight sun;             // its direction is taken from the object each frame
  glm::vec3 ambientSky{0.50f, 0.56f, 0.66f};
  glm::vec3 ambientGround{0.36f, 0.32f, 0.27f};
  Fog fog;
};

} // namespace fw
