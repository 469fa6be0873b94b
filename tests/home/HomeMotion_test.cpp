// The main menu's gift button bobs; it holds still while an overlay panel covers the screen (so the panel above
// it is not redrawn every frame), and bobs on once the panel is closed.
#include "tests/home/HomeMenuFixture.h"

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
