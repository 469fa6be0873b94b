// The battle's rewarded videos: the ten-second power boost with its countdown button, and the full heal.
#include "BattleFixture.h"

#include "channel/AddDamage.h"
#include "channel/ShowCountDown.h"

namespace battle_test {
namespace {

// Tests the two video rewards through the components behind their buttons. The fixture builds the
// shared boost state, a boost button with its countdown image, and a separate heal button; the
// tests call the click handlers directly and then step frames to watch the effect. Boost and heal
// sit on different objects because a granted reward deactivates its own object. Tests that need
// hit points call StartRig themselves, so the boost tests run without a player.
class Rewards : public BattleTest {
protected:
  Rewards() {
    engine.CreateObject("Powerful").AddComponent<Powerful>();
    fw::GameObject& boost = engine.CreateObject("OnRewardClick");
    boostButton = &boost.AddComponent<fw::Button>();
    boostReward = &boost.AddComponent<AddDamage>();
    countDown = &boost.AddComponent<ShowCountDown>();
    fill = &engine.CreateObject("fill", &boost).AddComponent<fw::Image>();
    countDown->image = *fill;
    fw::GameObject& heal = engine.CreateObject("OnReward1Click");
    healReward = &heal.AddComponent<AddDamage>();
  }
  fw::Button* boostButton = nullptr;
  AddDamage* boostReward = nullptr;
  ShowCountDown* countDown = nullptr;
  fw::Image* fill = nullptr;
  AddDamage* healReward = nullptr;
};

TEST_F(Rewards, BoostLastsTenSecondsOfGameTime) {
  Frames(1);
  ASSERT_FALSE(Powerful::isPowerful());
  boostReward->OnRewardClick();
  EXPECT_TRUE(Powerful::isPowerful());
  EXPECT_FALSE(boostReward->gameObject().activeSelf()) << "the button hides itself once granted";
  // A frame is 1/80 s, so 790 frames leave 0.125 s of the boost.
  Frames(790); // 9.875 s
  EXPECT_TRUE(Powerful::isPowerful());
  fw::Time::SetTimeScale(0.0f);
  // At normal speed these 400 frames would be 5 s, far more than the 0.125 s left, so a timer on
  // unscaled time would fail here.
  Frames(400);
  EXPECT_TRUE(Powerful::isPowerful()) << "a paused game holds the boost";
  fw::Time::SetTimeScale(1.0f);
  Frames(12); // 10.025 s
  EXPECT_FALSE(Powerful::isPowerful());
  EXPECT_FLOAT_EQ(Powerful::Timer, 0.0f);
}

TEST_F(Rewards, ASecondBoostOnlyRefillsToTenSeconds) {
  boostReward->OnRewardClick();
  Frames(560); // 7 s: 3 s left
  EXPECT_NEAR(Powerful::Timer, 3.0f, 1e-3f);
  // The first grant hid the button, so it is shown again before the second press.
  boostReward->gameObject().SetActive(true);
  boostReward->OnRewardClick();
  Frames(1);
  EXPECT_LE(Powerful::Timer, 10.0f);
  EXPECT_GT(Powerful::Timer, 9.9f);
  // With the single frame above this makes 792 frames, 9.9 s; adding to the 3 s left instead of
  // refilling would last 13 s.
  Frames(791); // 9.9 s after the second boost
  EXPECT_TRUE(Powerful::isPowerful());
  Frames(16);  // 10.1 s
  EXPECT_FALSE(Powerful::isPowerful()) << "not 13 s";
}

TEST_F(Rewards, CountdownButtonIsLockedWhileTheBoostRunsAndFillsUp) {
  Frames(1);
  EXPECT_TRUE(boostButton->interactable);
  EXPECT_FLOAT_EQ(fill->fillAmount, 1.0f);
  boostReward->OnRewardClick();
  boostReward->gameObject().SetActive(true); // shown again to watch its display
  Frames(1);
  EXPECT_FALSE(boostButton->interactable);
  EXPECT_NEAR(fill->fillAmount, 0.0f, 0.01f);
  // 401 frames in all are 5.0125 s, so the elapsed share is about 0.501, inside the tolerance.
  Frames(400); // 5 s
  EXPECT_FALSE(boostButton->interactable);
  EXPECT_NEAR(fill->fillAmount, 0.5f, 0.01f);
  Frames(401);
  EXPECT_TRUE(boostButton->interactable);
  EXPECT_FLOAT_EQ(fill->fillAmount, 1.0f);
}

TEST_F(Rewards, WithoutAWatchedVideoThereIsNoReward) {
  Constant::Settings never;
  never.video = Constant::VideoMode::Never;
  Constant::Configure(never);
  Rig r = StartRig();
  // The damage makes a wrongly granted heal visible; at full HP it would change nothing.
  r.status->GetDamageFromEnemy(50.0);
  boostReward->OnRewardClick();
  healReward->OnReward1Click();
  EXPECT_FALSE(Powerful::isPowerful());
  EXPECT_DOUBLE_EQ(r.status->nowHP, r.status->maxHP - 50.0);
  EXPECT_TRUE(boostReward->gameObject().activeSelf());
  EXPECT_TRUE(healReward->gameObject().activeSelf());
}

TEST_F(Rewards, HealRestoresFullHPAndStopsTheBleeding) {
  Rig r = StartRig();
  // Leaves exactly 1 HP, low enough to switch on the blood effect and the camera's circle that the
  // heal must clear.
  r.status->GetDamageFromEnemy(r.status->maxHP - 1.0);
  ASSERT_TRUE(r.bloodEffect->activeSelf());
  ASSERT_TRUE(r.camera->isCameraCircle);
  healReward->OnReward1Click();
  EXPECT_DOUBLE_EQ(r.status->nowHP, r.status->maxHP);
  EXPECT_EQ(r.hpText->text, ChangeNumberToUnit::ChangeToUnit(r.status->maxHP));
  EXPECT_FLOAT_EQ(r.hpFill->transform().localScale().x, 1.0f);
  EXPECT_FALSE(r.bloodEffect->activeSelf());
  EXPECT_FALSE(r.camera->isCameraCircle);
  EXPECT_FALSE(healReward->gameObject().activeSelf());
}

TEST_F(Rewards, HealAtFullHPStillGrantsAndWithoutAStatusKeepsTheButton) {
  // Nothing is granted here, so the button stays active and the same one can be pressed again once
  // the rig exists.
  healReward->OnReward1Click(); // no player in the scene
  EXPECT_TRUE(healReward->gameObject().activeSelf());
  Rig r = StartRig();
  healReward->OnReward1Click();
  EXPECT_DOUBLE_EQ(r.status->nowHP, r.status->maxHP);
  EXPECT_FALSE(healReward->gameObject().activeSelf());
}

} // namespace
} // namespace battle_test
