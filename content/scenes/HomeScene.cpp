#include "content/scenes/HomeScene.h"

#include "home/DinoHome_GameController.h"
#include "platform/core/Engine.h"

namespace content {

void BuildHomeScene(fw::Engine& engine) {
  // The controller comes first: its set-up runs when it is created, before any panel starts.
  fw::GameObject& controller = engine.CreateObject("GameController");
  controller.AddComponent<DinoHome_GameController>();
}

} // namespace content
