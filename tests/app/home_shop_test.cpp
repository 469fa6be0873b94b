// The Home shop and the timed offers as a player meets them, on the shop test scene (the real main menu, the
// balances, the free item and the shop panels): scripts against real stores, checked through the dump.
#include "GameProcess.h"

#include "platform/os/LocalDateTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

using nlohmann::json;

// Plays scripts in the shop test scene on a store prepared with Set, then checks the labels,
// buttons and stored keys in the dumps. Set has to come before the Play that depends on it, and
// successive Plays in one test open the same store, which the expiry test uses to carry flags from
// one run to the next. Widgets are matched by a plain path suffix with no segment check, so a
// short suffix may also hit a longer name.
class HomeShop : public ::testing::Test {
protected:
  std::string store() const { return (dir / "progress.db").string(); }
  RunResult Play(const std::string& script) {
    return RunGame({"--headless", "--scene", "Test_HomeShop", "--store", store(), "--script",
                    dir.Write("script.txt", script)});
  }
  void Set(const std::string& key, const std::string& kind, const std::string& value) {
    RunResult r = RunGame({"store", "set", key, kind, value, "--store", store()});
    ASSERT_EQ(r.status, 0) << r.err;
  }
  // The text of the first shown label whose path ends with `suffix`, or "" when none is shown.
  static std::string Label(const json& dump, const std::string& suffix) {
    for (const json& l : dump["ui"]["labels"]) {
      const std::string path = l["path"];
      if (path.size() >= suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0)
        return l["text"];
    }
    return "";
  }
  static bool HasButton(const json& dump, const std::string& suffix) {
    for (const json& b : dump["ui"]["buttons"]) {
      const std::string path = b;
      if (path.size() >= suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0)
        return true;
    }
    return false;
  }
  static int Seconds(const std::string& countdown) { // "hh:mm:ss" with any number of hour digits
    const size_t a = countdown.find(':'), b = countdown.rfind(':');
    // Splits at the first and the last colon, so the hours may have more than two digits:
    // 167:00:00 gives 601200 and 46:59:58 gives 169198.
    return std::stoi(countdown.substr(0, a)) * 3600 + std::stoi(countdown.substr(a + 1, b - a - 1)) * 60 +
           std::stoi(countdown.substr(b + 1));
  }
  TempDir dir;
};

// The gem panel is closed after each pack, since the next pack is clicked in the shop under it;
// the fourth dump is taken with the panel gone.
TEST_F(HomeShop, EveryGoldPackOpensTheGemPanelInstead) {
  RunResult r = Play("frames 2\nclick MainMenu_Shop\n"
                     "click moreGold_pack1\ndump\nclick MainMenu_MiniShop_Close\n"
                     "click moreGold_pack2\ndump\nclick MainMenu_MiniShop_Close\n"
                     "click moreGold_pack3\ndump\nclick MainMenu_MiniShop_Close\ndump\n");
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.dumps.size(), 4u);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i + 1);
    const json& d = r.dumps[i];
    EXPECT_TRUE(HasButton(d, "MiniShop/Board/MainMenu_MiniShop_Close")) << "the gem panel is open";
    EXPECT_EQ(Label(d, "showMiniGem_text"), "0");
    EXPECT_EQ(d["game"]["nowGold"], 0.0);
    EXPECT_EQ(d["game"]["nowGem"], 0.0);
    // The click must neither pay out nor save: the balances stay at 0 and no gold key appears in
    // the store.
    EXPECT_FALSE(d["store"].contains("nowGold"));
  }
  EXPECT_FALSE(HasButton(r.dumps[3], "MainMenu_MiniShop_Close"));
  EXPECT_TRUE(HasButton(r.dumps[3], "moreGold_pack1")) << "the shop is still open under it";
  EXPECT_EQ(Label(r.dumps[3], "moreGold_pack1/showText"), "Receive 120gold immediately");
}

