#include "content/runner/RunnerLightFollow.h"

#include "platform/core/GameObject.h"
#include "platform/view/SceneLighting.h"

namespace content::runner {

void RunnerLightFollow::LateUpdate() {
  fw::SceneLighting* light = gameObject().GetComponent<fw::SceneLighting>();
  const fw::GameObject* camera = view.get();
  if (light && camera) light->sun.shadowCenter = camera->transform().position() + offset;
}

} // namespace content::runner
