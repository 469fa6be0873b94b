// The settings panel's sound switches: what it reads when the Home screen is created, what each toggle
// changes in the store and in what is heard, and the two address buttons.
#include "HomeMenuFixture.h"

#include "home/DinoHome_Sound.h"
#include "platform/os/OpenAddress.h"
#include "state/StaticStatus_Game.h"
#include "state/StaticWord.h"

#include <optional>
#include <vector>

namespace {

// Adds nothing to the shared fixture; the name just groups these tests. StartHome, Toggle, Click,
// Music and the audio counters all come from HomeMenuFixture.
class SettingsPanel : public HomeMenuFixture {};

TEST_F(SettingsPanel, ReadsTheStoredSwitchesWhenTheHomeScreenIsCreated) {
  struct Case {
    const char* name;
    // An empty optional leaves the key out of the store, which is a different case from a stored
    // 0.
    std::optional<int> muteBGCopy, isMuteBG, isMuteSFX;
    bool firstTimePlaySet;
    bool musicMuted, effectsMuted;
  };
  // Columns after the name: the copy, the music flag, the effects flag, whether firstTimePlay
  // exists, then the expected mute of music and of effects. In the copy-wins row, copy 0 beats
  // flag 1 because firstTimePlay exists, so the music is heard.
  const Case cases[] = {
      {"nothing stored: both on", {}, {}, {}, false, false, false},
      // Before the first start stored "firstTimePlay" no sound setting was saved: the copy is not taken.
      {"copy says muted, no first start yet", 1, 0, {}, false, false, false},
      {"copy says muted after the first start", 1, 0, {}, true, true, false},
      {"the copy wins over the flag", 0, 1, {}, true, false, false},
      {"flag muted, no first start: the flag holds", {}, 1, {}, false, true, false},
      {"only exactly 1 mutes", 2, 2, 2, true, false, false},
      {"effects muted", {}, {}, 1, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Store and listener are cleared for each row, because a key or a pause left by the previous
    // row would change the result. Everything is stored before StartHome, which is when the
    // switches are read.
    store.DeleteAll();
    TestAudio().SetListenerPause(false);
    if (c.muteBGCopy) store.SetInt("MuteBG", *c.muteBGCopy);
    if (c.isMuteBG) store.SetInt("isMuteBG", *c.isMuteBG);
    if (c.isMuteSFX) store.SetInt("isMuteSFX", *c.isMuteSFX);
    store.SetInt("checkFirstPlayGame", 1);
    if (c.firstTimePlaySet) store.SetString("firstTimePlay", "2024-05-01 10:00:00");
    StartHome();

    EXPECT_EQ(static_cast<bool>(StaticStatus_Game::isMuteBG), c.musicMuted);
    EXPECT_EQ(static_cast<bool>(StaticStatus_Game::isMuteSFX), c.effectsMuted);
    EXPECT_TRUE(TestAudio().IsPlaying(Music().source())) << "a muted source keeps running, unheard";
    EXPECT_EQ(MusicHeard(), !c.musicMuted);
    // The two switches work by different means: effects are silenced by pausing the listener,
    // while the music has its own mute.
    EXPECT_EQ(TestAudio().GetListenerPause(), c.effectsMuted);
    EXPECT_EQ(Toggle(kToggleBG).isOn(), !c.musicMuted);
    EXPECT_EQ(Toggle(kToggleSFX).isOn(), !c.effectsMuted);
    EXPECT_FALSE(Shown(kSettings)) << "the panel opens only from the menu";
    // Fails only if the key appeared although the row did not store it; rows that stored a copy
    // pass this line whatever happens.
    EXPECT_FALSE(store.HasKey("MuteBG") && !c.muteBGCopy) << "showing the flags saves nothing";
  }
}

TEST_F(SettingsPanel, TogglesSwitchMusicAndEffectsIndependentlyAndAreSaved) {
  StartHome();
  ASSERT_TRUE(Click("Canvas/mainMenu/MainMenu_Setting"));
  ASSERT_TRUE(Shown(kSettings));
  // Plays the menu's click sound and tells from the one-shot count whether it was let through. The
  // cast relies on click_sound referring to a DinoHome_Sound.
  auto clickHeard = [this] {
    const int before = OneShots();
    static_cast<DinoHome_Sound*>(Buttons().click_sound.get())->Play();
    return OneShots() > before;
  };
  // Proves the click can be heard before any toggle, so the silence checked later must come from
  // the switch.
  ASSERT_TRUE(clickHeard());

  ASSERT_TRUE(Toggle(kToggleSFX).Flip()); // effects off
  // The default of -1 tells a key that was not written from a stored 0.
  EXPECT_EQ(store.GetInt("isMuteSFX", -1), 1);
  // The music copy is in the store by now as well, with 0 for not muted, although just the effects
  // switch was flipped.
  EXPECT_EQ(store.GetInt("MuteBG", -1), 0);
  EXPECT_TRUE(TestAudio().GetListenerPause());
  EXPECT_FALSE(clickHeard());
  EXPECT_TRUE(MusicHeard()) << "the music ignores the listener's pause";

  ASSERT_TRUE(Toggle(kToggleBG).Flip()); // music off
  // Flipping the music writes both keys; the next start could otherwise find a copy and a flag
  // that disagree.
  EXPECT_EQ(store.GetInt("MuteBG", -1), 1);
  EXPECT_EQ(store.GetInt("isMuteBG", -1), 1);
  EXPECT_FALSE(MusicHeard());

  ASSERT_TRUE(Toggle(kToggleSFX).Flip()); // effects on again, music still off
  EXPECT_EQ(store.GetInt("isMuteSFX", -1), 0);
  EXPECT_FALSE(TestAudio().GetListenerPause());
  EXPECT_TRUE(clickHeard());
  EXPECT_FALSE(MusicHeard());

  // The next Home start shows and applies what was saved.
  StartHome();
  EXPECT_FALSE(Toggle(kToggleBG).isOn());
  EXPECT_TRUE(Toggle(kToggleSFX).isOn());
  EXPECT_FALSE(MusicHeard());
  EXPECT_TRUE(clickHeard());
}

TEST_F(SettingsPanel, EffectsStayQuietWhileMutedEvenBeforeAnythingPausedTheListener) {
  // No Home screen is started and the listener is left running, so the static flag alone has to
  // stop the effect.
  StaticStatus_Game::isMuteSFX = true;
  TestAudio().SetListenerPause(false);
  const int before = OneShots();
  DinoHome_Sound::PlayEffect(1);
  EXPECT_EQ(OneShots(), before);
}

TEST_F(SettingsPanel, RateAndMoreGamesOpenTheirAddressesWithAClick) {
  std::vector<std::string> opened;
  // Collects the addresses in place of opening them. The handler holds a reference to the local
  // list, so it is taken out again before the test returns.
  fw::SetOpenAddressHandlerForTesting([&](const std::string& url) { opened.push_back(url); });
  // androidMarket is static, so its value is kept here and put back at the end for later tests.
  const std::string market = StaticWord::androidMarket;
  StaticWord::androidMarket = "market://details?id=fenwold.test";
  Constant::Settings settings;
  settings.moreGameAddress = "https://example.org/games?maker=fenwold";
  Constant::Configure(settings);
  StartHome();
  ASSERT_TRUE(Click("Canvas/mainMenu/MainMenu_Setting"));
  const int before = OneShots();
  EXPECT_TRUE(Click("Canvas/mainMenu_Setting/Window/Rate_Button"));
  EXPECT_TRUE(Click("Canvas/mainMenu_Setting/Window/MoreGames_Button"));
  // One click sound for each of the two buttons, counted from after the panel was opened.
  EXPECT_EQ(OneShots() - before, 2);
  EXPECT_EQ(opened, (std::vector<std::string>{"market://details?id=fenwold.test",
                                              "https://example.org/games?maker=fenwold"}));
  fw::SetOpenAddressHandlerForTesting({});
  StaticWord::androidMarket = market;
}

} // namespace
