#include "runner/MyObstacleGenerator.h"

#include "platform/core/Engine.h"
#include "platform/core/Random.h"

#include <glm/geometric.hpp>

void MyObstacleGenerator::Update() {
  if (Obstacles.empty()) return;
  fw::Engine& engine = gameObject().engine();
  // The ball is gone after a deadly touch: nothing is left to keep ahead of.
  while (fw::GameObject* ball = player.get()) {
    if (glm::distance(transform().position(), ball->transform().position()) >= kAheadDistance) break;
    const int pick = fw::Random::Range(0, static_cast<int32_t>(Obstacles.size()));
    if (const fw::GameObject* piece = Obstacles[size_t(pick)].get())
      engine.Instantiate(*piece, transform().position(), transform().rotation());
    ++count;
    transform().Translate(glm::vec3(0.0f, -kPieceHeight, 0.0f));
  }
}
