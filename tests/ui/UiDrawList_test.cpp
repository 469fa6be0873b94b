// What the interface hands to the drawer: order, fills, press feedback and the two animations.
#include "UiTestSupport.h"

#include "platform/core/Time.h"
#include "platform/ui/AnimatedText.h"
#include "platform/ui/PanelAnimation.h"

using namespace fw;
using namespace fw::test;

namespace {

// Finds draw items by the object that produced them, so tests can ask what a given widget drew
// without knowing its place in the list.
class UiDrawListTest : public UiWorld {
protected:
  // Gives the first quad whose source is the object, or null if it drew none, which tests use to
  // show that a widget is absent. The pointer leads into the draw list, so look it up again after
  // each Frame or RefreshLayout.
  const UiQuad* QuadOf(const GameObject& o) const {
    for (const UiDrawItem& item : ui->drawList().items)
      if (auto* q = std::get_if<UiQuad>(&item); q && q->source.get() == &o) return q;
    return nullptr;
  }
  const UiTextRun* TextOf(const GameObject& o) const {
    for (const UiDrawItem& item : ui->drawList().items)
      if (auto* t = std::get_if<UiTextRun>(&item); t && t->source.get() == &o) return t;
    return nullptr;
  }
};

TEST_F(UiDrawListTest, ChildrenDrawAboveParentsAndLaterSiblingsAboveEarlierOnes) {
  GameObject& back = MakeCanvas("Back", 2);
  GameObject& front = MakeCanvas("Front", 3);
  // Made before anything under Back, yet expected last: the canvas decides first, and creation
  // order matters among siblings.
  GameObject& top = Widget("Top", front, {0, 0}, {10, 10});
  // Has no sprite but still yields a quad, unlike a Text without text.
  top.AddComponent<Image>();
  GameObject& panel = Widget("Panel", back, {0, 0}, {100, 100});
  panel.AddComponent<Image>().sprite = "panel_rounded";
  GameObject& title = Widget("Title", panel, {0, 0}, {100, 20});
  title.AddComponent<Text>().text = "商店";
  GameObject& icon = Widget("Icon", panel, {0, 20}, {20, 20});
  icon.AddComponent<Image>().sprite = "icon_gold";
  GameObject& empty = Widget("Empty", panel, {0, 40}, {20, 20});
  empty.AddComponent<Text>(); // no text: nothing to draw
  GameObject& hidden = Widget("Hidden", panel, {0, 60}, {20, 20});
  hidden.AddComponent<Image>();
  hidden.SetActive(false);
  Frame();

  std::vector<std::string> order;
  // Quads and text runs both carry a source, so one generic lambda can name either kind in draw
  // order.
  for (const UiDrawItem& item : ui->drawList().items)
    std::visit([&](const auto& i) { order.push_back(i.source.get()->name); }, item);
  // The parent comes first, then its children in the order they were made. Empty and Hidden leave
  // no entry.
  EXPECT_EQ(order, (std::vector<std::string>{"Panel", "Title", "Icon", "Top"}));
  EXPECT_EQ(QuadOf(icon)->sprite, "icon_gold");
  EXPECT_EQ(TextOf(title)->text, "商店");
}

TEST_F(UiDrawListTest, FillsCutTheQuadFromTheirOrigin) {
  GameObject& canvas = MakeCanvas();
  GameObject& bar = Widget("HPBar", canvas, {100, 100}, {200, 20}); // (100,100)-(300,120)
  Image& image = bar.AddComponent<Image>();
  image.sprite = "bar";
  struct Case {
    ImageFill method;
    int origin;
    float amount;
    ScreenRect rect;
    glm::vec4 uv;
  };
  // The rect and the uv are cut by the same share, so the sprite is cropped and not squeezed. A
  // quarter of the 200-pixel bar is 50: origin 0 keeps x 100 to 150 with u 0 to 0.25, origin 1
  // keeps 250 to 300 with u 0.75 to 1.
  const Case cases[] = {
      {ImageFill::Horizontal, 0, 0.25f, {{100, 100}, {150, 120}}, {0, 0, 0.25f, 1}},
      {ImageFill::Horizontal, 1, 0.25f, {{250, 100}, {300, 120}}, {0.75f, 0, 1, 1}},
      {ImageFill::Vertical, 0, 0.5f, {{100, 110}, {300, 120}}, {0, 0.5f, 1, 1}}, // from the bottom
      {ImageFill::Vertical, 1, 0.5f, {{100, 100}, {300, 110}}, {0, 0, 1, 0.5f}},
      {ImageFill::Horizontal, 0, 7.0f, {{100, 100}, {300, 120}}, {0, 0, 1, 1}}, // clamped
  };
  for (const Case& c : cases) {
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    image.fillAmount = c.amount;
    // The fields are written directly, so the list has to be rebuilt before the quad is looked up.
    ui->RefreshLayout();
    const UiQuad* q = QuadOf(bar);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->rect, c.rect) << int(c.method) << "/" << c.origin;
    EXPECT_EQ(q->uv, c.uv) << int(c.method) << "/" << c.origin;
    EXPECT_FALSE(q->radial);
  }
  // An empty bar draws nothing; a cool-down pie passes its sweep on.
  image.fillMethod = ImageFill::Horizontal;
  // The setter limits the stored value itself, whereas the 7.0 above was written straight to the
  // field and limited when the quad was built.
  image.SetFillAmount(-0.1f);
  EXPECT_EQ(image.fillAmount, 0.0f);
  ui->RefreshLayout();
  EXPECT_EQ(QuadOf(bar), nullptr);
  // For a pie the origin, direction and amount travel with the quad for the drawer to apply.
  image.fillMethod = ImageFill::Radial360;
  image.fillOrigin = 2;
  image.fillClockwise = false;
  image.fillAmount = 0.3f;
  ui->RefreshLayout();
  ASSERT_NE(QuadOf(bar), nullptr);
  EXPECT_TRUE(QuadOf(bar)->radial);
  EXPECT_FLOAT_EQ(QuadOf(bar)->radialAmount, 0.3f);
  EXPECT_EQ(QuadOf(bar)->radialOrigin, 2);
  EXPECT_FALSE(QuadOf(bar)->radialClockwise);
}

