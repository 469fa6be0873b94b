// Canvas scaling and anchoring at several window sizes.
#include "UiTestSupport.h"

#include "platform/ui/PanelAnimation.h"

#include <cmath>

using namespace fw;
using namespace fw::test;

namespace {

// Compares the four edges separately within a hundredth of a pixel, so a failure names the edge
// that moved, and what tells which case it was.
void ExpectRect(const ScreenRect& r, glm::vec2 min, glm::vec2 max, const std::string& what) {
  EXPECT_NEAR(r.min.x, min.x, 0.01f) << what;
  EXPECT_NEAR(r.min.y, min.y, 0.01f) << what;
  EXPECT_NEAR(r.max.x, max.x, 0.01f) << what;
  EXPECT_NEAR(r.max.y, max.y, 0.01f) << what;
}

class UiLayoutTest : public UiWorld {};

TEST_F(UiLayoutTest, CanvasScalesFromTheReferenceAndAnchorsFollowTheWindow) {
  struct Case {
    glm::vec2 window;
    float scale; // geometric mean of the width and height ratios
  };
  // For 1024×768 the ratios are 0.8 and about 1.067, whose geometric mean is about 0.924. The
  // other two windows keep the reference shape, so both ratios agree.
  const Case cases[] = {
      {{1280, 720}, 1.0f},
      {{1920, 1080}, 1.5f},
      {{1024, 768}, std::sqrt((1024.0f / 1280.0f) * (768.0f / 720.0f))},
  };

  GameObject& canvas = MakeCanvas();
  // A 200×100 box in the lower-right corner, 20 and 10 units in from the edges.
  GameObject& corner = engine.CreateObject("Corner", &canvas);
  UiRect& cornerRect = corner.AddComponent<UiRect>();
  // The anchor corner also serves as the box's own reference point, so negative offsets pull its
  // lower-right corner inwards.
  cornerRect.Place({1.0f, 1.0f}, {200.0f, 100.0f}, {-20.0f, -10.0f});
  // A panel filling the window less 10 units, with a 50×40 child centred 30 units right of its middle.
  GameObject& panel = engine.CreateObject("Panel", &canvas);
  UiRect& panelRect = panel.AddComponent<UiRect>();
  panelRect.Stretch(10.0f);
  GameObject& child = engine.CreateObject("Child", &panel);
  UiRect& childRect = child.AddComponent<UiRect>();
  childRect.Place({0.5f, 0.5f}, {50.0f, 40.0f}, {30.0f, 0.0f});
  // With the pivot in the middle, the offset of 30 places the child's centre and not one of its
  // corners.
  childRect.pivot = {0.5f, 0.5f};
  // A bar across the top half of the panel: anchors 0..1 horizontally, 0..0.5 vertically.
  GameObject& bar = engine.CreateObject("Bar", &panel);
  UiRect& barRect = bar.AddComponent<UiRect>();
  barRect.anchorMin = {0.0f, 0.0f};
  barRect.anchorMax = {1.0f, 0.5f};
  // With no extra size, the edges land exactly on the anchors.
  barRect.sizeDelta = {0.0f, 0.0f};

  // The objects are built once and laid out again for each window, so the result must depend on
  // the current size alone.
  for (const Case& c : cases) {
    const std::string what = std::to_string(int(c.window.x)) + "x" + std::to_string(int(c.window.y));
    EXPECT_NEAR(canvas.GetComponent<Canvas>()->ScaleFactor(c.window), c.scale, 1e-4f) << what;
    ui->SetScreenSize(c.window);
    ui->RefreshLayout();
    const float s = c.scale;
    const glm::vec2 W = c.window;
    // At 1920×1080 the far corner is (1920 - 30, 1080 - 15) = (1890, 1065) and the near one (1590,
    // 915).
    ExpectRect(cornerRect.screenRect(), W - glm::vec2(220, 110) * s, W - glm::vec2(20, 10) * s, what + " corner");
    ExpectRect(panelRect.screenRect(), glm::vec2(10 * s), W - glm::vec2(10 * s), what + " panel");
    const glm::vec2 mid = W * 0.5f + glm::vec2(30 * s, 0);
    ExpectRect(childRect.screenRect(), mid - glm::vec2(25, 20) * s, mid + glm::vec2(25, 20) * s, what + " child");
    // The panel is inset equally at top and bottom, so half its height ends at half the window's:
    // at 720, 10 + 700 / 2 = 360.
    ExpectRect(barRect.screenRect(), glm::vec2(10 * s), {W.x - 10 * s, W.y * 0.5f}, what + " bar");
  }
}

TEST_F(UiLayoutTest, MatchZeroFollowsWidthAndOneFollowsHeight) {
  Canvas& c = *MakeCanvas().GetComponent<Canvas>();
  c.match = 0.0f;
  // Width gives 2560 / 1280 = 2 and height 720 / 720 = 1, so this window tells the two settings
  // apart.
  EXPECT_FLOAT_EQ(c.ScaleFactor({2560, 720}), 2.0f);
  c.match = 1.0f;
  EXPECT_FLOAT_EQ(c.ScaleFactor({2560, 720}), 1.0f);
  // A degenerate window (minimised) must not produce infinities or NaN.
  EXPECT_FLOAT_EQ(c.ScaleFactor({0, 0}), 1.0f);
}

TEST_F(UiLayoutTest, ObjectScaleAndPanelPopScaleTheSubtreeAboutThePivot) {
  GameObject& canvas = MakeCanvas();
  GameObject& panel = Widget("Panel", canvas, {100, 100}, {200, 100});
  panel.GetComponent<UiRect>()->pivot = {0.5f, 0.5f};
  // The same centre as before the pivot moved: 100 + 200 / 2 and 100 + 100 / 2.
  panel.GetComponent<UiRect>()->anchoredPosition = {200, 150}; // centre at (200, 150)
  GameObject& inner = Widget("Inner", panel, {0, 0}, {20, 10});
  panel.transform().SetLocalScale(glm::vec3(0.5f, 0.5f, 1.0f));
  ui->RefreshLayout();
  // Halving 200×100 about (200, 150) leaves 50 on each side horizontally and 25 vertically.
  ExpectRect(panel.GetComponent<UiRect>()->screenRect(), {150, 125}, {250, 175}, "half-size panel");
  // The child's offset and size shrink with its parent.
  ExpectRect(inner.GetComponent<UiRect>()->screenRect(), {150, 125}, {160, 130}, "child of a half-size panel");
}

TEST_F(UiLayoutTest, WorldCanvasFollowsItsProjectedPointAndHidesWhenOutOfView) {
  GameObject& label = engine.CreateObject("Label");
  Canvas& c = label.AddComponent<Canvas>();
  c.mode = CanvasMode::WorldSpace;
  c.worldOffset = {0, 2, 0};
  label.AddComponent<UiRect>().sizeDelta = {80, 20};
  label.AddComponent<Text>().text = "异特龙";
  label.transform().SetLocalPosition({5, 0, 0});

  glm::vec3 seen{0.0f};
  bool inView = true;
  // Stands in for the camera and records the point it was asked about. It holds references to seen
  // and inView, so both must live as long as it can be called.
  ui->worldToScreen = [&](glm::vec3 p) -> std::optional<glm::vec2> {
    seen = p;
    if (!inView) return std::nullopt;
    return glm::vec2(p.x * 100.0f, 300.0f);
  };
  Frame();
  // The object's position (5, 0, 0) plus the world offset (0, 2, 0).
  EXPECT_EQ(seen, glm::vec3(5, 2, 0));
  ASSERT_EQ(ui->drawList().items.size(), 1u);
  const auto& run = std::get<UiTextRun>(ui->drawList().items[0]);
  // The point projects to (5 * 100, 300), and the 80×20 label reaches 40 and 10 to either side of
  // it.
  ExpectRect(run.rect, {460, 290}, {540, 310}, "label centred on its point");

  // From here the projection returns no point, and the label must leave the draw list without
  // being deactivated.
  inView = false;
  Frame();
  EXPECT_TRUE(ui->drawList().items.empty());
}

} // namespace
