// The timed offers (free item, ExtraPack_1, ExtraPack_2) on the shop test scene, on a pinned wall clock:
// countdown texts, expiry while shown and from the wall clock, expiry kept for good, and a stored first-start
// time that cannot be read.
#include "channel/Constant.h"
#include "content/home/OfferPanels.h"
#include "content/home/ShopPanels.h"
#include "home/DinoHome_FreeItem_Label.h"
#include "home/DinoHome_OfferClock.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/os/LocalDateTime.h"
#include "platform/store/MemoryStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/StaticStatus_Player.h"
#include "state/StaticStatus_ResetPlainFields.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

using namespace std::chrono_literals;
using content::home::offers::kExtraPack1Minutes;
using content::home::offers::kExtraPack2Minutes;
using content::home::offers::kFreeItemMinutes;

// 0.0125 s a frame, the basis of the frame counts below: 40 frames are 0.5 s, 90 are 1.125 s and
// 160 are 2 s.
constexpr float kFrame = 1.0f / 80.0f;
constexpr const char* kOfferPage = "mainMenu_ItemShop/OfferPage/Viewport/Content/";
// The wall clock stands still here during the fixture's tests. Only the frames that are run move a
// countdown on, which keeps the expected texts exact.
const fw::TimePoint kNow = fw::TimePoint(std::chrono::seconds(1'800'000'000));

// Any fraction of a second is cut off. The 48 hours of the first pack, 2880 minutes, give 172800
// s.
std::chrono::seconds Minutes(float m) { return std::chrono::seconds(static_cast<long long>(m * 60.0f)); }

class TimedOffers : public ::testing::Test {
protected:
  void SetUp() override {
    fw::InstallStore(&store);
    StaticStatus_ResetPlainFields();
    Constant::Reset();
    fw::Input::Reset();
    fw::SetClockForTesting([] { return kNow; });
    // The report of an unreadable time is made once and its state is static, so without this reset
    // the result would depend on which tests ran earlier.
    DinoHome_OfferClock::ResetReportForTesting();
    fw::Engine::RegisterScene("OffersTest", content::home::BuildShopTestScene);
    store.SetInt("checkFirstPlayGame", 1);
  }
  void TearDown() override {
    // The engine shuts down while the pinned clock and the store are still in place, since the
    // scene's objects use both.
    engine.Shutdown();
    fw::SetClockForTesting({});
    fw::InstallStore(nullptr);
  }
  // Call it before Start, so that the scene comes up with this first-start time.
  void FirstPlayedAgo(std::chrono::seconds ago) {
    store.SetString("firstTimePlay", fw::FormatLocalDateTime(kNow - ago));
  }
  void Start() {
    ASSERT_TRUE(engine.LoadSceneNow("OffersTest"));
    Frames(40); // past the free item's first check at 0.3 s
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame(kFrame);
  }
  fw::GameObject& At(const std::string& path) {
    fw::GameObject* o = engine.Find("Canvas")->Find(path);
    // GoogleTest reports the exception as a failure that names the path, where a null pointer
    // would crash the run.
    if (!o) throw std::runtime_error("no object Canvas/" + path);
    return *o;
  }
  // Counts hidden parents too: a pack on a closed shop page is not shown, whatever its own flag
  // says.
  bool Shown(const std::string& path) { return At(path).activeInHierarchy(); }
  std::string TextAt(const std::string& path) { return At(path).GetComponent<fw::Text>()->text; }
  // Clicks the button directly, without pointer input or a frame, so the checks that follow see
  // only what the click did at once.
  void Press(const std::string& path) { At(path).GetComponent<fw::Button>()->Click(); }
  void OpenOfferPage() {
    Press("mainMenu/MainMenu_Shop");
    Press("mainMenu_ItemShop/Frame/Board/MainMenu_GemItemShop");
  }
  std::string Pack(int n, const std::string& rest) {
    return std::string(kOfferPage) + "ExtraPack_" + std::to_string(n) + "/" + rest;
  }

  fw::MemoryStore store;
  fw::Engine engine;
};

TEST_F(TimedOffers, CountdownsRunFromTheFirstStartWithHoursPastNinetyNine) {
  FirstPlayedAgo(1h);
  Start();
  OpenOfferPage();
  // 48 hours less the one already gone. The 40 frames in Start do not show, because the page was
  // hidden then.
  EXPECT_EQ(TextAt(Pack(1, "Countdown/countTime_text")), "47:00:00");
  EXPECT_EQ(TextAt(Pack(2, "Countdown/countTime_text")), "167:00:00");
  EXPECT_TRUE(Shown(Pack(1, "Normal")));
  EXPECT_FALSE(Shown(Pack(1, "Expired")));
  Frames(160); // two seconds of game time on the shown page
  EXPECT_EQ(TextAt(Pack(1, "Countdown/countTime_text")), "46:59:58");

  Press("OpenFreeItem");
  EXPECT_TRUE(Shown("freeItem"));
  // 72 hours less one. The frames run so far leave no mark on this text, as the panel was not
  // open.
  EXPECT_EQ(TextAt("freeItem/Board/Countdown/countTime_text"), "71:00:00");
  EXPECT_FALSE(store.HasKey("expiredFreeItems"));
  EXPECT_FALSE(store.HasKey("expiredExtra_1"));

  // Once per visit: the close button hides it, and a second open hides it again at once.
  Press("freeItem/Board/CloseButton");
  EXPECT_FALSE(Shown("freeItem"));
  Press("OpenFreeItem");
  EXPECT_FALSE(Shown("freeItem"));
}

TEST_F(TimedOffers, OffersPastTheirTimeExpireForGood) {
  // The second pack runs longest, 168 hours against 72 for the free item and 48 for the first
  // pack, so one second past its end all three are over.
  FirstPlayedAgo(Minutes(kExtraPack2Minutes) + 1s);
  Start();
  OpenOfferPage();
  for (int n : {1, 2}) {
    SCOPED_TRACE(n);
    EXPECT_FALSE(Shown(Pack(n, "Normal")));
    EXPECT_TRUE(Shown(Pack(n, "Expired")));
    EXPECT_EQ(TextAt(Pack(n, "Countdown/countTime_text")), "00:00:00");
    EXPECT_EQ(TextAt(Pack(n, "Buy/Text")), "EXPIRED");
  }
  Press(Pack(1, "Buy"));
  EXPECT_FALSE(Shown("MiniShop")) << "an expired pack's button does nothing";
  Press("OpenFreeItem");
  EXPECT_FALSE(Shown("freeItem"));
  EXPECT_EQ(store.GetInt("expiredFreeItems", 0), 1);
  EXPECT_EQ(store.GetInt("expiredExtra_1", 0), 1);
  EXPECT_EQ(store.GetInt("expiredExtra_2", 0), 1);

  // Turning the clock back (or a new first-start time) does not bring them back.
  engine.Shutdown();
  // A first start just now would leave each offer its full time, so only the flags kept in the
  // store can hold them expired.
  FirstPlayedAgo(0s);
  Start();
  OpenOfferPage();
  EXPECT_EQ(TextAt(Pack(1, "Buy/Text")), "EXPIRED");
  EXPECT_EQ(TextAt(Pack(2, "Buy/Text")), "EXPIRED");
  Press("OpenFreeItem");
  EXPECT_FALSE(Shown("freeItem"));
}

TEST_F(TimedOffers, APackThatRunsOutWhileShownSwitchesAtOnce) {
  FirstPlayedAgo(Minutes(kExtraPack1Minutes) - 1s);
  Start();
  OpenOfferPage();
  EXPECT_EQ(TextAt(Pack(1, "Countdown/countTime_text")), "00:00:01");
  // 90 frames are 1.125 s, just over the one second left. The second pack still has 120 hours and
  // a second.
  Frames(90);
  EXPECT_TRUE(Shown(Pack(1, "Expired")));
  EXPECT_EQ(TextAt(Pack(1, "Countdown/countTime_text")), "00:00:00");
  EXPECT_EQ(TextAt(Pack(1, "Buy/Text")), "EXPIRED");
  EXPECT_EQ(store.GetInt("expiredExtra_1", 0), 1);
  EXPECT_FALSE(store.HasKey("expiredExtra_2")) << "the other pack runs on";
  EXPECT_TRUE(Shown(Pack(2, "Normal")));
}

TEST_F(TimedOffers, AHiddenPackDoesNotCountUntilShownAgain) {
  FirstPlayedAgo(Minutes(kExtraPack1Minutes) - 1s);
  Start();
  // 200 frames are 2.5 s, more than the second that is left, so a countdown running while hidden
  // would have expired and stored its flag.
  Frames(200); // the shop is closed: nothing counts, nothing is stored
  EXPECT_FALSE(store.HasKey("expiredExtra_1"));
  OpenOfferPage();
  EXPECT_EQ(TextAt(Pack(1, "Countdown/countTime_text")), "00:00:01") << "recomputed from the wall clock";
}

TEST_F(TimedOffers, UnlockingTheSecondCharacterEndsTheFreeItemWithoutItsFlag) {
  FirstPlayedAgo(1h);
  // Set after SetUp has reset the fields and before the scene loads. With 71 hours left on the
  // offer, the unlock is the only thing that can keep the panel hidden.
  StaticStatus_Player::Character_2.isUnlock = true;
  Start();
  Press("OpenFreeItem");
  EXPECT_FALSE(Shown("freeItem"));
  EXPECT_FALSE(store.HasKey("expiredFreeItems"));
}

TEST_F(TimedOffers, AnUnreadableFirstStartShowsTheOffersExpiredAndSaysSoOnce) {
  store.SetString("firstTimePlay", "yesterday-ish");
  testing::internal::CaptureStderr();
  Start();
  OpenOfferPage();
  Press("OpenFreeItem");
  // Leaving the offer page and coming back makes the packs look at the bad value again, which
  // would bring out a repeated report.
  Press("mainMenu_ItemShop/Frame/Board/MainMenu_GoldItemShop");
  Press("mainMenu_ItemShop/Frame/Board/MainMenu_GemItemShop");
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(TextAt(Pack(1, "Buy/Text")), "EXPIRED");
  EXPECT_EQ(TextAt(Pack(2, "Buy/Text")), "EXPIRED");
  EXPECT_FALSE(Shown("freeItem"));
  const std::string needle = "\"firstTimePlay\"";
  const size_t first = err.find(needle);
  // Must be fatal: npos + 1 wraps to 0, and the later search for a second mention would then pass
  // with no report at all.
  ASSERT_NE(first, std::string::npos) << err;
  EXPECT_NE(err.find("yesterday-ish"), std::string::npos) << err;
  EXPECT_EQ(err.find(needle, first + 1), std::string::npos) << "reported once: " << err;
  // The stored value and the flags are left as they were.
  EXPECT_EQ(store.GetString("firstTimePlay", ""), "yesterday-ish");
  // The offers look expired but no flag is written, unlike those whose time has really run out.
  EXPECT_FALSE(store.HasKey("expiredFreeItems"));
  EXPECT_FALSE(store.HasKey("expiredExtra_1"));
  EXPECT_FALSE(store.HasKey("expiredExtra_2"));
}

// Runs without the fixture, on the real clock: whatever time has passed since the first start, it
// is at least the limit of zero.
TEST(FreeItemLabel, ZeroMinutesExpiresAtTheFirstCheckAndStoresTheFlag) {
  fw::MemoryStore store;
  fw::InstallStore(&store);
  StaticStatus_ResetPlainFields();
  store.SetString("firstTimePlay", fw::FormatLocalDateTime(fw::Now()));
  {
    // The inner block ends the engine's life before the store is uninstalled.
    fw::Engine engine;
    fw::GameObject& panel = engine.CreateObject("freeItem");
    auto& offer = engine.CreateObject("OpenFreeItem").AddComponent<DinoHome_FreeItem_Label>();
    offer.freeItem = panel;
    offer.timeExpiredMin = 0.0f;
    // The status begins as "Expired", so the same text after the frames proves little; the stored
    // flag is what shows that the check took place.
    EXPECT_EQ(offer.nowStatus, "Expired") << "until the first check";
    // 30 frames are 0.375 s, just past the first check at 0.3 s.
    for (int i = 0; i < 30; ++i) engine.RunFrame(kFrame);
    EXPECT_EQ(offer.nowStatus, "Expired");
    EXPECT_EQ(store.GetInt("expiredFreeItems", 0), 1);
    engine.Shutdown();
  }
  fw::InstallStore(nullptr);
}

} // namespace