TEST_F(UiDrawListTest, PressedButtonTintsAndShrinksItsWholeFace) {
  ui->SetScreenSize({1920, 1080}); // scale 1.5
  GameObject& canvas = MakeCanvas();
  GameObject& button = MakeButton("Attack", canvas, {100, 100}, {100, 100}); // window (150,150)-(300,300)
  GameObject& caption = Widget("Caption", button, {0, 0}, {100, 100});
  Text& text = caption.AddComponent<Text>();
  text.text = "Bite";
  text.fontSize = 20;
  text.effect = TextEffect::Outline;
  text.effectSize = 2;
  Frame();
  EXPECT_EQ(QuadOf(button)->tint, glm::vec4(1.0f));
  // Text sizes in the list are window pixels: 20 * 1.5 = 30, and the effect size 2 * 1.5 = 3.
  EXPECT_FLOAT_EQ(TextOf(caption)->size, 30.0f);
  EXPECT_FLOAT_EQ(TextOf(caption)->effectSize, 3.0f);

  // Pointer positions are window pixels too, so (200, 200) falls inside the button's 150 to 300
  // square.
  Down({200, 200});
  const Button& b = *button.GetComponent<Button>();
  EXPECT_EQ(QuadOf(button)->tint, b.pressedTint);
  // The caption is a child object with no button of its own, yet it takes the tint and the scale
  // of the button above it.
  EXPECT_EQ(TextOf(caption)->colour, b.pressedTint);
  EXPECT_NEAR(QuadOf(button)->rect.size().x, 150.0f * b.pressedScale, 0.01f);
  EXPECT_NEAR(TextOf(caption)->size, 30.0f * b.pressedScale, 0.01f);
  Up({200, 200});
  EXPECT_EQ(QuadOf(button)->tint, glm::vec4(1.0f));

  // Written as a plain field, so the new tint shows after the next frame.
  button.GetComponent<Button>()->interactable = false;
  Frame();
  EXPECT_EQ(QuadOf(button)->tint, b.disabledTint);
}

