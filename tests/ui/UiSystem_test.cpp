// Pointer routing (topmost widget only), clicks, toggles and the automation's click/toggle/dump.
#include "UiTestSupport.h"

#include <algorithm>
#include <set>

using namespace fw;
using namespace fw::test;

namespace {

class UiSystemTest : public UiWorld {};

TEST_F(UiSystemTest, OnlyTheTopmostWidgetUnderThePointerReceivesThePress) {
  GameObject& canvas = MakeCanvas();
  int a = 0, b = 0;
  GameObject& first = MakeButton("A", canvas, {100, 100}, {200, 100});  // (100,100)-(300,200)
  GameObject& second = MakeButton("B", canvas, {200, 150}, {200, 100}); // (200,150)-(400,250), drawn above A
  CountClicks(first, a);
  CountClicks(second, b);
  Frame();

  Tap({250, 175}); // the overlap
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
  Tap({150, 120}); // A alone
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);

  // A picture above both blocks them; hidden, or not catching the pointer, it lets presses through.
  GameObject& cover = Widget("Cover", canvas, {0, 0}, {1280, 720});
  Image& coverImage = cover.AddComponent<Image>();
  Frame();
  Tap({250, 175});
  Tap({150, 120});
  EXPECT_EQ(a + b, 2) << "a panel above the buttons swallows the presses";
  cover.SetActive(false);
  Tap({250, 175});
  EXPECT_EQ(b, 2) << "an inactive panel blocks nothing";
  cover.SetActive(true);
  coverImage.raycastTarget = false;
  Tap({250, 175});
  EXPECT_EQ(b, 3);

  // A later canvas is below an earlier one with a higher sort order.
  GameObject& low = MakeCanvas("Low", -1);
  int c = 0;
  CountClicks(MakeButton("C", low, {500, 500}), c);
  GameObject& high = MakeCanvas("High", 5);
  int d = 0;
  CountClicks(MakeButton("D", high, {500, 500}), d);
  GameObject& under = MakeCanvas("Under", 1);
  int e = 0;
  CountClicks(MakeButton("E", under, {500, 500}), e);
  Frame();
  Tap({520, 520});
  EXPECT_EQ(c + e, 0);
  EXPECT_EQ(d, 1);
}

TEST_F(UiSystemTest, PressOnAButtonsChildClicksTheButtonAndSlidingOffCancels) {
  GameObject& canvas = MakeCanvas();
  int clicks = 0;
  GameObject& button = MakeButton("Upgrade_button", canvas, {100, 100}, {200, 100});
  CountClicks(button, clicks);
  // Its foreground picture and caption, as a row's upgrade button carries them.
  GameObject& foreground = Widget("Foreground", button, {10, 10}, {180, 80});
  foreground.AddComponent<Image>().sprite = "bar";
  GameObject& caption = Widget("Caption", foreground, {0, 0}, {180, 80});
  caption.AddComponent<Text>().text = "Upgrade";
  Frame();

  Tap({150, 150});
  EXPECT_EQ(clicks, 1);

  Down({150, 150});
  EXPECT_TRUE(button.GetComponent<Button>()->isPressed());
  Move({600, 600});
  EXPECT_FALSE(button.GetComponent<Button>()->isPressed()) << "the pressed look follows the pointer";
  Up({600, 600});
  EXPECT_EQ(clicks, 1) << "released elsewhere: no click";

  Down({600, 600});
  Up({150, 150});
  EXPECT_EQ(clicks, 1) << "pressed elsewhere: releasing on the button is no click";

  // The pressed button is drawn smaller, but a press near its edge still ends on it.
  Down({102, 198});
  EXPECT_TRUE(button.GetComponent<Button>()->isPressed());
  Up({102, 198});
  EXPECT_EQ(clicks, 2);

  // A cancelled touch (the window lost focus) never clicks.
  ui->QueuePointer({PointerPhase::Down, 3, {150, 150}});
  ui->QueuePointer({PointerPhase::Cancel, 3, {150, 150}});
  Frame();
  EXPECT_EQ(clicks, 2);
}

// The clickable buttons in the order a walk of the tree meets them, whatever order they were made in; hidden,
// disabled and non-interactable ones are left out.
TEST_F(UiSystemTest, ButtonPathsListTheClickableButtonsInTreeOrder) {
  GameObject& first = MakeCanvas("First");
  GameObject& second = MakeCanvas("Second");
  MakeButton("Made1st", second, {0, 0});
  GameObject& panel = Widget("Panel", first, {0, 0}, {200, 200});
  MakeButton("Made2nd", panel, {0, 0});
  MakeButton("Made3rd", first, {0, 0});
  MakeButton("Disabled", first, {0, 0}).GetComponent<Button>()->SetEnabled(false);
  GameObject& hidden = Widget("Hidden", second, {0, 0}, {10, 10});
  MakeButton("Inside", hidden, {0, 0});
  hidden.SetActive(false);
  EXPECT_EQ(UiSystem::ButtonPaths(),
            (std::vector<std::string>{"First/Panel/Made2nd", "First/Made3rd", "Second/Made1st"}));
}

