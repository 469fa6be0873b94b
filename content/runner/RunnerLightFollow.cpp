/*
 * Writes the camera's position plus `offset` into the sun's shadow centre in LateUpdate; if the
 * light or the camera is missing, the centre keeps its last value.
 */
#include "content/runner/RunnerLightFollow.h"

#include "platform/core/GameObject.h"
#include "platform/view/SceneLighting.h"

namespace content::runner {

void RunnerLightFollow::Start() { light_ = gameObject().GetComponent<fw::SceneLighting>(); }

void RunnerLightFollow::LateUpdate() {
  fw::SceneLighting* light = light_.get();
  const fw::GameObject* camera = view.get();
  if (light && camera) light->sun.shadowCenter = camera->transform().position() + offset;
}

} // namespace content::runner
