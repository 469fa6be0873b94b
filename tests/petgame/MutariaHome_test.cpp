// The pet's home run headless: the first story, feeding and its limits, the evolution show, the diary, the
// advert on the hunt button, damaged stored values, and DNA kept when the scene is left mid-flight.
#include "PetSceneFixture.h"

#include "petgame/BGSoundController.h"
#include "petgame/MTHome_Diary.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "petgame/DNAFeed_new.h"
#include "platform/view/Camera.h"
#include "platform/view/SpriteRenderer.h"

namespace {

// Short ways to the story panel and the diary. They go through Home() at each call, because
// opening the scene again makes a new controller.
class MutariaHome : public PetScene {
protected:
  MTHome_Diary& Diary() { return *Home().Diary.get()->GetComponent<MTHome_Diary>(); }
  bool StoryShown() { return Home().DescriptionEvol.get()->activeSelf(); }
  std::string StoryText() { return Home().DescriptionEvol_text.get()->text; }
};

TEST_F(MutariaHome, ANewPlayerSeesTheFirstStoryOnceAndStartsAtFormZero) {
  // No FirstPlay key is stored, and that is what makes this a first visit. Later tests store 1 to
  // skip the story.
  Open("Mutaria_Home");
  EXPECT_TRUE(StoryShown());
  EXPECT_EQ(StoryText(), MT_EvolutionTable::Story(0));
  EXPECT_EQ(Stored("FirstPlay"), 1);
  EXPECT_FALSE(store.GetString("MyDate").empty());
  EXPECT_EQ(Home().nowMonster, 0);
  EXPECT_EQ(Home().DNA_require, 1);
  EXPECT_EQ(Home().evolDNA, 20.0f);
  EXPECT_EQ(Home().DNA_require_text.get()->text, "1");
  EXPECT_TRUE(Click("CloseDescriptionEvol"));
  EXPECT_FALSE(StoryShown());

  Open("Mutaria_Home");
  EXPECT_FALSE(StoryShown()) << "a later visit does not show it";
  // Counts creations of the home in this run; the fixture starts it at 0.
  EXPECT_EQ(MTHome_GameController::count, 2);
}

TEST_F(MutariaHome, SeventeenQuickPressesFlySixteenMorselsChargedOnlyWhenEaten) {
  store.SetInt("TotalDNA", 100);
  Open("Mutaria_Home");
  // The 17th press still reaches the button and returns true; it is the controller that launches
  // no more than 16.
  for (int i = 0; i < 17; ++i) EXPECT_TRUE(Click("Feed"));
  EXPECT_EQ(Home().MorselsInFlight(), 16);
  // There are two totals: the controller's drops at launch, while the stored one drops when a
  // morsel is eaten.
  EXPECT_EQ(Home().totalDNA, 84) << "the display counts the launched ones";
  EXPECT_EQ(Stored("TotalDNA"), 100) << "nothing is charged before a morsel is eaten";
  Seconds(40.0f);
  EXPECT_EQ(Home().MorselsInFlight(), 0);
  EXPECT_EQ(Stored("TotalDNA"), 84);
  // 16 stays below the 20 that form 0 needs, so no evolution interferes with the sums.
  EXPECT_EQ(Stored("NowDNA"), 16);
  EXPECT_EQ(Home().nowDNA, 16.0f);
}

TEST_F(MutariaHome, AHeldMorselFollowsThePointerWithinTheHome) {
  store.SetInt("FirstPlay", 1);
  store.SetInt("TotalDNA", 3);
  Open("Mutaria_Home");
  Click("Feed");
  Frames(1);
  auto* morsel = engine.FindObjectOfType<DNAFeed_new>();
  ASSERT_NE(morsel, nullptr);
  const glm::vec2 screen(1280.0f, 720.0f);
  // The pointer must already be down on the morsel when the tap arrives, since the drag lasts only
  // as long as it is held.
  fw::Input::SetPointer(*fw::Camera::main()->WorldToScreenPoint(morsel->transform().position(), screen), true, screen);
  Frames(1);
  fw::Physics::SendTap(morsel->gameObject());  // the press landed on it
  // Dragged far past the right edge: the aim stays inside the home.
  fw::Input::SetPointer(*fw::Camera::main()->WorldToScreenPoint({9.0f, 1.0f, 0.0f}, screen), true, screen);
  Frames(1);
  // x is cut from 9 to the home's edge at 3.3, while y = 1 lies inside and is kept.
  EXPECT_NEAR(morsel->target.x, 3.3f, 1e-4f);
  EXPECT_NEAR(morsel->target.y, 1.0f, 1e-3f);
  fw::Input::SetPointer({0.0f, 0.0f}, false, screen);
  Frames(1);
  EXPECT_FALSE(morsel->isDragged) << "let go";
}

TEST_F(MutariaHome, ReachingTheThresholdDestroysTheMorselsInFlightWithoutChargingThem) {
  store.SetInt("TotalDNA", 10);
  // One short of the 20 that form 0 needs, so the first morsel eaten starts the evolution while
  // four are still flying.
  store.SetInt("NowDNA", 19);
  store.SetInt("FirstPlay", 1);
  Open("Mutaria_Home");
  for (int i = 0; i < 5; ++i) Click("Feed");
  EXPECT_EQ(Home().totalDNA, 5);
  // Waits for the first morsel to be eaten instead of assuming a flight time. The limit of 4000
  // frames, 50 s, turns a morsel that never arrives into a failed check and not an endless loop.
  for (int i = 0; i < 4000 && Home().MorselsInFlight() == 5; ++i) Frames(1);
  Frames(1);
  EXPECT_EQ(Home().MorselsInFlight(), 0) << "the others went with the evolution";
  EXPECT_EQ(Stored("TotalDNA"), 9) << "only the eaten one was paid for";
  // The display returns from 5 to 9, because the four destroyed morsels were never paid for.
  EXPECT_EQ(Home().totalDNA, 9);
  // The new form is stored when the show begins, so leaving during it would not undo the
  // evolution.
  EXPECT_EQ(Stored("NowAlien"), 1);
  EXPECT_EQ(Stored("NowDNA"), 0);
  EXPECT_FALSE(Home().isActiveFeed);
  // The button may or may not accept the press; what matters is that no morsel flies.
  EXPECT_FALSE(Click("Feed") && Home().MorselsInFlight() > 0) << "no feeding during the show";
}

TEST_F(MutariaHome, TheEvolutionShowKeepsItsStepsAndEndsWithTheNewStory) {
  store.SetInt("TotalDNA", 5);
  store.SetInt("NowDNA", 19);
  store.SetInt("FirstPlay", 1);
  Open("Mutaria_Home");
  Click("Feed");
  for (int i = 0; i < 4000 && !Pet().isActiveEvolution; ++i) Frames(1);
  ASSERT_TRUE(Pet().isActiveEvolution);
  auto* picture = Pet().gameObject().GetComponent<fw::SpriteRenderer>();
  auto* music = engine.Find("BGSoundPlay")->GetComponent<BGSoundController>();
  EXPECT_TRUE(music->isMuted());
  // Just before the picture changes at 2.5 s. The next wait ends at 2.6 s, just after it.
  Seconds(2.4f);
  EXPECT_EQ(picture->sprite, "pet_form_0") << "the old form until 2.5 s";
  EXPECT_LT(picture->color.a, 0.05f) << "the pet has faded to black";
  Seconds(0.2f);
  EXPECT_EQ(picture->sprite, "pet_form_1");
  EXPECT_NE(engine.Find("Evolution_Effect"), nullptr);
  Seconds(8.6f);  // 11.2 s into the show
  EXPECT_TRUE(Pet().isActiveEvolution);
  EXPECT_FALSE(StoryShown());
  // 11.7 s into the show, which is over by then: feeding, music and colour are back together with
  // the story.
  Seconds(0.5f);
  EXPECT_FALSE(Pet().isActiveEvolution);
  EXPECT_TRUE(Home().isActiveFeed);
  EXPECT_TRUE(StoryShown());
  EXPECT_EQ(StoryText(), MT_EvolutionTable::Story(1));
  EXPECT_EQ(Home().DNA_require, 2);
  // 20 * 2^2 for form 1.
  EXPECT_EQ(Home().evolDNA, 80.0f);
  EXPECT_EQ(Home().Progress_fill.get()->fillAmount, 0.0f);
  EXPECT_FALSE(music->isMuted());
  EXPECT_EQ(picture->color, glm::vec4(1.0f)) << "the pet's colour is back";
}

TEST_F(MutariaHome, CostsAtTheLastFedFormAndRefusalAtTheFinalOne) {
  store.SetInt("FirstPlay", 1);
  store.SetInt("TotalDNA", 1000);
  store.SetInt("NowAlien", 13);
  Open("Mutaria_Home");
  // Form 13 is the last that can be fed: 14 DNA a morsel and 20 * 14^2 = 3920 to evolve. One press
  // therefore takes 1000 to 986.
  EXPECT_EQ(Home().DNA_require, 14);
  EXPECT_EQ(Home().evolDNA, 3920.0f);
  Click("Feed");
  EXPECT_EQ(Home().totalDNA, 986);

  // 14 is the final form, and numbers outside the range are treated like it.
  for (int form : {14, 20, -2}) {
    store.SetInt("NowAlien", form);
    Open("Mutaria_Home");
    Click("Feed");
    EXPECT_EQ(Home().MorselsInFlight(), 0) << form;
    // Still 1000, because the morsel launched at form 13 was never eaten and so never charged to
    // the store.
    EXPECT_EQ(Home().totalDNA, 1000) << form;
    EXPECT_EQ(Home().Progress_fill.get()->fillAmount, 1.0f) << form << ": a final form's bar is full";
  }
}

TEST_F(MutariaHome, TheDiaryAtFormThreeShowsReachedAndUnreachedPagesAndWraps) {
  store.SetInt("FirstPlay", 1);
  store.SetInt("NowAlien", 3);
  Open("Mutaria_Home");
  ASSERT_TRUE(Click("ShowDiary"));
  // The lambdas read the widgets anew at each call, so they show the page after the latest click.
  auto title = [&] { return Diary().TitleText.get()->text; };
  auto text = [&] { return Diary().Description.get()->text; };
  auto tint = [&] { return Diary().Alien_img.get()->color; };
  // Opens at the pet's present form. Titles count from 1, so form 3 is LEVEL 4.
  EXPECT_EQ(title(), "LEVEL 4");
  EXPECT_EQ(text(), MT_EvolutionTable::Story(3));
  EXPECT_EQ(tint(), glm::vec4(1.0f));
  Click("DiaryNextPage");
  EXPECT_EQ(title(), "LEVEL 5");
  EXPECT_EQ(text(), std::string(72, '?'));
  EXPECT_EQ(tint(), glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_EQ(Diary().Alien_img.get()->sprite, "pet_form_4") << "a black silhouette of the form";
  // Ten pages on from LEVEL 5 is the last, LEVEL 15, which is form 14.
  for (int i = 0; i < 10; ++i) Click("DiaryNextPage");
  EXPECT_EQ(title(), "LEVEL 15");
  Click("DiaryNextPage");
  EXPECT_EQ(title(), "LEVEL 1") << "past the last page comes the first";
  EXPECT_EQ(text(), MT_EvolutionTable::Story(0));
  Click("DiaryBackPage");
  EXPECT_EQ(title(), "LEVEL 15");
  Click("CloseDiary");
  EXPECT_FALSE(Home().Diary.get()->activeSelf());
}

TEST_F(MutariaHome, KeysFeedOpenAndPageTheDiaryAndEscapeClosesIt) {
  store.SetInt("FirstPlay", 1);
  store.SetInt("TotalDNA", 3);
  Open("Mutaria_Home");
  // The tap is only queued here; the frames that follow deliver it.
  fw::Input::QueueKeyTap("F");
  Frames(2);
  EXPECT_EQ(Home().MorselsInFlight(), 1);
  fw::Input::QueueKeyTap("D");
  Frames(2);
  EXPECT_TRUE(Home().Diary.get()->activeSelf());
  fw::Input::QueueKeyTap("Left");
  Frames(2);
  // The diary opened at LEVEL 1, so one page back wraps to the last.
  EXPECT_EQ(Diary().TitleText.get()->text, "LEVEL 15");
  // 3 DNA were stored and one morsel costs 1, so lack of DNA cannot be why this press launches
  // nothing.
  fw::Input::QueueKeyTap("F");
  Frames(2);
  EXPECT_EQ(Home().MorselsInFlight(), 1) << "F does nothing while the diary is open";
  fw::Input::QueueKeyTap("Escape");
  Frames(2);
  EXPECT_FALSE(Home().Diary.get()->activeSelf());
  fw::Input::QueueKeyTap("H");
  Seconds(1.0f);
  EXPECT_EQ(engine.sceneName(), "Mutaria_Food");
}

TEST_F(MutariaHome, TheHouseAdvertComesOnEveryThirdHomeCreationOnlyWhenSet) {
  store.SetInt("FirstPlay", 1);
  Constant::Settings s;
  s.adsInterstitial = "house";
  Constant::Configure(s);
  // Each Open raises the count by one, so visits 3 and 6 bring the advert: two in all.
  for (int visit = 1; visit <= 6; ++visit) {
    Open("Mutaria_Home");
    ASSERT_EQ(MTHome_GameController::count, visit);
    Click("Hunt");
    EXPECT_EQ(MT_HouseAdvert::IsShown(), visit % 3 == 0) << visit;
    Seconds(1.0f);
    EXPECT_EQ(engine.sceneName(), "Mutaria_Food");
    EXPECT_EQ(MT_HouseAdvert::IsShown(), visit % 3 == 0) << "it stays over the farm until closed";
    if (MT_HouseAdvert::IsShown()) {
      EXPECT_TRUE(Click("CloseAdvert"));
    }
    Frames(1);
    EXPECT_FALSE(MT_HouseAdvert::IsShown());
  }
  EXPECT_EQ(MT_HouseAdvert::shownCount, 2);

  Constant::Reset();  // no host named: the request goes to no one
  // The next Open makes this the ninth visit, which would bring the advert if a host were set.
  MTHome_GameController::count = 8;
  Open("Mutaria_Home");
  Click("Hunt");
  EXPECT_EQ(engine.Find("InterstitialHost"), nullptr);
  EXPECT_FALSE(MT_HouseAdvert::IsShown());
}

TEST_F(MutariaHome, LeavingWithMorselsInFlightLosesNoDNAAndTheMusicCarriesOn) {
  store.SetInt("FirstPlay", 1);
  store.SetInt("TotalDNA", 50);
  Open("Mutaria_Home");
  for (int i = 0; i < 10; ++i) Click("Feed");
  Click("Hunt");
  Seconds(1.0f);
  ASSERT_EQ(engine.sceneName(), "Mutaria_Food");
  // How many morsels are eaten before the scene changes is not fixed, so the number is read and
  // not assumed. At form 0 a morsel costs 1 and feeds 1, which is why both amounts add up to 50.
  const int eaten = Stored("NowDNA");
  EXPECT_EQ(Stored("TotalDNA") + eaten, 50) << "only eaten morsels were charged";
  EXPECT_EQ(Farm().totalDNA, Stored("TotalDNA"));
  ASSERT_TRUE(Click("Home"));
  Seconds(1.0f);
  ASSERT_EQ(engine.sceneName(), "Mutaria_Home");
  EXPECT_EQ(Home().totalDNA, 50 - eaten);
  auto* music = engine.Find("BGSoundPlay")->GetComponent<BGSoundController>();
  // The music object outlives both scene changes, and the home does not make a second one on the
  // way back.
  EXPECT_EQ(music->starts(), 1) << "one music object, never restarted";
  EXPECT_EQ(engine.FindObjectsOfType<BGSoundController>().size(), 1u);
}

TEST_F(MutariaHome, DamagedStoredValuesNeitherCrashNorLoseDNA) {
  store.SetInt("FirstPlay", 1);
  store.SetFloat("TotalDNA", 40.0f);  // a float where an integer belongs
  store.SetInt("NowDNA", -5);
  // Text that is no number reads as form 0, where a morsel costs 1. That gives the 39 at the end.
  store.SetString("NowAlien", "x");
  testing::internal::CaptureStderr();
  Open("Mutaria_Home");
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(Home().totalDNA, 40);
  EXPECT_EQ(Home().nowDNA, 0.0f);
  EXPECT_NE(said.find("NowDNA"), std::string::npos) << said;
  Click("Feed");
  Seconds(10.0f);
  EXPECT_EQ(Stored("TotalDNA"), 39) << "the float's DNA was kept and charged";
}

} // namespace