TEST_F(UiSystemTest, NonInteractableButtonIgnoresClicksButStillBlocksWhatIsBelow) {
  GameObject& canvas = MakeCanvas();
  int below = 0, top = 0;
  CountClicks(MakeButton("Below", canvas, {100, 100}), below);
  GameObject& cover = MakeButton("Boost", canvas, {100, 100});
  CountClicks(cover, top);
  Button& boost = *cover.GetComponent<Button>();
  boost.interactable = false;
  Frame();

  Tap({120, 120});
  EXPECT_EQ(top, 0);
  EXPECT_EQ(below, 0);
  EXPECT_FALSE(boost.Click());
  EXPECT_EQ(UiSystem::ClickPath("Boost"), "no active, interactable button ends with Boost");
  EXPECT_EQ(UiSystem::ButtonPaths(), std::vector<std::string>{"Canvas/Below"});

  // Interactable again (a cool-down over), it clicks.
  boost.interactable = true;
  Tap({120, 120});
  EXPECT_EQ(top, 1);
}

TEST_F(UiSystemTest, ClickListenersCanBeAddedAndRemovedEvenDuringAClick) {
  GameObject& canvas = MakeCanvas();
  Button& button = *MakeButton("Reward", canvas, {0, 0}).GetComponent<Button>();
  std::vector<std::string> log;
  const int first = button.AddListener([&] { log.push_back("first"); });
  int second = 0;
  second = button.AddListener([&] {
    log.push_back("second");
    button.RemoveListener(second); // a one-shot listener
  });
  int third = 0;
  const int remover = button.AddListener([&] {
    log.push_back("remover");
    button.RemoveListener(third);
  });
  third = button.AddListener([&] { log.push_back("third"); });
  EXPECT_NE(first, 0);
  EXPECT_EQ(std::set<int>({first, second, remover, third}).size(), 4u) << "ids are distinct";

  EXPECT_TRUE(button.Click());
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "remover"}));
  log.clear();
  EXPECT_TRUE(button.RemoveListener(first));
  EXPECT_FALSE(button.RemoveListener(first));
  EXPECT_FALSE(button.RemoveListener(12345));
  button.Click();
  EXPECT_EQ(log, (std::vector<std::string>{"remover"}));

  // A listener bound by name to another object's operation is dropped once that object is gone.
  GameObject& target = engine.CreateObject("Target");
  Text& label = target.AddComponent<Text>();
  button.RemoveAllListeners();
  button.AddMessageListener(target, "SetText", std::string("clicked"));
  button.Click();
  EXPECT_EQ(label.text, "clicked");
  engine.Destroy(target);
  Frame();
  EXPECT_TRUE(button.Click());

  // A hidden button does not click.
  button.gameObject().SetActive(false);
  EXPECT_FALSE(button.Click());
}

TEST_F(UiSystemTest, TogglesFlipAndTellTheirListenersTheNewState) {
  GameObject& canvas = MakeCanvas();
  GameObject& object = Widget("toggle_BG", canvas, {100, 100}, {80, 80});
  object.AddComponent<Image>();
  Toggle& toggle = object.AddComponent<Toggle>();
  GameObject& on = Widget("On", object, {0, 0}, {80, 80});
  on.AddComponent<Image>().sprite = "icon_music";
  GameObject& off = Widget("Off", object, {0, 0}, {80, 80});
  off.AddComponent<Image>().sprite = "icon_music_off";
  toggle.graphic = on;
  toggle.offGraphic = off;
  std::vector<std::pair<bool, bool>> seen; // (argument, isOn() read inside the listener)
  toggle.AddListener([&](bool value) { seen.push_back({value, toggle.isOn()}); });
  Frame();
  EXPECT_FALSE(toggle.isOn());
  EXPECT_FALSE(on.activeSelf());
  EXPECT_TRUE(off.activeSelf());

  Tap({120, 120}); // lands on the "Off" picture: the toggle above it handles it
  EXPECT_TRUE(toggle.isOn());
  EXPECT_TRUE(on.activeSelf());
  EXPECT_FALSE(off.activeSelf());
  EXPECT_EQ(UiSystem::TogglePath("Canvas/toggle_BG"), "");
  EXPECT_FALSE(toggle.isOn());
  EXPECT_EQ(seen, (std::vector<std::pair<bool, bool>>{{true, true}, {false, false}}));

  // Showing stored settings neither notifies nor repeats an unchanged state.
  toggle.SetIsOnWithoutNotify(true);
  toggle.SetIsOn(true);
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_TRUE(on.activeSelf());

  toggle.interactable = false;
  EXPECT_FALSE(toggle.Flip());
  EXPECT_EQ(UiSystem::TogglePath("toggle_BG"), "no active, interactable toggle ends with toggle_BG");
  EXPECT_TRUE(toggle.isOn());
}