TEST_F(HomeShop, TimedOffersCountDownAndExpireForGood) {
  const std::string openOffers = "frames 2\nclick MainMenu_Shop\nclick MainMenu_GemItemShop\n";
  // An hour into the offers: both packs count down, the second past 99 hours.
  Set("firstTimePlay", "text", fw::FormatLocalDateTime(fw::Now() - std::chrono::hours(1)));
  RunResult running = Play(openOffers + "dump\nwait 2\ndump\n");
  ASSERT_EQ(running.status, 0) << running.err;
  ASSERT_EQ(running.dumps.size(), 2u);
  const std::string first = Label(running.dumps[0], "ExtraPack_1/Countdown/countTime_text");
  const std::string later = Label(running.dumps[1], "ExtraPack_1/Countdown/countTime_text");
  // Seconds would throw from std::stoi on a missing label, so the test stops here first.
  ASSERT_FALSE(first.empty());
  // 48 hours less the hour already gone. The 5 s allow for real time passing between the stored
  // start and the dump.
  EXPECT_NEAR(Seconds(first), 47 * 3600, 5) << first;
  // Countdowns are shown in whole seconds, so a wait of 2 may read as 1 to 3.
  EXPECT_NEAR(Seconds(first) - Seconds(later), 2, 1) << first << " then " << later;
  // 7 days are 168 hours; less the hour gone, 167.
  const std::string week = Label(running.dumps[0], "ExtraPack_2/Countdown/countTime_text");
  EXPECT_NEAR(Seconds(week), 167 * 3600, 5) << week;
  EXPECT_EQ(week.find(':'), 3u) << "three hour digits: " << week;
  EXPECT_FALSE(running.dumps[1]["store"].contains("expiredExtra_1"));

  // A first start long ago: all three offers expire, and the flags are stored.
  Set("firstTimePlay", "text", "2000/01/01 00:00:00");
  RunResult expired = Play(openOffers + "dump\nclick MainMenu_Close\nclick OpenFreeItem\ndump\n");
  ASSERT_EQ(expired.status, 0) << expired.err;
  const json& e = expired.dumps.at(0);
  EXPECT_EQ(Label(e, "ExtraPack_1/Buy/Text"), "EXPIRED");
  EXPECT_EQ(Label(e, "ExtraPack_2/Buy/Text"), "EXPIRED");
  EXPECT_EQ(Label(e, "ExtraPack_1/Countdown/countTime_text"), "00:00:00");
  EXPECT_FALSE(HasButton(expired.dumps.at(1), "freeItem/Board/CloseButton")) << "the gift no longer opens";
  for (const char* key : {"expiredFreeItems", "expiredExtra_1", "expiredExtra_2"})
    EXPECT_EQ(expired.dumps.at(1)["store"][key], 1) << key;

  // For good: a recent first-start time does not bring them back.
  Set("firstTimePlay", "text", fw::FormatLocalDateTime(fw::Now()));
  // Counted from this new start the packs would have their full 48 and 168 hours; the flags stored
  // by the run before win over the time.
  RunResult again = Play(openOffers + "dump\n");
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(Label(again.dumps.at(0), "ExtraPack_1/Buy/Text"), "EXPIRED");
  EXPECT_EQ(Label(again.dumps.at(0), "ExtraPack_2/Buy/Text"), "EXPIRED");
}

// The ultimate character, bought through its (instantly watched) video: the next time the offers are shown, the
// card's stamp is the caption the player sees, and it reads "SOLD OUT".
TEST_F(HomeShop, TheUnlockedCharactersOfferReadsSoldOut) {
  RunResult r = Play("frames 2\nclick MainMenu_Shop\nclick MainMenu_GemItemShop\ndump\n"
                     "click ultimateCharacter/Buy\nclick MainMenu_GoldItemShop\nclick MainMenu_GemItemShop\ndump\n");
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.dumps.size(), 2u);
  EXPECT_EQ(Label(r.dumps[0], "ultimateCharacter/SoldOut/Text"), "") << "not shown while the offer stands";
  const json& sold = r.dumps[1];
  EXPECT_EQ(sold["store"]["StaticStatus_Player.Character_2"], 1);
  EXPECT_EQ(Label(sold, "ultimateCharacter/SoldOut/Text"), "SOLD OUT");
  EXPECT_FALSE(HasButton(sold, "ultimateCharacter/Buy"));
}

TEST_F(HomeShop, AnUnreadableFirstStartTimeDoesNotCrash) {
  Set("firstTimePlay", "text", "not a date");
  RunResult r = Play("frames 40\nclick MainMenu_Shop\nclick MainMenu_GemItemShop\nclick OpenFreeItem\ndump\n");
  ASSERT_EQ(r.status, 0) << r.err;
  // Unlike a real expiry, the unreadable time only makes the pack show as expired; no flag is
  // stored, as the last check confirms.
  EXPECT_EQ(Label(r.dumps.at(0), "ExtraPack_1/Buy/Text"), "EXPIRED");
  const size_t at = r.err.find("firstTimePlay");
  ASSERT_NE(at, std::string::npos) << r.err;
  // Searching on from just after the first hit proves a single message, although 40 frames and
  // several clicks have passed.
  EXPECT_EQ(r.err.find("firstTimePlay", at + 1), std::string::npos) << "said once: " << r.err;
  EXPECT_EQ(r.dumps.at(0)["store"]["firstTimePlay"], "not a date") << "the stored value is kept";
  EXPECT_FALSE(r.dumps.at(0)["store"].contains("expiredExtra_1"));
}

} // namespace
