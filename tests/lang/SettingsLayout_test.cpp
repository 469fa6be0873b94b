// The settings panels of Home and of the battle hold every row the channel gives them (the desktop's language
// row, the services) in both languages: no two parts of the window overlap, each stays inside it, and the Home
// window's title stays below the balances along the top of the screen.
#include "tests/lang/GameScenesFixture.h"

#include "channel/Constant.h"
#include "channel/LocalizationManager.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"

#include <glm/common.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr float kBalancesHeight = 70.0f; // Home's balances, in reference units from the top

// The rectangle covering `o` and everything shown under it (a caption hanging below its button included).
std::optional<fw::ScreenRect> Extent(const fw::GameObject& o) {
  std::optional<fw::ScreenRect> out;
  if (const auto* rect = o.GetComponent<fw::UiRect>()) out = rect->screenRect();
  for (const fw::GameObject* child : o.children()) {
    if (!child->activeSelf()) continue;
    if (const auto inner = Extent(*child)) {
      if (!out) out = inner;
      out->min = glm::min(out->min, inner->min);
      out->max = glm::max(out->max, inner->max);
    }
  }
  return out;
}

bool Overlap(const fw::ScreenRect& a, const fw::ScreenRect& b) {
  const float slack = 0.5f; // shared edges and rounding
  return a.min.x + slack < b.max.x && b.min.x + slack < a.max.x && a.min.y + slack < b.max.y &&
         b.min.y + slack < a.max.y;
}

struct Panel {
  const char* scene;
  const char* window; // path of the window whose parts are checked
  const char* open;   // path of the object that shows it
  bool belowBalances;
};

class SettingsLayout : public GameScenesFixture<> {};

TEST_F(SettingsLayout, EveryPartOfTheSettingsPanelsHasItsOwnPlaceOnEveryChannelInBothLanguages) {
  const Panel panels[] = {
      {"Fenwold_Home", "HomeCanvas/mainMenu_Setting/Window", "HomeCanvas/mainMenu_Setting", true},
      {"Fenwold_Play_1", "Canvas_UI/MenuRoot/MenuWindow/Setting", "Canvas_UI/MenuRoot/MenuWindow", false},
  };
  const glm::vec2 screens[] = {{1280.0f, 720.0f}, {1024.0f, 768.0f}};
  // "none" has the language row, "oppo" the most services, "hw" the language service button.
  for (const char* channel : {"none", "oppo", "hw"}) {
    for (const char* lang : {"zh", "en"}) {
      for (const Panel& panel : panels) {
        SCOPED_TRACE(std::string(channel) + " " + lang + " " + panel.scene);
        Constant::Settings settings;
        settings.sChannel = channel;
        Constant::Configure(settings);
        store.DeleteAll();
        store.SetString("lang", lang);
        LocalizationManager::ResetForTests();
        ASSERT_TRUE(engine.LoadSceneNow(panel.scene));
        engine.RunFrame(1.0f / 80.0f);
        for (fw::GameObject* o = Object(panel.open); o; o = o->parent()) o->SetActive(true);
        fw::GameObject* window = Object(panel.window);
        ASSERT_NE(window, nullptr);
        for (glm::vec2 screen : screens) {
          SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
          ui.SetScreenSize(screen);
          for (int i = 0; i < 40; ++i) engine.RunFrame(1.0f / 80.0f); // past the opening, and the fit settles
          ui.RefreshLayout();
          const fw::ScreenRect frame = window->GetComponent<fw::UiRect>()->screenRect();
          struct Part {
            std::string name;
            fw::ScreenRect rect;
          };
          std::vector<Part> parts;
          for (const fw::GameObject* child : window->children()) {
            // The close button sits on the window's corner by design.
            if (!child->activeSelf() || child->name.find("Close") != std::string::npos) continue;
            if (const auto rect = Extent(*child)) parts.push_back({child->name, *rect});
          }
          ASSERT_GE(parts.size(), 5u);
          for (size_t i = 0; i < parts.size(); ++i) {
            const Part& p = parts[i];
            if (p.name == "Header") {
              if (panel.belowBalances) {
                const float unit = std::sqrt((screen.x / 1280.0f) * (screen.y / 720.0f));
                EXPECT_GE(p.rect.min.y, kBalancesHeight * unit - 1.0f) << "the balances stay uncovered";
              }
            } else {
              EXPECT_TRUE(p.rect.min.x >= frame.min.x && p.rect.max.x <= frame.max.x && p.rect.min.y >= frame.min.y &&
                          p.rect.max.y <= frame.max.y)
                  << p.name << " runs out of the window";
            }
            for (size_t j = i + 1; j < parts.size(); ++j)
              EXPECT_FALSE(Overlap(p.rect, parts[j].rect)) << p.name << " overlaps " << parts[j].name;
          }
          EXPECT_LE(frame.max.y, screen.y);
          EXPECT_GE(frame.min.y, 0.0f);
        }
      }
    }
  }
}

} // namespace