TEST_F(UiSystemTest, AutomationClicksTheFirstButtonWhosePathEndsWithTheGivenNames) {
  GameObject& canvas = MakeCanvas();
  GameObject& menu = Widget("Menu", canvas, {0, 0}, {400, 400});
  GameObject& myMenu = Widget("MyMenu", canvas, {400, 0}, {400, 400});
  GameObject& hidden = Widget("Hidden", canvas, {0, 400}, {400, 300});
  std::vector<std::string> log;
  auto make = [&](GameObject& parent, const std::string& name, glm::vec2 at) {
    GameObject& b = MakeButton(name, parent, at);
    std::string path = b.Path();
    b.GetComponent<Button>()->AddListener([&log, path] { log.push_back(path); });
  };
  make(hidden, "Close", {0, 0});
  make(myMenu, "Close", {0, 0});
  make(menu, "Close", {0, 0});
  make(menu, "Play", {0, 100});
  hidden.SetActive(false);
  Frame();

  struct Case {
    std::string path;
    std::string clicked; // empty: an error naming the path
  };
  const Case cases[] = {
      {"Play", "Canvas/Menu/Play"},
      {"Menu/Close", "Canvas/Menu/Close"},
      {"Canvas/MyMenu/Close", "Canvas/MyMenu/Close"},
      {"Close", "Canvas/Menu/Close"}, // first in tree order; the hidden one is skipped
      {"enu/Close", ""},               // whole names only
      {"Other/Canvas/Menu/Close", ""}, // longer than any path
      {"Missing", ""},
  };
  for (const Case& c : cases) {
    log.clear();
    const std::string error = Automation::ClickHandler()(c.path);
    if (c.clicked.empty()) {
      EXPECT_NE(error.find(c.path), std::string::npos) << error;
      EXPECT_TRUE(log.empty()) << c.path;
    } else {
      EXPECT_EQ(error, "") << c.path;
      EXPECT_EQ(log, std::vector<std::string>{c.clicked}) << c.path;
    }
  }
  EXPECT_NE(UiSystem::ClickPath(""), "");
}

TEST_F(UiSystemTest, DumpListsActiveInteractableButtonsAndActiveLabels) {
  GameObject& canvas = MakeCanvas();
  MakeButton("Start", canvas, {0, 0});
  MakeButton("Locked", canvas, {0, 100}).GetComponent<Button>()->interactable = false;
  GameObject& panel = Widget("Panel", canvas, {0, 200}, {300, 300});
  MakeButton("Inside", panel, {0, 0});
  GameObject& gold = Widget("Gold", canvas, {500, 0}, {100, 40});
  gold.AddComponent<Text>().text = "1.2K";
  GameObject& hiddenLabel = Widget("Note", panel, {0, 100}, {100, 40});
  hiddenLabel.AddComponent<Text>().text = "hidden";
  panel.SetActive(false);
  // Another UiSystem (a second window, a restarted interface) must not list everything twice.
  UiSystem second;
  Frame();

  const nlohmann::json dump = Automation::Dump();
  EXPECT_EQ(dump["ui"]["buttons"], nlohmann::json({"Canvas/Start"}));
  EXPECT_EQ(dump["ui"]["labels"], nlohmann::json::parse(R"([{"path": "Canvas/Gold", "text": "1.2K"}])"));

  panel.SetActive(true);
  gold.GetComponent<Text>()->SetText("3.4M");
  const nlohmann::json after = Automation::Dump();
  EXPECT_EQ(after["ui"]["buttons"], nlohmann::json({"Canvas/Start", "Canvas/Panel/Inside"}));
  EXPECT_EQ(after["ui"]["labels"], nlohmann::json::parse(R"([{"path": "Canvas/Panel/Note", "text": "hidden"},
                                                             {"path": "Canvas/Gold", "text": "3.4M"}])"));
}

} // namespace
