#include "content/Scenes.h"

#include "content/scenes/HomeScene.h"
#include "content/scenes/ShowcaseScene.h"
#include "platform/core/Engine.h"

namespace content {

void RegisterScenes() {
  fw::Engine::RegisterScene("Fenwold_Home", BuildHomeScene);
  fw::Engine::RegisterScene("Showcase", BuildShowcaseScene);
}

} // namespace content
