/*
 * A coroutine that changes scenes behind a fade.
 */
#include "petgame/MT_SceneChange.h"

#include "channel/Fading.h"
#include "platform/core/Engine.h"

namespace mt {

// Taken by value, so the coroutine keeps its own name across the wait.
fw::Routine LoadScene(std::string sceneName) {
  const float wait = Fading::Ensure(fw::Engine::Current()).BeginFade(1);
  co_await fw::WaitForSeconds{wait};
  fw::Scenes::Load(sceneName);
}

} // namespace mt
