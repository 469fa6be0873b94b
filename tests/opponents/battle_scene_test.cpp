// The opponents in the real battle scene ("Fenwold_Play_1": the island, the player, the battle screen), with
// the scene's own opponents hook.
#include "tests/opponents/OpponentFixture.h"

#include "battle/opponents/DinoPlay_OpponentDump.h"
#include "content/scenes/BattleScene.h"
#include "platform/automation/Automation.h"

#include <nlohmann/json.hpp>

namespace opponents_test {
namespace {

class BattleSceneTest : public OpponentTest {
protected:
  // The opponents hook is shared state outside the engine, so whatever the constructor installs
  // has to be emptied again by the destructor. Without that, a later test building this scene
  // would inherit these opponents.
  BattleSceneTest() {
    fw::Engine::RegisterScene(content::kBattleScene, content::BuildBattleScene);
    content::SetBattleOpponentsBuilder(content::battle::BuildBattleOpponents);
  }
  ~BattleSceneTest() override { content::SetBattleOpponentsBuilder({}); }

  // `cleared` can set the mission's flag but never resets it. The ASSERT leaves just this helper:
  // after a failed load the calling test records the failure and still runs on.
  void LoadRealBattle(int mission, int level, bool cleared) {
    if (cleared) StaticStatus_Mission::FindMission(mission)->isCleared = true;
    PrepareProgress(level);
    Utility_Mission::LoadMission(mission);
    ASSERT_TRUE(engine.LoadSceneNow(content::kBattleScene));
  }
};

TEST_F(BattleSceneTest, TheIslandGetsItsOpponentsFountainsAndAWaveAndTheDumpListsThem) {
  LoadRealBattle(1, 1, true);
  Frames(1);
  EXPECT_EQ(Enemies(), 1);
  EXPECT_EQ(Bosses(), 1);
  EXPECT_EQ(static_cast<int>(engine.FindObjectsOfType<DinoPlay_HealingFountainController>().size()), 3);
  EXPECT_FALSE(StaticStatus_DinoPlayObject::normalMovePoints.empty());
  Seconds(1.1f);
  EXPECT_EQ(Enemies(), 6);

  DinoPlay_OpponentDump::Register();
  const nlohmann::json dump = fw::Automation::Dump();
  ASSERT_TRUE(dump.contains("battle"));
  // Seven entries are the first frame's enemy, the wave's five and the boss.
  EXPECT_EQ(dump["battle"]["opponents"].size(), 7u);
  for (const nlohmann::json& o : dump["battle"]["opponents"]) {
    const std::string name = o["name"];
    EXPECT_TRUE(name == "COMPSOGNATHUS" || name == "OVIRAPTOR" || name == "TRICERATOPS" || name == "COMPSOGNATHUS_Boss")
        << name;
  }
  // The opponents walk on the island's mesh.
  Seconds(4.0f);
  int moved = 0;
  // Each comparison adds 0 or 1, so this counts the enemies moving faster than 0.1. One is enough,
  // because a wandering enemy may be standing idle at this moment.
  for (auto* c : engine.FindObjectsOfType<DinoPlay_EnemyController>())
    moved += glm::length(c->agent.get()->velocity()) > 0.1f;
  EXPECT_GT(moved, 0);
}

TEST_F(BattleSceneTest, TheCarnotaurusDuelHuntsTheNewcomerDownAndTheDefeatCountsOnce) {
  LoadRealBattle(3, 1, true);
  Frames(2);
  ASSERT_EQ(Bosses(), 1);
  EXPECT_EQ(Enemies(), 0);
  // A level-1 player stands still: the level-20 boss runs it down and bites until it falls.
  int frames = 0;
  // 80 frames make one second, so the bound is 90 s; a boss that cannot reach the player fails the
  // ASSERT below instead of hanging the test.
  while (!StaticStatus_Mission::NowMission.isGameEnd && frames < 80 * 90) {
    Frames(1);
    ++frames;
  }
  ASSERT_TRUE(StaticStatus_Mission::NowMission.isGameEnd) << "the boss never reached the player";
  Seconds(8.0f);
  EXPECT_EQ(StaticStatus_Game::dieCount, 1);
  EXPECT_EQ(engine.sceneName(), "Fenwold_Home");
}

} // namespace
} // namespace opponents_test