TEST_F(UiDrawListTest, AnimationsRunOnRealTimeFromTheirNamedOperations) {
  GameObject& canvas = MakeCanvas();
  GameObject& menu = Widget("MenuWindow", canvas, {440, 160}, {400, 400});
  menu.GetComponent<UiRect>()->pivot = {0.5f, 0.5f};
  // Moving the pivot to the middle changes which point the position names. The window began at
  // (440, 160) and is 400 wide and high, so its centre (640, 360) keeps it in place.
  menu.GetComponent<UiRect>()->anchoredPosition = {640, 360};
  menu.AddComponent<Image>().sprite = "panel_rounded";
  PanelAnimation& open = menu.AddComponent<PanelAnimation>();
  GameObject& gold = Widget("showGold_text", menu, {0, 0}, {200, 50});
  AnimatedText& goldText = gold.AddComponent<AnimatedText>();
  goldText.fontSize = 30;
  Frame();
  EXPECT_NEAR(QuadOf(menu)->rect.size().x, 400.0f, 0.01f) << "laid out as authored before any start";

  // The battle's pause menu stops game time and then opens.
  Time::SetTimeScale(0.0f);
  // The operations are started by name through SendMessage, which also carries the text as an
  // argument.
  menu.SendMessage("RunAnimationStart");
  gold.SendMessage("SetText", std::string("12.5K"));
  gold.SendMessage("PlayFirstAnimation");
  // Far enough for both animations to have moved, but not to have finished, even though game time
  // stands still.
  Frame(2);
  EXPECT_TRUE(open.playing());
  EXPECT_LT(QuadOf(menu)->rect.size().x, 400.0f);
  EXPECT_LT(QuadOf(menu)->tint.a, 1.0f);
  EXPECT_NEAR(QuadOf(menu)->rect.center().x, 640.0f, 0.01f) << "a pop grows about the pivot";
  EXPECT_EQ(TextOf(gold)->text, "12.5K");
  // The label's own pop multiplies the panel's scale. With the panel at 0.8, for example, a
  // resting label would be 24, so a larger size shows that both apply.
  EXPECT_GT(TextOf(gold)->size, 30.0f * open.CurrentScale()) << "the label pops inside the opening panel";

  Frame(40); // 0.5 s of real time
  EXPECT_FALSE(open.playing());
  EXPECT_FALSE(goldText.playing());
  EXPECT_NEAR(QuadOf(menu)->rect.size().x, 400.0f, 0.01f);
  EXPECT_EQ(QuadOf(menu)->tint.a, 1.0f);
  EXPECT_FLOAT_EQ(TextOf(gold)->size, 30.0f);

  // A slide starts off to the side and ends in place.
  open.style = PanelAnimationStyle::SlideFromBottom;
  open.RunAnimationStart();
  // Rebuilds the layout without letting time pass, so the checks see the very first moment of the
  // slide.
  ui->RefreshLayout();
  EXPECT_EQ(QuadOf(menu), nullptr) << "fully transparent at its start";
  // The transparent panel has no quad, so its position is read from the UiRect. Y grows downwards,
  // so a start below the resting place adds the distance to 160.
  EXPECT_NEAR(menu.GetComponent<UiRect>()->screenRect().min.y, 160.0f + open.slideDistance, 0.01f);
  Frame(40);
  ASSERT_NE(QuadOf(menu), nullptr);
  EXPECT_NEAR(QuadOf(menu)->rect.min.y, 160.0f, 0.01f);
  // The time scale is global state and would stay at zero for later tests.
  Time::SetTimeScale(1.0f);
}

} // namespace
