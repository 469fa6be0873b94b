/*
 * Runs fade, wait and load in that order as a coroutine.
 */
#include "runner/RunnerSceneLoader.h"

#include "channel/Fading.h"
#include "platform/core/Engine.h"

namespace RunnerSceneLoader {

// The name is taken by value so that it survives the wait.
fw::Routine LoadScene(fw::Component& owner, std::string sceneName) {
  fw::Engine& engine = owner.gameObject().engine();
  Fading* fading = owner.gameObject().GetComponent<Fading>();
  if (!fading) fading = &Fading::Ensure(engine);
  const float wait = fading->BeginFade(1);
  co_await fw::WaitForSeconds{wait};
  // An empty name still fades and waits but loads nothing.
  if (!sceneName.empty()) engine.LoadScene(sceneName);
}

} // namespace RunnerSceneLoader
