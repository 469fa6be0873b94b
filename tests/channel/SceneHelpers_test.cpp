// The helpers every scene shares: the fade (its pace with and without game time, its survival across scene
// loads, the scene-loading routine's 0.8 s), the banner's show and self-hiding, the two pausing panels,
// ForceClose and the Space developer key.
#include "channel/ClearData.h"
#include "channel/FadeEffectShowText_Effect.h"
#include "channel/Fading.h"
#include "channel/ForceClose.h"
#include "channel/Pause.h"
#include "channel/PausePanel.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/store/MemoryStore.h"
#include "platform/ui/Text.h"
#include "platform/view/FullScreenOverlay.h"

#include <gtest/gtest.h>

namespace {

// One frame is 0.0125 s, so 80 frames make one second of unscaled game time. The frame counts
// below are chosen from this; changing the value moves all of them.
constexpr float kFrame = 1.0f / 80.0f;

class SceneHelpers : public ::testing::Test {
protected:
  void SetUp() override {
    fw::InstallStore(&store);
    fw::Input::Reset();
    engine.AddSystem(&input);
    engine.AddSystem(&animation);
    fw::Engine::RegisterScene("HelperA", [](fw::Engine& e) { e.CreateObject("A"); });
    fw::Engine::RegisterScene("HelperB", [](fw::Engine& e) { e.CreateObject("B"); });
    engine.LoadSceneNow("HelperA");
  }
  void TearDown() override {
    // Shutdown comes first, while the two systems and the store still exist: the engine was given
    // plain pointers to the systems, and the store stays installed until the scene is gone.
    engine.Shutdown();
    fw::InstallStore(nullptr);
    fw::Input::Reset();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame(kFrame);
  }

  fw::MemoryStore store;
  fw::Engine engine;
  fw::InputSystem input;
  // Declared after engine because it is constructed from it; members are built in declaration
  // order.
  fw::AnimationSystem animation{engine};
};

// --- Fading ---------------------------------------------------------------------------------------------

TEST_F(SceneHelpers, ANewFaderStartsBlackAndClearsByItselfThenStops) {
  Fading& fading = Fading::Ensure(engine);
  EXPECT_EQ(fading.alpha, 1.0f);
  EXPECT_TRUE(fading.isActive);
  fw::FullScreenOverlay* overlay = fading.overlay.get();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->order, 1000) << "depth -1000 draws in front of every overlay of a lower order";

  Frames(1);
  // The fade moves 2 alpha units per second, so one 0.02 s step leaves 0.96. Advancing by the
  // frame time of 0.0125 s would leave 0.975, well outside the tolerance.
  EXPECT_NEAR(fading.alpha, 1.0f - 2.0f * 0.02f, 1e-5f) << "one pass counts one physics step while time runs";
  EXPECT_NEAR(overlay->colour.a, fading.alpha, 1e-6f);
  // At 0.04 a pass, black clears in about 25 passes, so 60 leave a wide margin. The comparisons
  // with 0 are exact: the fade has to end on the limit itself and not merely near it.
  Frames(60);
  EXPECT_EQ(fading.alpha, 0.0f);
  EXPECT_FALSE(fading.isActive);
  EXPECT_EQ(overlay->colour.a, 0.0f);
}

TEST_F(SceneHelpers, AFadeToBlackHoldsAndAFadeUnderAPauseRunsOnRealTime) {
  Fading& fading = Fading::Ensure(engine);
  Frames(60); // clear
  EXPECT_EQ(fading.BeginFade(1), 0.8f);
  Frames(80);
  EXPECT_EQ(fading.alpha, 1.0f);
  EXPECT_TRUE(fading.isActive) << "black is held until the scene is replaced";

  // Stopped game time: each pass advances by the real frame time, so the fade still moves.
  fw::Time::SetTimeScale(0.0f);
  fading.BeginFade(-1);
  // Ten frames of 0.0125 s at 2 units per second take off 0.25 and leave 0.75. Ten fixed steps of
  // 0.02 s would leave 0.6, so the expected value tells the two paces apart.
  Frames(10);
  EXPECT_NEAR(fading.alpha, 1.0f - 2.0f * 10 * kFrame, 1e-4f);
  fw::Time::SetTimeScale(1.0f);
}

