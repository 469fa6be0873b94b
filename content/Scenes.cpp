#include "content/Scenes.h"

#include "content/scenes/HomeScene.h"
#include "platform/core/Engine.h"

namespace content {

void RegisterScenes() { fw::Engine::RegisterScene("Fenwold_Home", BuildHomeScene); }

} // namespace content
