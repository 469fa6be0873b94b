// The joystick gives the same two axes from keys, a pointer drag, the scripted stick and a gamepad.
#include "UiTestSupport.h"

#include "platform/ui/Joystick.h"

#include <cmath>

using namespace fw;
using namespace fw::test;

namespace {

class JoystickTest : public UiWorld {
protected:
  JoystickTest() {
    Joystick::SetGamepadAxes({0, 0});
    GameObject& canvas = MakeCanvas();
    // A 200×200 base centred at (200, 520): radius 100.
    GameObject& base = Widget("Joystick", canvas, {100, 420}, {200, 200});
    base.AddComponent<Image>().sprite = "stick_base";
    stick = &base.AddComponent<Joystick>();
    GameObject& knob = engine.CreateObject("Knob", &base);
    knob.AddComponent<UiRect>().Place({0.5f, 0.5f}, {60, 60});
    knob.AddComponent<Image>().sprite = "stick_knob";
    stick->handle = knob;
    Frame();
  }
  ~JoystickTest() override { Joystick::SetGamepadAxes({0, 0}); }

  void ExpectAxes(glm::vec2 expected, const std::string& source) {
    EXPECT_NEAR(stick->Horizontal(), expected.x, 1e-4f) << source;
    EXPECT_NEAR(stick->Vertical(), expected.y, 1e-4f) << source;
  }
  void Hold(std::initializer_list<const char*> keys) {
    for (const char* k : keys) Input::QueueKeyDown(k);
    Frame();
  }
  void Release(std::initializer_list<const char*> keys) {
    for (const char* k : keys) Input::QueueKeyUp(k);
    Frame();
  }

  const glm::vec2 centre{200, 520};
  Joystick* stick = nullptr;
};

TEST_F(JoystickTest, KeysDragScriptAndGamepadAgree) {
  const float d = std::sqrt(0.5f);
  struct Case {
    std::initializer_list<const char*> keys;
    glm::vec2 drag; // pointer offset from the centre, window pixels (y down)
    glm::vec2 axes;
  };
  const Case cases[] = {
      {{"D"}, {100, 0}, {1, 0}},
      {{"Left"}, {-100, 0}, {-1, 0}},
      {{"W"}, {0, -100}, {0, 1}},
      {{"Down"}, {0, 100}, {0, -1}},
      {{"W", "D"}, {100 * d, -100 * d}, {d, d}},
      {{"Up", "A"}, {-300, -300}, {-d, d}}, // a drag beyond the rim is held at the rim
  };
  for (const Case& c : cases) {
    const std::string name = std::string(*c.keys.begin()) + (c.keys.size() > 1 ? "+" : "");
    ExpectAxes({0, 0}, name + " idle");
    Hold(c.keys);
    ExpectAxes(c.axes, name + " keys");
    Release(c.keys);

    Down(centre);
    ExpectAxes({0, 0}, name + " pressed at the centre");
    Move(centre + c.drag);
    ExpectAxes(c.axes, name + " drag");
    Up(centre + c.drag);
    ExpectAxes({0, 0}, name + " released");

    Input::SetScriptStick(c.axes);
    ExpectAxes(c.axes, name + " script");
    Input::SetScriptStick({0, 0});

    Joystick::SetGamepadAxes(c.axes);
    ExpectAxes(c.axes, name + " gamepad");
    Joystick::SetGamepadAxes({0, 0});
  }
  // A gamepad resting inside its dead zone is no input.
  Joystick::SetGamepadAxes({0.1f, -0.05f});
  ExpectAxes({0, 0}, "gamepad at rest");
}

TEST_F(JoystickTest, DragOwnsTheStickAndTheKnobFollowsTheAxes) {
  Input::SetScriptStick({0, 1});
  Down(centre + glm::vec2(50, 0));
  ExpectAxes({0.5f, 0}, "a drag outranks the scripted stick");
  // A second finger on another widget leaves the drag alone; its moves do not steer.
  int clicks = 0;
  CountClicks(MakeButton("Bite", *engine.Find("Canvas"), {1000, 500}), clicks);
  Frame();
  ui->QueuePointer({PointerPhase::Down, 2, {1050, 520}});
  ui->QueuePointer({PointerPhase::Move, 2, {1060, 520}});
  ui->QueuePointer({PointerPhase::Up, 2, {1060, 520}});
  Frame();
  EXPECT_EQ(clicks, 1);
  ExpectAxes({0.5f, 0}, "while another finger taps");

  ui->RefreshLayout();
  GameObject* knob = stick->handle.get();
  ASSERT_NE(knob, nullptr);
  const ScreenRect r = knob->GetComponent<UiRect>()->screenRect();
  EXPECT_NEAR(r.center().x, 250.0f, 0.01f);
  EXPECT_NEAR(r.center().y, 520.0f, 0.01f);

  Up(centre + glm::vec2(50, 0));
  ExpectAxes({0, 1}, "the script again once released");
  Input::SetScriptStick({0, 0});

  // Hidden, the stick reports nothing even with keys held.
  Hold({"D"});
  stick->gameObject().SetActive(false);
  ExpectAxes({0, 0}, "hidden");
}

} // namespace
