// The channel's pieces on the Home menu: the global sound switch (applied before the first frame, stored
// values other than 0 and 1 ignored) and the privacy consent covering every button beneath it.
#include "HomeMenuFixture.h"

#include "channel/OtherPP.h"
#include "content/channel/PrivacyPanel.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"

namespace {

// Runs each test on the Home fixture with OtherPP reset and the listener volume at 1. The volume
// is put back on both sides of a test, so one that ends at 0 or 0.5 does not pass that on.
class ChannelShell : public HomeMenuFixture {
protected:
  void SetUp() override {
    HomeMenuFixture::SetUp();
    OtherPP::ResetForTests();
    TestAudio().SetListenerVolume(1.0f);
  }
  void TearDown() override {
    TestAudio().SetListenerVolume(1.0f);
    HomeMenuFixture::TearDown();
  }
};

TEST_F(ChannelShell, StoredSoundOffSilencesBeforeTheFirstFrameAndTheFacesSwitchIt) {
  // Stored ahead of the load, because the volume is checked right after LoadSceneNow with no frame
  // run in between.
  store.SetInt("music", 0);
  ASSERT_TRUE(engine.LoadSceneNow("Test_HomeMenu"));
  EXPECT_EQ(TestAudio().GetListenerVolume(), 0.0f) << "silent before anything of the scene could play";
  engine.RunFrame(1.0f / 80.0f);
  EXPECT_FALSE(Shown("Canvas/mainMenu/MusicManager/music_on"));
  ASSERT_TRUE(Shown("Canvas/mainMenu/MusicManager/music_off"));

  Object("Canvas/mainMenu/MusicManager/music_off")->GetComponent<fw::Button>()->Click();
  engine.RunFrame(1.0f / 80.0f);
  EXPECT_EQ(store.GetInt("music"), 1);
  EXPECT_EQ(TestAudio().GetListenerVolume(), 1.0f);
  EXPECT_TRUE(Shown("Canvas/mainMenu/MusicManager/music_on"));
  EXPECT_FALSE(Shown("Canvas/mainMenu/MusicManager/music_off"));
}

TEST_F(ChannelShell, AMissingSoundSwitchIsStoredOnAndOtherValuesChangeNothing) {
  StartHome();
  // The fallback of -1 tells a missing key from a stored one: reading 1 proves that the start
  // itself wrote it.
  EXPECT_EQ(store.GetInt("music", -1), 1);
  engine.Shutdown();

  store.SetInt("music", 2);
  // The switch sets 0 or 1, so a volume still at 0.5 shows that the stored 2 caused no write at
  // all.
  TestAudio().SetListenerVolume(0.5f);
  StartHome();
  engine.RunFrame(1.0f / 80.0f);
  EXPECT_EQ(TestAudio().GetListenerVolume(), 0.5f);
  EXPECT_TRUE(Shown("Canvas/mainMenu/MusicManager/music_on")) << "the faces stay as the scene built them";
  EXPECT_FALSE(Shown("Canvas/mainMenu/MusicManager/music_off"));
}

TEST_F(ChannelShell, WhileTheConsentIsShownNoMenuButtonTakesAPressAndItIsAskedOncePerStart) {
  Constant::Settings s;
  s.sChannel = "vivo";
  Constant::Configure(s);
  fw::Engine::RegisterScene("Test_HomeConsent", [](fw::Engine& e) {
    content::home::BuildMainMenuTestScene(e);
    content::channel::BuildPrivacyPanel(e);
  });
  fw::UiSystem ui;
  ASSERT_TRUE(engine.LoadSceneNow("Test_HomeConsent"));
  engine.RunFrame(1.0f / 80.0f);
  // Raycast and screenRect are used right after this; the layout is refreshed again once the click
  // has changed what is shown.
  ui.RefreshLayout();

  const char* beneath[] = {"Canvas/mainMenu/MainMenu_Mission", "Canvas/mainMenu/MainMenu_Setting",
                           "Canvas/mainMenu/MusicManager/music_on", "Canvas/mainMenu/BTN_REWARD",
                           "Canvas/show_Gem/MainMenu_MiniShop"};
  for (const char* path : beneath) {
    fw::GameObject* button = Object(path);
    ASSERT_NE(button, nullptr) << path;
    fw::GameObject* hit = ui.Raycast(button->GetComponent<fw::UiRect>()->screenRect().center());
    ASSERT_NE(hit, nullptr) << path;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // "PrivacyConsent/PrivacyPanel" gives 0, while "Canvas/mainMenu/BTN_REWARD" gives npos.
    EXPECT_EQ(hit->Path().rfind("PrivacyConsent/", 0), 0u) << path << " is reached through the consent: " << hit->Path();
  }

  Object("PrivacyConsent/PrivacyPanel/Window/YesButon")->GetComponent<fw::Button>()->Click();
  engine.RunFrame(1.0f / 80.0f);
  ui.RefreshLayout();
  fw::GameObject* mission = Object("Canvas/mainMenu/MainMenu_Mission");
  // The same point that hit the consent in the loop must now return the button object itself.
  EXPECT_EQ(ui.Raycast(mission->GetComponent<fw::UiRect>()->screenRect().center()), mission) << "accepted: free";

  // The scene is built anew, panel included, but with no reset since the click, so the answer
  // given above still counts.
  ASSERT_TRUE(engine.LoadSceneNow("Test_HomeConsent"));
  engine.RunFrame(1.0f / 80.0f);
  EXPECT_FALSE(Shown("PrivacyConsent/PrivacyPanel")) << "a later Home visit of the same start does not ask again";
}

} // namespace
