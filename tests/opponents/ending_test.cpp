// Fountains and the end of a battle: healing time, drying up, the closing sequences and the return Home.
#include "tests/opponents/OpponentFixture.h"

#include "battle/opponents/DinoPlay_SpecialEffect_StageClear.h"
#include "platform/view/MiniMap.h"

namespace opponents_test {
namespace {

class EndingTest : public OpponentTest {
protected:
  DinoPlay_SpecialEffectController& Sequences() {
    return *engine.FindObjectOfType<DinoPlay_SpecialEffectController>();
  }
  int Copies(const char* name) {
    int n = 0;
    // Counts active copies, so a hidden template with the same name does not add to the number.
    for (fw::GameObject* o : engine.SceneObjects()) n += o->name == name && o->activeInHierarchy();
    return n;
  }
};

TEST_F(EndingTest, AFountainCountsOnlyTheTimeInUseAndDriesUpUnderThePlayer) {
  LoadBattle(1, 1, true);
  Frames(2);
  auto* fountain = engine.FindObjectOfType<DinoPlay_HealingFountainController>();
  ASSERT_NE(fountain, nullptr);
  EXPECT_EQ(fountain->gameObject().name, "HealingFountain_1");
  // The reference turns false once the object is destroyed. The plain `fountain` pointer would
  // dangle then, so after the drying up only the reference may be asked.
  fw::ObjectRef fountainObject = fountain->gameObject();
  fw::MiniMapMarker* marker = fountain->gameObject().GetComponent<fw::MiniMapMarker>();
  ASSERT_TRUE(marker->showCircle);
  fw::GameObject& player = *StaticStatus_DinoPlayObject::player.get();
  fw::GameObject* healing = fountain->gameObject().Find("Healing");
  ASSERT_NE(healing, nullptr);
  EXPECT_EQ(healing->tag, "Healing");
  EXPECT_EQ(fountain->gameObject().Find("AwayHealingZone")->tag, "AwayHealingZone");

  // The player steps in: its status heals, the fountain counts.
  fountain->OnTriggerEnter(player);
  Player()->OnTriggerEnter(*healing);
  ASSERT_TRUE(Player()->isRecoveryHP);
  Seconds(10.0f);
  fountain->OnTriggerExit(player);
  Seconds(5.0f);
  // `healingTime` runs down from 25 s: 10 s of use leave 15, and the 5 s with the player outside
  // cost nothing. The tolerance of 0.05 covers a few frames.
  EXPECT_NEAR(fountain->healingTime, 15.0f, 0.05f);
  fountain->OnTriggerEnter(player);
  // Of the remaining 15 s this uses 14.9, so the fountain must still stand; the next 0.2 s take it
  // past zero.
  Seconds(14.9f);
  ASSERT_TRUE(fountainObject);
  Seconds(0.2f);
  EXPECT_FALSE(fountainObject) << "dried up after 25 s of use";
  // The test sends the player's status no exit from the healing volume, so the flag can only have
  // been cleared by the fountain's end.
  EXPECT_FALSE(Player()->isRecoveryHP) << "the player's healing stops with it";
}

TEST_F(EndingTest, ADriedUpFountainLeavesTheMiniMapAtOnce) {
  LoadBattle(1, 1, true);
  Frames(2);
  auto* fountain = engine.FindObjectOfType<DinoPlay_HealingFountainController>();
  fw::MiniMapMarker* marker = fountain->gameObject().GetComponent<fw::MiniMapMarker>();
  // No frame runs between this call and the checks, so the marker has to be taken off the map by
  // the call itself and not by the later destruction of the object.
  fountain->DestroyFountain();
  EXPECT_TRUE(marker->removed());
  EXPECT_FALSE(marker->showCircle);
}

TEST_F(EndingTest, ADefeatRunsOneGameOverAddsOneDeathAndReturnsHome) {
  LoadBattle(1, 1, true);
  Frames(2);
  Player()->GetDamageFromEnemy(1.0e9);
  Seconds(0.35f);
  DinoPlay_SpecialEffectController& sequences = Sequences();
  EXPECT_EQ(sequences.sequence(), "GameOver");
  EXPECT_TRUE(sequences.specialEffect_GameOver.get()->activeSelf());
  EXPECT_TRUE(sequences.effectCamera.get()->activeSelf());
  EXPECT_EQ(Enemies() + Bosses(), 0) << "the opponents leave once the battle has ended";
  // A second request (another late death, a stage clear) starts nothing more.
  sequences.PlaySpecialEffect_GameOver();
  sequences.PlaySpecialEffect_StageClear();
  EXPECT_EQ(sequences.sequence(), "GameOver");
  EXPECT_FALSE(sequences.specialEffect_StageClear.get()->activeSelf());
  // The death is not counted when the player falls but towards the end of the sequence, so the two
  // extra requests above have nothing to add to yet.
  EXPECT_EQ(StaticStatus_Game::dieCount, 0);
  // With the 0.35 s before, this is 7.4 s after the fatal hit: the death is counted and the fade
  // is running. Another 0.9 s outlasts the fade, and the count must still be one after the scene
  // change.
  Seconds(7.05f);
  EXPECT_EQ(StaticStatus_Game::dieCount, 1);
  EXPECT_EQ(engine.sceneName(), kScene) << "the fade takes 0.8 s";
  Seconds(0.9f);
  EXPECT_EQ(engine.sceneName(), "Fenwold_Home");
  EXPECT_EQ(StaticStatus_Game::dieCount, 1);
}

TEST_F(EndingTest, AStageClearStagesTheCharacterWithFireworksMovesTheCameraAt3Point5AndGoesHome) {
  LoadBattle(1, 10, true);
  Frames(2);
  DinoPlay_BossStatusController* boss = Living<DinoPlay_BossStatusController>().front();
  // One hit point left makes a single normal hit fatal, whatever the player's attack is.
  boss->HP = 1.0;
  fw::GameObject& bite = engine.CreateObject("Bite");
  bite.tag = "NormalBullet";
  boss->OnTriggerEnter(bite);
  // Slow motion: 1.3 game seconds are 6.5 real ones.
  Seconds(6.4f);
  DinoPlay_SpecialEffectController& sequences = Sequences();
  EXPECT_EQ(sequences.sequence(), "");
  Seconds(0.2f);
  ASSERT_EQ(sequences.sequence(), "StageClear");
  EXPECT_FLOAT_EQ(fw::Time::timeScale(), 1.0f);
  fw::GameObject* staged = sequences.specialEffect_StageClear.get();
  auto* stage = staged->GetComponent<DinoPlay_SpecialEffect_StageClear>();
  ASSERT_NE(stage->animator.get(), nullptr) << "the character is staged";
  EXPECT_TRUE(stage->animator.get()->GetBool("StageClear"));
  EXPECT_GE(stage->fireworkInterval, 0.3f);
  EXPECT_LE(stage->fireworkInterval, 0.5f);

  fw::GameObject* cameraRoot = sequences.effectCamera.get();
  // The position is copied now, before the sequence moves anything, and serves as the fixed target
  // for both distance checks below.
  const glm::vec3 vantage = stage->allCameraPos.front().get()->transform().position();
  Seconds(1.0f);
  EXPECT_GT(Copies("FireworkEffect"), 0);
  // One second in, the camera must still be away from the vantage point; otherwise the check at
  // 3.6 s could not show that the move at 3.5 s took place.
  EXPECT_GT(glm::distance(cameraRoot->transform().position(), vantage), 0.5f);
  Seconds(2.6f); // 3.6 s into the sequence
  EXPECT_LT(glm::distance(cameraRoot->transform().position(), vantage), 1e-3f);
  // This brings the sequence to about 7.9 s, and the next 0.9 s leave room for the fade and the
  // scene change.
  Seconds(4.3f);
  Seconds(0.9f);
  EXPECT_EQ(engine.sceneName(), "Fenwold_Home");
  EXPECT_EQ(StaticStatus_Game::dieCount, 0) << "a clear is no defeat";
}

} // namespace
} // namespace opponents_test
