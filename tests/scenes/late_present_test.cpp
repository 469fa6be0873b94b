// A frame presented late reaches the screen when the next frame is drawn, and every frame reaches it exactly
// once, however the game switches between late and immediate presents.
#include "tests/support/SceneFrameRig.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <string>

namespace {

TEST(LatePresent, EveryFrameIsShownOnceAndALateOneWithTheNext) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (make test starts Xvfb)";
  SceneFrameRig rig;
  std::string error;
  ASSERT_TRUE(rig.Open("Showcase", &error)) << error;
  const int64_t before = rig.view().presents();
  int shown = 0;
  rig.view().SetPresent([&] { ++shown; });
  auto frame = [&](bool late) {
    rig.engine().RunFrame(1.0f / 80.0f);
    rig.view().Present(late);
  };
  frame(false);  // the rig's own frames leave the last one waiting: it goes first, then this one
  ASSERT_EQ(shown, 2);
  shown = 0;

  frame(true);
  EXPECT_EQ(shown, 0) << "a late frame waits for the next one";
  frame(true);
  EXPECT_EQ(shown, 1);
  frame(false);
  EXPECT_EQ(shown, 3) << "the late frame, then this one at once";
  frame(false);
  EXPECT_EQ(shown, 4) << "a frame shown at once is not shown again";
  frame(true);
  EXPECT_EQ(shown, 4);
  frame(false);
  EXPECT_EQ(shown, 6);
  EXPECT_EQ(rig.view().presents(), before + 2 + 6) << "the view counts what it shows";
  EXPECT_GT(rig.view().secondsBetweenPresents(), 0.0);
}

} // namespace
