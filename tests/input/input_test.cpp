// This frame's keys from queued events, scripted taps, and the tilt's sources in order.
#include "platform/input/Input.h"

#include <gtest/gtest.h>

namespace {

using namespace fw;

// Checks how reported input turns into per-frame state. Key and pointer reports wait until
// BeginFrame applies them, and the down, up and moved answers then hold for one frame. Tilt is
// read from whichever source ranks highest at the moment, with AdvanceTilt moving the key ramp on
// by a given time. Input is static, so it is reset both before and after each test.
class InputTest : public ::testing::Test {
protected:
  void SetUp() override { Input::Reset(); }
  void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, KeysGoDownHoldAndGoUpFrameByFrame) {
  Input::QueueKeyDown("M");
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyDown("M"));
  EXPECT_TRUE(Input::GetKey("M"));
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetKeyDown("M")) << "down only in the frame it happened";
  EXPECT_TRUE(Input::GetKey("M"));
  Input::QueueKeyUp("M");
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyUp("M"));
  EXPECT_FALSE(Input::GetKey("M"));

  // A scripted tap: down during one frame, up after it.
  Input::QueueKeyTap("Space");
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyDown("Space"));
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyUp("Space"));
  EXPECT_FALSE(Input::GetKey("Space"));
}

TEST_F(InputTest, ThePointerIsHeldAndMovesFrameByFrame) {
  Input::SetPointer({100.0f, 50.0f}, true, {1280.0f, 720.0f});
  EXPECT_FALSE(Input::PointerHeld()) << "reports reach the game at the start of the next frame";
  Input::BeginFrame();
  EXPECT_TRUE(Input::PointerHeld());
  EXPECT_TRUE(Input::PointerMoved());
  EXPECT_EQ(Input::PointerPosition(), glm::vec2(100.0f, 50.0f));
  Input::BeginFrame();
  EXPECT_FALSE(Input::PointerMoved()) << "held still";
  // One report both moves and releases the pointer, and both must be seen in the same frame.
  Input::SetPointer({120.0f, 50.0f}, false, {1280.0f, 720.0f});
  Input::BeginFrame();
  EXPECT_TRUE(Input::PointerMoved());
  EXPECT_FALSE(Input::PointerHeld());
}

TEST_F(InputTest, TiltComesFromTheScriptThenKeysThenTheMouseThenTheGamepad) {
  Input::SetGamepadStick({0.5f, 0.0f});
  EXPECT_FLOAT_EQ(Input::Tilt(), 0.5f * Input::kDesktopTiltMax);
  Input::SetPointerTilt(-0.5f, false);
  EXPECT_FLOAT_EQ(Input::Tilt(), 0.5f * Input::kDesktopTiltMax) << "the pointer counts only while held";
  Input::SetPointerTilt(-0.5f, true);
  EXPECT_FLOAT_EQ(Input::Tilt(), -0.5f * Input::kDesktopTiltMax);

  // A held key ramps up to the cap, turns back through 0 at once, and drops to 0 when released.
  Input::QueueKeyDown("A");
  Input::BeginFrame();
  Input::AdvanceTilt(0.1f);
  EXPECT_FLOAT_EQ(Input::Tilt(), -0.1f * Input::kKeyTiltRamp);
  // Ten seconds is far more than the ramp needs, so this reaches the cap.
  Input::AdvanceTilt(10.0f);
  EXPECT_FLOAT_EQ(Input::Tilt(), -Input::kDesktopTiltMax);
  Input::QueueKeyUp("A");
  Input::QueueKeyDown("Right");
  // The release of A and the press of Right arrive in the same frame. The tilt starts again from 0
  // instead of climbing back from the negative cap.
  Input::BeginFrame();
  Input::AdvanceTilt(0.1f);
  EXPECT_FLOAT_EQ(Input::Tilt(), 0.1f * Input::kKeyTiltRamp);
  Input::SetTilt(0.25f);
  EXPECT_FLOAT_EQ(Input::Tilt(), 0.25f) << "the script (or a real accelerometer) wins";
  // A script value of 0 gives the tilt back to the lower sources.
  Input::SetTilt(0.0f);
  Input::QueueKeyUp("Right");
  Input::BeginFrame();
  Input::AdvanceTilt(0.1f);
  // The pointer tilt set earlier is still held, so it shows through again once script and keys are
  // silent, ahead of the gamepad's 0.5.
  EXPECT_FLOAT_EQ(Input::Tilt(), -0.5f * Input::kDesktopTiltMax);
}

} // namespace