TEST_F(SceneHelpers, TheFaderSurvivesSceneLoadsAndClearsInTheNextScene) {
  Fading& fading = Fading::Ensure(engine);
  EXPECT_EQ(&Fading::Ensure(engine), &fading) << "one fader per run";
  // A Ref turns null once its component is removed, which a plain C++ reference cannot show. That
  // makes the null check after the load meaningful.
  fw::Ref<Fading> ref = fading;
  Frames(60);
  fading.BeginFade(1);
  Frames(40);
  ASSERT_EQ(fading.alpha, 1.0f);

  engine.LoadScene("HelperB");
  // The requested load happens at the end of this frame, so the new scene has not had a frame of
  // its own yet and alpha must still be 1.
  Frames(1);
  ASSERT_EQ(engine.sceneName(), "HelperB");
  Fading* after = ref.get();
  ASSERT_NE(after, nullptr) << "the fader is kept across the load";
  EXPECT_EQ(after->alpha, 1.0f) << "the change itself happens under black";
  Frames(1);
  EXPECT_EQ(after->fadeDir, -1);
  EXPECT_TRUE(after->isActive);
  EXPECT_LT(after->alpha, 1.0f) << "the new scene clears from black in its first frame";
  // Fading out again in the new scene would fail if the fader went on treating the earlier load as
  // new, since the direction would be turned back to -1. Thirty passes of 0.04 are enough to reach
  // black from any alpha.
  fading.BeginFade(1);
  Frames(30);
  EXPECT_EQ(after->alpha, 1.0f) << "a later fade in the same scene is not mistaken for a load";
  EXPECT_EQ(&Fading::Ensure(engine), after) << "the next scene's builder finds it instead of making another";
}

TEST_F(SceneHelpers, TheLoadSceneRoutineChangesSceneOnlyAfterPointEightGameSeconds) {
  Fading& fading = Fading::Ensure(engine);
  Frames(60);
  const double started = engine.time().time;
  fading.StartRoutine("LoadScene", std::string("HelperB"));
  EXPECT_EQ(fading.fadeDir, 1) << "the fade starts at once";
  double lastHomeTime = started;
  // Each turn notes the time before running a frame, so lastHomeTime ends as the last moment still
  // spent in HelperA. The 2 s limit ends the loop if the load never comes.
  while (engine.sceneName() == "HelperA" && engine.time().time < started + 2.0) {
    lastHomeTime = engine.time().time;
    Frames(1);
  }
  EXPECT_EQ(engine.sceneName(), "HelperB");
  // With 0.0125 s frames, 63 of them give 0.7875 s and the 64th gives 0.8 s. The load therefore
  // belongs to the 64th frame, and the small margins absorb rounding.
  EXPECT_LT(lastHomeTime - started, 0.8 - 1e-6) << "not before";
  EXPECT_GE(engine.time().time - started, 0.8 - 1e-6);
  EXPECT_LT(engine.time().time - started, 0.8 + kFrame + 1e-6) << "in the first frame past 0.8 s";
}

TEST_F(SceneHelpers, TheLoadSceneRoutineWaitsOnGameTime) {
  Fading& fading = Fading::Ensure(engine);
  fading.StartRoutine("LoadScene", std::string("HelperB"));
  // Time stops before the routine has seen a single frame, so none of its 0.8 s has passed. The
  // 200 stopped frames are 2.5 s of real time; the 70 frames afterwards give 0.875 s of game time,
  // just enough.
  fw::Time::SetTimeScale(0.0f);
  Frames(200);
  EXPECT_EQ(engine.sceneName(), "HelperA") << "a stopped game holds the load";
  EXPECT_EQ(fading.alpha, 1.0f) << "while the fade itself completes on real time";
  fw::Time::SetTimeScale(1.0f);
  Frames(70);
  EXPECT_EQ(engine.sceneName(), "HelperB");
}

// --- the banner -------------------------------------------------------------------------------------------

struct Banner {
  FadeEffectShowText_Effect* effect;
  fw::GameObject* object;
  fw::Text* text;
  fw::Animator* animator;
};

Banner MakeBanner(fw::Engine& e, float seconds) {
  fw::GameObject& holder = e.CreateObject("Effects");
  fw::GameObject& banner = e.CreateObject("Banner", &holder);
  fw::Text& text = banner.AddComponent<fw::Text>();
  fw::Animator& animator = banner.AddComponent<fw::Animator>(FadeEffectShowText_Effect::StandardBannerMachine(seconds));
  banner.SetActive(false);
  // The effect sits on the parent and not on the banner: a hidden object gets no updates, so a
  // component on the banner would stop along with it.
  FadeEffectShowText_Effect& effect = holder.AddComponent<FadeEffectShowText_Effect>();
  effect.fadeObject = banner;
  effect.fadeObject_text = text;
  effect.fadeAnimator = animator;
  return {&effect, &banner, &text, &animator};
}

