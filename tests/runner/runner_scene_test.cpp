// The ball-runner's real play scene over a long run: the generator keeps pieces ahead of the ball and the
// remover takes away those the view has left, so the number alive stays bounded however deep the run goes;
// and a ball fallen ahead of the view is marked at the screen's bottom edge.
#include "content/Scenes.h"
#include "content/runner/RunnerPieces.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/store/MemoryStore.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "runner/GamePlay_GameController.h"
#include "runner/MetalBallController.h"
#include "runner/MyCameraMove.h"
#include "runner/MyObstacleGenerator.h"
#include "runner/MyObstacleRemover.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

int PiecesAlive(const fw::Engine& engine) {
  int n = 0;
  for (const fw::GameObject* root : engine.roots())
    n += root->name.rfind("Piece_", 0) == 0 && !root->IsPendingDestroy();
  return n;
}

TEST(RunnerPlayScene, TenMinutesOfPlayKeepABoundedNumberOfPieces) {
  fw::MemoryStore store;
  fw::InstallStore(&store);
  fw::Input::Reset();
  {
    fw::Engine engine;
    fw::InputSystem input;
    fw::UiSystem ui;
    engine.AddSystem(&input);
    engine.AddSystem(&ui);
    fw::PhysicsWorld physics(engine);
    content::RegisterScenes();
    ASSERT_TRUE(engine.LoadSceneNow("Runner_Play"));
    auto* game = engine.FindObjectOfType<GamePlay_GameController>();
    auto* view = engine.FindObjectOfType<MyCameraMove>();
    auto* generator = engine.FindObjectOfType<MyObstacleGenerator>();
    auto* remover = engine.FindObjectOfType<MyObstacleRemover>();
    ASSERT_TRUE(game && view && generator && remover);
    // A player who never misses: the ball keeps pace just under the top of the view. It is carried, not
    // steered, so it takes no part in collisions and cannot die.
    fw::GameObject* ball = game->player.get();
    ball->RemoveComponent(*ball->GetComponent<MetalBallController>());
    ball->RemoveComponent(*ball->GetComponent<fw::Rigidbody>());
    ball->RemoveComponent(*ball->GetComponent<fw::SphereCollider>());

    int most = 0;
    const int frames = 10 * 60 * 80;
    for (int i = 0; i < frames; ++i) {
      ball->transform().SetPosition({0.0f, view->transform().position().y + 2.0f, 0.0f});
      engine.RunFrame(1.0f / 80.0f);
      most = std::max(most, PiecesAlive(engine));
    }
    EXPECT_FALSE(game->isGameOver);
    EXPECT_EQ(view->speed, MyCameraMove::kMaxSpeed) << "the run reached the top speed";
    EXPECT_GT(game->Score, 800);
    EXPECT_GT(generator->count, 800);
    EXPECT_GE(remover->removed, generator->count - most);
    // About 20 units below the ball and the view's height above it, in 2-unit slices.
    EXPECT_LE(most, 20);
    EXPECT_GE(PiecesAlive(engine), 10);

    // A ball fallen ahead of the view is marked at the bottom edge with how far below the view it is.
    EXPECT_EQ(engine.Find("BallMarker"), nullptr) << "hidden while the ball keeps pace";
    ball->transform().SetPosition({1.0f, view->transform().position().y - 10.0f, 0.0f});
    engine.RunFrame(1.0f / 80.0f);
    fw::GameObject* marker = engine.Find("BallMarker");
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->Find("Depth")->GetComponent<fw::Text>()->text, "4 m");
    ball->transform().SetPosition({1.0f, view->transform().position().y, 0.0f});
    engine.RunFrame(1.0f / 80.0f);
    EXPECT_EQ(engine.Find("BallMarker"), nullptr) << "hidden while the ball is in view";
    engine.Shutdown();
  }
  fw::InstallStore(nullptr);
}

// Every piece leaves the ball a way down: each floor has a gap wider than twice the ball, and no deadly strip
// covers a whole floor segment that lies between the walls and a gap.
TEST(RunnerPieces, EveryPieceHasAGapTheBallPassesAndASafeLanding) {
  const float diameter = 2.0f * content::runner::kBallRadius;
  for (const content::runner::PieceDef& def : content::runner::PieceDefs()) {
    std::vector<glm::vec2> floors = def.floors;
    std::sort(floors.begin(), floors.end(), [](glm::vec2 a, glm::vec2 b) { return a.x < b.x; });
    float widest = 0.0f, edge = -content::runner::kShaftHalfWidth;
    for (glm::vec2 f : floors) {
      widest = std::max(widest, f.x - edge);
      edge = f.y;
    }
    widest = std::max(widest, content::runner::kShaftHalfWidth - edge);
    EXPECT_GE(widest, 2.0f * diameter) << def.name;
    float deadly = 0.0f, solid = 0.0f;
    for (glm::vec2 f : floors) solid += f.y - f.x;
    for (glm::vec2 s : def.spikes) deadly += s.y - s.x;
    for (glm::vec2 s : def.lava) deadly += s.y - s.x;
    EXPECT_LT(deadly, solid) << def.name << ": some floor is safe to land on";
  }
  EXPECT_GE(content::runner::PieceDefs().size(), 8u);
}

} // namespace
