// The main menu's gift button bobs; it holds still while an overlay panel covers the screen (so the panel above
// it is not redrawn every frame), and bobs on once the panel is closed.
#include "tests/home/HomeMenuFixture.h"

#include "content/scenes/HomeScene.h"
#include "platform/ui/UiRect.h"

#include <algorithm>

namespace {

class HomeMotionTest : public HomeMenuFixture {
protected:
  // How far the button's anchored y moves over `frames` frames.
  float Travel(fw::UiRect& rect, int frames) {
    float lowest = rect.anchoredPosition.y, highest = lowest;
    for (int k = 0; k < frames; ++k) {
      engine.RunFrame(1.0f / 80.0f);
      lowest = std::min(lowest, rect.anchoredPosition.y);
      highest = std::max(highest, rect.anchoredPosition.y);
    }
    return highest - lowest;
  }
};

TEST_F(HomeMotionTest, TheGiftButtonBobsAndHoldsStillUnderAnOpenPanel) {
  StartHome();
  fw::GameObject* gift = Object("Canvas/mainMenu/MainMenu_GemItemShop");
  ASSERT_NE(gift, nullptr);
  fw::UiRect& rect = *gift->GetComponent<fw::UiRect>();
  EXPECT_GT(Travel(rect, 160), 4.0f) << "bobs on the main menu";

  ASSERT_TRUE(Click("Canvas/mainMenu/MainMenu_Upgrade"));
  engine.RunFrame(1.0f / 80.0f);
  EXPECT_EQ(Travel(rect, 160), 0.0f) << "holds still under the upgrade panel";

  ASSERT_TRUE(Click("Canvas/mainMenu_Upgrade/Window/MainMenu_Close"));
  EXPECT_GT(Travel(rect, 160), 4.0f) << "bobs again once it is closed";
}

} // namespace

namespace {

// The same in the Home scene itself, whose panels dim the screen with a stretched child.
TEST_F(HomeMotionTest, InTheHomeSceneTheBobbingHoldsUnderTheUpgradeAndShopPanels) {
  fw::Engine::RegisterScene("Fenwold_Home", content::BuildHomeScene);
  store.SetInt("checkFirstPlayGame", 1);
  ASSERT_TRUE(engine.LoadSceneNow("Fenwold_Home"));
  engine.RunFrame(1.0f / 80.0f);
  fw::GameObject* gift = Object("HomeCanvas/mainMenu/MainMenu_GemItemShop");
  fw::GameObject* offer = Object("HomeCanvas/mainMenu/OpenFreeItem");
  ASSERT_NE(gift, nullptr);
  ASSERT_NE(offer, nullptr);
  fw::UiRect& giftRect = *gift->GetComponent<fw::UiRect>();
  fw::UiRect& offerRect = *offer->GetComponent<fw::UiRect>();
  EXPECT_GT(Travel(giftRect, 160), 4.0f);
  EXPECT_GT(Travel(offerRect, 160), 4.0f);
  for (const char* open : {"HomeCanvas/mainMenu/MainMenu_Upgrade", "HomeCanvas/mainMenu/MainMenu_Shop"}) {
    SCOPED_TRACE(open);
    ASSERT_TRUE(Click(open));
    engine.RunFrame(1.0f / 80.0f);
    EXPECT_EQ(Travel(giftRect, 120), 0.0f);
    EXPECT_EQ(Travel(offerRect, 120), 0.0f);
    Buttons().MainMenu_Close();
    EXPECT_GT(Travel(giftRect, 160), 4.0f);
  }
}

} // namespace