TEST_F(SceneHelpers, TheBannerShowsItsTextAndHidesWhenItsAnimationFinishes) {
  Banner b = MakeBanner(engine, 1.0f);
  Frames(1);
  b.effect->StartShowText("RECEIVE 120 GOLD");
  EXPECT_TRUE(b.object->activeSelf());
  EXPECT_EQ(b.text->text, "RECEIVE 120 GOLD");
  EXPECT_TRUE(b.effect->isActive);
  EXPECT_TRUE(b.animator->GetBool("Fade"));

  Frames(40); // half a second
  EXPECT_TRUE(b.object->activeSelf());
  // 40 and 50 frames make 1.125 s, a little more than the 1 s animation.
  Frames(50);
  EXPECT_FALSE(b.object->activeSelf()) << "hidden once the animation reached Finish";
  EXPECT_FALSE(b.effect->isActive);
  EXPECT_FALSE(b.animator->GetBool("Fade"));
}

TEST_F(SceneHelpers, ANewTextDuringAShowRestartsTheAnimation) {
  Banner b = MakeBanner(engine, 1.0f);
  Frames(1);
  b.effect->StartShowText("first");
  Frames(64); // 0.8 s into a 1 s show
  b.effect->StartShowTextSound2("second");
  EXPECT_EQ(b.text->text, "second");
  // This point is 1.3 s after the first text but 0.5 s after the second, so the banner is still
  // visible only if the second call restarted the animation. The last 50 frames bring the second
  // show to 1.125 s.
  Frames(40); // past the end of the first show, not of the second
  EXPECT_TRUE(b.object->activeSelf()) << "the show started over";
  Frames(50);
  EXPECT_FALSE(b.object->activeSelf());
}

// --- pausing, ForceClose, ClearData -------------------------------------------------------------------------

template <class T>
class Pausing : public SceneHelpers {};
using PauseKinds = ::testing::Types<Pause, PausePanel>;
TYPED_TEST_SUITE(Pausing, PauseKinds);

TYPED_TEST(Pausing, StopsGameTimeWhileShownAndRestoresItWhenHiddenOrRemoved) {
  fw::GameObject& panel = this->engine.CreateObject("PausePanel");
  // Hidden before the component is added, so that adding it does not already stop the clock.
  panel.SetActive(false);
  panel.template AddComponent<TypeParam>();
  this->Frames(1);
  EXPECT_EQ(fw::Time::timeScale(), 1.0f);
  panel.SetActive(true);
  // No frame runs between the switch and the check: the time scale has to change within SetActive
  // itself.
  EXPECT_EQ(fw::Time::timeScale(), 0.0f);
  panel.SetActive(false);
  EXPECT_EQ(fw::Time::timeScale(), 1.0f);

  panel.SetActive(true);
  ASSERT_EQ(fw::Time::timeScale(), 0.0f);
  this->engine.LoadScene("HelperB");
  this->Frames(1);
  EXPECT_EQ(fw::Time::timeScale(), 1.0f) << "leaving the scene with the panel shown restores normal speed";
}

// Shows its target during the per-frame hooks.
class Shower : public fw::Behaviour<Shower> {
public:
  fw::ObjectRef target;
  void Update() override {
    if (fw::GameObject* t = target.get()) t->SetActive(true);
  }
};

TEST_F(SceneHelpers, ForceCloseHidesItsObjectInTheFrameThatShowedIt) {
  fw::GameObject& closed = engine.CreateObject("Closed");
  closed.AddComponent<ForceClose>();
  Frames(1);
  EXPECT_FALSE(closed.activeSelf());
  engine.CreateObject("Shower").AddComponent<Shower>().target = closed;
  // The target is shown again in every frame, so hiding it once at the start would not pass. The
  // check after each frame also needs the hiding to come later in the frame than Shower's Update.
  for (int i = 0; i < 3; ++i) {
    Frames(1);
    EXPECT_FALSE(closed.activeSelf()) << "frame " << i;
  }
}

TEST_F(SceneHelpers, SpaceErasesTheStoreWhereClearDataRuns) {
  // Two entries of different types, so the counts below cover the whole store and not one kind of
  // value.
  store.SetInt("checkFirstPlayGame", 1);
  store.SetFloat("nowGold", 50.0f);
  fw::Input::QueueKeyTap("Space");
  Frames(2);
  EXPECT_EQ(store.List().size(), 2u) << "no ClearData, no effect";

  engine.CreateObject("Clear").AddComponent<ClearData>();
  Frames(1);
  fw::Input::QueueKeyTap("A");
  Frames(2);
  EXPECT_EQ(store.List().size(), 2u) << "another key does nothing";
  fw::Input::QueueKeyTap("Space");
  Frames(2);
  EXPECT_TRUE(store.List().empty());
}

} // namespace
