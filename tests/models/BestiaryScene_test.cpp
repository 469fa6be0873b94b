// The "Bestiary" viewer: all fifteen models stand on the island with their names and play their states in
// turn, swapping to their boss variants after a round.
#include "content/models/DinoAnimationCycler.h"
#include "content/models/DinoSpecies.h"
#include "content/scenes/BestiaryScene.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/view/WorldLabel.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace content;

namespace {

// Loads the complete viewer scene into a private engine and lets it run by itself: nothing here
// triggers an animation, the tests only step time and read the result. SetUp registers the scene's
// builder before loading it by name. The stands are reached through their DinoAnimationCycler,
// whose first child is the model and whose grandchild carries the Animator.
class BestiaryTest : public ::testing::Test {
protected:
  fw::Engine engine;
  fw::PhysicsWorld physics{engine};
  fw::AnimationSystem animation{engine};
  void SetUp() override {
    engine.AddSystem(&animation);
    fw::Engine::RegisterScene(kBestiaryScene, BuildBestiaryScene);
    ASSERT_TRUE(engine.LoadSceneNow(kBestiaryScene));
  }
  // Rounds up to whole 25 ms frames, so Seconds(0.025f) is exactly one frame.
  void Seconds(float s) {
    for (float t = 0.0f; t < s; t += 0.025f) engine.RunFrame(0.025f);
  }
};

TEST_F(BestiaryTest, EveryModelStandsThereWithItsName) {
  std::set<std::string> species;
  for (DinoAnimationCycler* cycler : engine.FindObjectsOfType<DinoAnimationCycler>()) {
    species.insert(cycler->species);
    fw::GameObject& stand = cycler->gameObject();
    ASSERT_GE(stand.childCount(), 1u);
    EXPECT_EQ(stand.child(0)->name, cycler->species);
    ASSERT_NE(stand.child(0)->child(0)->GetComponent<fw::Animator>(), nullptr);
    ASSERT_EQ(stand.GetComponents<fw::WorldLabel>().size(), 2u);
    EXPECT_EQ(stand.GetComponents<fw::WorldLabel>()[0]->text, cycler->species);
  }
  // Equal sizes plus the presence of each table name make the two sets identical, so no stand
  // shows an unlisted species.
  EXPECT_EQ(species.size(), DinoSpeciesTable().size());
  for (const DinoSpeciesDef& d : DinoSpeciesTable()) EXPECT_EQ(species.count(d.name), 1u) << d.name;
  EXPECT_NE(engine.Find("Ground"), nullptr);
  EXPECT_NE(engine.Find("Main Camera"), nullptr);
}

TEST_F(BestiaryTest, ModelsPlayTheirStatesInTurnAndSwapToTheBoss) {
  DinoAnimationCycler* raptor = nullptr;
  for (DinoAnimationCycler* c : engine.FindObjectsOfType<DinoAnimationCycler>())
    if (c->species == "RAPTOR") raptor = c;
  ASSERT_NE(raptor, nullptr);
  // Looked up again at each call, because the stand's first child is another model after the swap.
  auto animator = [&] { return raptor->gameObject().child(0)->child(0)->GetComponent<fw::Animator>(); };
  std::set<std::string> played;
  // At most 1200 frames of 0.025 s, so a cycler that never swaps ends the loop after 30 s.
  for (int i = 0; i < 40 * 30 && !raptor->showingBoss(); ++i) {
    Seconds(0.025f);
    played.insert(animator()->CurrentStateName());
  }
  for (const char* state : {"Idle", "Walk", "Run", "Attack", "Growl", "Die", "StageFail", "StageClear"})
    EXPECT_EQ(played.count(state), 1u) << state;
  ASSERT_TRUE(raptor->showingBoss());
  Seconds(0.1f);
  EXPECT_EQ(raptor->gameObject().child(0)->name, "RAPTOR_Boss");
  // One child means the normal model has gone, not that the boss stands beside it.
  EXPECT_EQ(raptor->gameObject().childCount(), 1u);
  EXPECT_EQ(raptor->gameObject().GetComponents<fw::WorldLabel>()[0]->text, "RAPTOR_Boss");
  // The fresh boss starts from the beginning of the round.
  EXPECT_EQ(animator()->CurrentStateName(), "Idle");
}

} // namespace
