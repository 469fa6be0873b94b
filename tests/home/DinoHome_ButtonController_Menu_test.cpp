// The main menu's panel operations on the button controller: which panels each button shows and hides, the
// shop opening at the start of the chosen page, the sounds, and the mini shop after every fourth defeat.
#include "HomeMenuFixture.h"

#include "platform/ui/PanelAnimation.h"
#include "platform/ui/UiRect.h"
#include "state/StaticStatus_Game.h"

namespace {

class MainMenu : public HomeMenuFixture {
protected:
  static constexpr const char* kUpgrade = "Canvas/mainMenu_Upgrade";
  static constexpr const char* kShop = "Canvas/mainMenu_ItemShop";
  static constexpr const char* kGoldPage = "Canvas/mainMenu_ItemShop/GoldPage";
  static constexpr const char* kGemPage = "Canvas/mainMenu_ItemShop/GemPage";
  static constexpr const char* kMiniShop = "Canvas/MiniShop";

  fw::UiRect& Content(const std::string& page) {
    return *Object(page + "/Viewport/Content")->GetComponent<fw::UiRect>();
  }
  // Panels shown now, as one text ("U S P M" for upgrade, shop, settings, mini shop).
  std::string ShownPanels() const {
    std::string out;
    for (auto [path, letter] : {std::pair{kUpgrade, 'U'}, {kShop, 'S'}, {kSettings, 'P'}, {kMiniShop, 'M'}})
      if (Shown(path)) out += letter;
    return out;
  }
  // Clicks `path`; returns how many sounds the click started.
  int ClickSounds(const std::string& path) {
    const int before = OneShots();
    EXPECT_TRUE(Click(path)) << path;
    return OneShots() - before;
  }
};

TEST_F(MainMenu, ButtonsShowAndHideTheirPanels) {
  StartHome();
  EXPECT_EQ(ShownPanels(), "");
  struct Step {
    const char* button;
    const char* shownAfter;
    int sounds;
  };
  const Step steps[] = {
      {"Canvas/mainMenu/MainMenu_Upgrade", "U", 1},
      {"Canvas/mainMenu/MainMenu_Setting", "UP", 1}, // several overlays may be up at once
      {"Canvas/mainMenu_Setting/Window/MainMenu_Close", "", 1},
      {"Canvas/show_Gem/MainMenu_MiniShop", "M", 1},
      {"Canvas/mainMenu/MainMenu_Upgrade", "UM", 1},
      {"Canvas/mainMenu_Upgrade/Window/MainMenu_Close", "M", 1}, // closing the overlays keeps the mini shop
      {"Canvas/mainMenu/MainMenu_Upgrade", "UM", 1},
      {"Canvas/mainMenu/MainMenu_Shop", "S", 2}, // the shop replaces upgrade panel and mini shop; two clicks
      {"Canvas/show_Gem/MainMenu_MiniShop", "SM", 1},
      {"Canvas/MiniShop/MainMenu_MiniShop_Close", "S", 1},
      {"Canvas/mainMenu_ItemShop/Window/MainMenu_Close", "", 1},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.button);
    EXPECT_EQ(ClickSounds(s.button), s.sounds);
    EXPECT_EQ(ShownPanels(), s.shownAfter);
  }
}

TEST_F(MainMenu, PanelsOpenWithTheirAnimation) {
  StartHome();
  for (auto [button, panel] : {std::pair{"Canvas/mainMenu/MainMenu_Setting", kSettings},
                               {"Canvas/mainMenu/MainMenu_Upgrade", kUpgrade}, {"Canvas/mainMenu/MainMenu_Shop", kShop},
                               {"Canvas/show_Gem/MainMenu_MiniShop", kMiniShop}}) {
    SCOPED_TRACE(panel);
    ASSERT_TRUE(Click(button));
    const fw::PanelAnimation* opening = Object(panel)->GetComponent<fw::PanelAnimation>();
    ASSERT_NE(opening, nullptr);
    EXPECT_TRUE(opening->playing());
    EXPECT_LT(opening->progress(), 0.5f);
  }
}

TEST_F(MainMenu, ShopOpensAtTheStartOfTheChosenPage) {
  StartHome();
  const glm::vec2 goldStart = Content(kGoldPage).anchoredPosition;
  const glm::vec2 gemStart = Content(kGemPage).anchoredPosition;
  const glm::vec2 scrolled(0.0f, -420.0f);

  ASSERT_TRUE(Click("Canvas/mainMenu/MainMenu_Shop"));
  EXPECT_TRUE(Shown(kGoldPage));
  EXPECT_FALSE(Shown(kGemPage));
  Content(kGoldPage).anchoredPosition += scrolled; // the player scrolls the gold page

  ASSERT_TRUE(Click("Canvas/mainMenu_ItemShop/Window/MainMenu_GemItemShop"));
  EXPECT_FALSE(Shown(kGoldPage));
  EXPECT_TRUE(Shown(kGemPage));
  Content(kGemPage).anchoredPosition += scrolled;

  ASSERT_TRUE(Click("Canvas/mainMenu_ItemShop/Window/MainMenu_Close"));
  ASSERT_TRUE(Click("Canvas/mainMenu/MainMenu_Shop"));
  EXPECT_TRUE(Shown(kGoldPage));
  EXPECT_EQ(Content(kGoldPage).anchoredPosition, goldStart);
  EXPECT_EQ(Content(kGemPage).anchoredPosition, gemStart + scrolled) << "only the page opened is reset";

  ASSERT_TRUE(Click("Canvas/mainMenu/MainMenu_GemItemShop"));
  EXPECT_TRUE(Shown(kGemPage));
  EXPECT_FALSE(Shown(kGoldPage));
  EXPECT_EQ(Content(kGemPage).anchoredPosition, gemStart);
}

TEST_F(MainMenu, EveryFourthDefeatOfARunOpensTheMiniShopOnReturn) {
  // The battle adds one defeat before each return; the count lives in memory for the run only.
  for (int defeats = 0; defeats <= 9; ++defeats) {
    SCOPED_TRACE(defeats);
    StaticStatus_Game::dieCount = defeats;
    StartHome();
    const bool expected = defeats == 4 || defeats == 8;
    EXPECT_EQ(Shown(kMiniShop), expected);
    EXPECT_EQ(ShownPanels(), expected ? "M" : "");
  }
}

// Stands in for the selection screen's controller.
class SelectionProbe : public fw::Behaviour<SelectionProbe> {
public:
  int opened = 0;
  void MainMenu_Mission() { ++opened; }
  static void DeclareMessages(fw::MessageTableBuilder<SelectionProbe>& t) {
    t.Add("MainMenu_Mission", &SelectionProbe::MainMenu_Mission);
  }
};

TEST_F(MainMenu, MissionButtonReachesWhicheverComponentOffersTheSelection) {
  StartHome();
  EXPECT_TRUE(Click("Canvas/mainMenu/MainMenu_Mission")) << "without a selection screen the press is dropped";
  SelectionProbe& probe = engine.CreateObject("Selection").AddComponent<SelectionProbe>();
  engine.RunFrame(1.0f / 80.0f);
  EXPECT_TRUE(Click("Canvas/mainMenu/MainMenu_Mission"));
  EXPECT_EQ(probe.opened, 1);
}

} // namespace
