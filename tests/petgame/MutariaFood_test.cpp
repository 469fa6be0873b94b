// The DNA farm run headless: offline growth, the spawn cap, eating, upgrades and the grey button, the
// jackpot's run-long flag, pause and resume, and damaged counters.
#include "PetSceneFixture.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/view/Camera.h"
#include "platform/view/SpriteRenderer.h"

namespace {

// Compares two views of the same foods: the objects in the scene (OnScreen) and the controller's
// two counters (Counted). The tests expect them to agree after growth and after a resume.
class MutariaFood : public PetScene {
protected:
  int OnScreen() { return Farm().FoodsOnScreen(); }
  int Counted() { return Farm().countFood + Farm().countSpecialFood; }
  // Opens the farm with the foods counted just now, so that none grew while the player was away.
  void OpenFarm(int foods, int specials) {
    store.SetInt("countFood", foods);
    store.SetInt("countSpecialFood", specials);
    store.SetString("MyDate", Stamp(std::chrono::seconds(0)));
    Open("Mutaria_Food");
  }
  void Tap(const std::string& name) {
    // An eaten food stays in the scene until the next frame, so it has to be skipped or a second
    // tap could land on it. FAIL ends only this helper; the test itself goes on.
    for (MTFood_Food* f : engine.FindObjectsOfType<MTFood_Food>())
      if (f->gameObject().name == name && !f->eaten()) return fw::Physics::SendTap(f->gameObject());
    FAIL() << "no " << name;
  }
};

TEST_F(MutariaFood, TimeAwayGrowsFoodsFiveSecondsEachUpToTwenty) {
  struct Case {
    const char* label;
    std::string date;
    int foods;
  };
  // Growth is elapsed time / 5 s, at most 20: 52 s gives 10 and an hour stops at 20. The negative
  // age makes a date in the future, which grows nothing.
  const Case cases[] = {{"52 s", Stamp(std::chrono::seconds(52)), 10},
                        {"104 s", Stamp(std::chrono::seconds(104)), 20},
                        {"an hour", Stamp(std::chrono::seconds(3600)), 20},
                        {"unreadable", "yesterday", 20},
                        {"clock set back", Stamp(std::chrono::seconds(-300)), 0}};
  for (const Case& c : cases) {
    // Clears the counters the previous case saved, so the foods seen come from the time away
    // alone.
    store.DeleteAll();
    store.SetString("MyDate", c.date);
    Open("Mutaria_Food");
    EXPECT_EQ(OnScreen(), c.foods) << c.label;
    EXPECT_EQ(Counted(), c.foods) << c.label;
    // Opening the farm moves the date to now, so the same absence cannot be counted twice.
    EXPECT_EQ(store.GetString("MyDate"), Stamp(std::chrono::seconds(0))) << c.label;
  }
  // Restored foods count toward the cap.
  store.SetInt("countFood", 15);
  store.SetInt("countSpecialFood", 0);
  // 15 restored foods leave room for 5 of the 20 that an hour would grow.
  store.SetString("MyDate", Stamp(std::chrono::seconds(3600)));
  Open("Mutaria_Food");
  EXPECT_EQ(OnScreen(), 20);
}

TEST_F(MutariaFood, AFoodIsBornEveryFiveSecondsAndFadesIn) {
  // No date is stored here and nothing grows, unlike a date that is present but unreadable, which
  // counts as 20 foods.
  Open("Mutaria_Food");
  EXPECT_EQ(OnScreen(), 0);
  Seconds(4.9f);
  EXPECT_EQ(OnScreen(), 0);
  Seconds(0.2f);
  ASSERT_EQ(OnScreen(), 1);
  auto* food = engine.FindObjectOfType<MTFood_Food>();
  EXPECT_LT(food->gameObject().GetComponent<fw::SpriteRenderer>()->color.a, 0.5f);
  Seconds(3.0f);
  EXPECT_TRUE(food->isBornComplete);
  // Long enough for a 21st birth, so it is the cap that holds the number at 20.
  Seconds(100.0f);
  EXPECT_EQ(OnScreen(), 20) << "never more than 20";
  // A birth may be of either kind, so only the sum is certain.
  EXPECT_EQ(Stored("countFood") + Stored("countSpecialFood"), 20);
}

TEST_F(MutariaFood, FoodValuesAtTheTopOfTheFarmAndOfThePet) {
  // Both foods reach the top value by different ways: the ordinary one from farm level 11, the
  // special one from form 12. Each gives 12.
  store.SetInt("NowAlien", 12);
  store.SetInt("NowFarnLevel", 11);
  OpenFarm(1, 1);
  EXPECT_EQ(engine.FindObjectOfType<MTFood_Food>()->gameObject().GetComponent<fw::SpriteRenderer>()->sprite,
            "pet_food_11");
  Tap("SpecialFood");
  // The total and the counter are saved by the tap itself; the food's object goes a frame later.
  EXPECT_EQ(Stored("TotalDNA"), 12);
  EXPECT_EQ(Stored("countSpecialFood"), 0);
  Tap("NormalFood");
  EXPECT_EQ(Stored("TotalDNA"), 24);
  EXPECT_EQ(Stored("countFood"), 0);
  EXPECT_EQ(Farm().DNA_Show.get()->text, "24");
  Frames(1);
  EXPECT_EQ(OnScreen(), 0);
  EXPECT_NE(engine.Find("DNA_Score"), nullptr) << "the score rises";
  Seconds(1.1f);
  EXPECT_EQ(engine.Find("DNA_Score"), nullptr) << "and goes after a second";
  EXPECT_EQ(Farm().Upgrade_text.get()->text, "UPGRADE\nMAX");
}

TEST_F(MutariaFood, APressOnTheScreenEatsTheFoodUnderIt) {
  OpenFarm(1, 0);
  const glm::vec2 screen(1280.0f, 720.0f);
  fw::Camera* camera = fw::Camera::main();
  ASSERT_NE(camera, nullptr);
  auto* food = engine.FindObjectOfType<MTFood_Food>();
  const glm::vec3 at = food->transform().position();
  // Follows a real press: the food's place becomes a pixel, the pixel a ray, and the ray picks the
  // food. The same screen size must be used throughout or the ray would point elsewhere.
  auto pixel = camera->WorldToScreenPoint(at, screen);
  ASSERT_TRUE(pixel.has_value());
  EXPECT_NEAR(camera->ScreenPointToPlaneZ(*pixel, screen)->x, at.x, 1e-3f) << "the plane point under the pixel";
  glm::vec3 origin, direction;
  camera->ScreenPointToRay(*pixel + glm::vec2(300.0f, 0.0f), screen, &origin, &direction);
  EXPECT_FALSE(fw::Physics::TapFromCamera(origin, direction)) << "a press beside it misses";
  camera->ScreenPointToRay(*pixel, screen, &origin, &direction);
  EXPECT_TRUE(fw::Physics::TapFromCamera(origin, direction));
  // One ordinary food at farm level 0 is worth 1.
  EXPECT_EQ(Stored("TotalDNA"), 1);
}

TEST_F(MutariaFood, TheUpgradeIsGreyAndRefusedWhileTheFarmIsNotBelowTheForm) {
  // 500 covers the price of 25, so the refusal comes from the levels alone: farm level 0 is not
  // below form 0.
  store.SetInt("TotalDNA", 500);
  Open("Mutaria_Food");
  EXPECT_TRUE(Farm().UpgradeButtonGrey());
  EXPECT_EQ(Farm().UpgradeButton.get()->color, glm::vec4(145.0f / 255.0f, 145.0f / 255.0f, 145.0f / 255.0f, 1.0f));
  EXPECT_EQ(Farm().Upgrade_text.get()->text, "UPGRADE\n25");
  Click("Upgrade");
  // Stored gives -999 for a key that was never written.
  EXPECT_EQ(Stored("NowFarnLevel"), -999) << "nothing written";
  EXPECT_EQ(Farm().totalDNA, 500);
}

TEST_F(MutariaFood, AnUpgradeChargesItsPriceAndTurnsTheOrdinaryFoods) {
  store.SetInt("NowAlien", 3);
  store.SetInt("NowFarnLevel", 2);
  // Exactly the price from level 2, so equality is enough and 0 is left.
  store.SetInt("TotalDNA", 105);
  OpenFarm(4, 1);
  EXPECT_FALSE(Farm().UpgradeButtonGrey());
  EXPECT_EQ(Farm().UpgradeButton.get()->color, glm::vec4(1.0f, 96.0f / 255.0f, 96.0f / 255.0f, 1.0f));
  EXPECT_EQ(Farm().upgradeValue, 105);
  ASSERT_TRUE(Click("Upgrade"));
  EXPECT_EQ(Stored("TotalDNA"), 0);
  EXPECT_EQ(Stored("NowFarnLevel"), 3);
  EXPECT_EQ(Farm().DNA_Show.get()->text, "0");
  EXPECT_NE(engine.Find("UpgradeEffect"), nullptr);
  Frames(1);
  int normal = 0, special = 0;
  for (MTFood_Food* f : engine.FindObjectsOfType<MTFood_Food>()) {
    const std::string& sprite = f->gameObject().GetComponent<fw::SpriteRenderer>()->sprite;
    if (f->isSpecialFood) {
      ++special;
      EXPECT_EQ(sprite, "pet_food_3") << "special foods follow the pet's form and stay";
    } else {
      ++normal;
      EXPECT_EQ(sprite, "pet_food_3");
    }
  }
  EXPECT_EQ(normal, 4);
  EXPECT_EQ(special, 1);
  // The pet has to evolve before the farm can be raised again.
  EXPECT_TRUE(Farm().UpgradeButtonGrey()) << "level 3 is no longer below form 3";
  EXPECT_EQ(Farm().Upgrade_text.get()->text, "UPGRADE\n165");
  Seconds(2.1f);
  EXPECT_EQ(engine.Find("UpgradeEffect"), nullptr);
}

TEST_F(MutariaFood, TheJackpotComesWithEveryThirdHomeVisitAndWaitsUntilTaken) {
  store.SetString("MyDate", Stamp(std::chrono::seconds(0)));
  // The visit count is static, so it can be set without opening the home.
  MTHome_GameController::count = 1;
  Open("Mutaria_Food");
  Seconds(1.1f);
  EXPECT_FALSE(MTFood_MoreDNA::isCanShowClip);
  Click("MoreDNA");
  EXPECT_EQ(OnScreen(), 0);

  MTHome_GameController::count = 3;
  Open("Mutaria_Food");
  Seconds(1.1f);
  EXPECT_TRUE(MTFood_MoreDNA::isCanShowClip);
  // 4 is no multiple of 3, so an offer seen now can only be the one left from visit 3.
  MTHome_GameController::count = 4;
  Open("Mutaria_Food");
  Seconds(1.1f);
  EXPECT_TRUE(MTFood_MoreDNA::isCanShowClip) << "an offer not taken stays for the run";
  Click("MoreDNA");
  EXPECT_EQ(OnScreen(), 20);
  EXPECT_FALSE(MTFood_MoreDNA::isCanShowClip);
  // The count is still 4, so reopening the farm does not bring the offer back.
  Open("Mutaria_Food");
  Seconds(1.1f);
  EXPECT_FALSE(MTFood_MoreDNA::isCanShowClip) << "taken: back only on a visit after the next third";
}

TEST_F(MutariaFood, APauseAndResumeKeepsTheScreenEqualToTheCounters) {
  OpenFarm(6, 1);
  EXPECT_EQ(OnScreen(), 7);
  engine.SendApplicationPause(true);
  // Frames do not move the pinned clock; only this change makes the farm see 52 s of absence,
  // which is 10 foods.
  now += std::chrono::seconds(52);
  engine.SendApplicationPause(false);
  Frames(1);
  EXPECT_EQ(Counted(), 17) << "7 lying there and 10 grown while away";
  EXPECT_EQ(OnScreen(), Counted());
  EXPECT_EQ(Stored("countFood") + Stored("countSpecialFood"), Counted());
}

TEST_F(MutariaFood, DamagedLevelsAndCountersAreKeptInBounds) {
  store.SetInt("NowFarnLevel", 99);
  store.SetInt("NowAlien", -7);
  store.SetInt("countFood", 1000000);
  store.SetInt("TotalDNA", -3);
  store.SetString("MyDate", Stamp(std::chrono::seconds(0)));
  // Catches what the damaged values print, to keep it out of the test output.
  testing::internal::CaptureStderr();
  Open("Mutaria_Food");
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(Farm().nowFarmLevel, 11);
  EXPECT_EQ(OnScreen(), 20);
  EXPECT_EQ(Stored("countFood"), 20);
  EXPECT_EQ(Farm().totalDNA, 0);
  Tap("NormalFood");
  // 0 + 12: the eaten food was added to the corrected total, not to the stored -3, which would
  // have given 9.
  EXPECT_EQ(Stored("TotalDNA"), 12);
}

} // namespace
