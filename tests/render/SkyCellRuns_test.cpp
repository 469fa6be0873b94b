#include "platform/render/CameraMath.h"

#include <glm/mat4x4.hpp>
#include <gtest/gtest.h>

namespace {

// The grid cut itself: a level camera keeps the rows that look up, a camera looking straight down keeps
// nothing, and no cut keeps every cell in one run.
TEST(SkyCellRuns, KeepsTheCellsThatLookHighEnough) {
  fw::CameraView level;
  level.view = fw::LookAtView({0, 2, 0}, {0, 2, -10});
  level.fovY = 60.0f;
  const glm::mat4 inv = glm::inverse(fw::ProjectionMatrix(level, 16.0f / 9.0f) * level.view);
  const auto all = fw::SkyCellRuns(inv, 24, 14, -90.0f);
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0], glm::ivec2(0, 24 * 14));
  // Looking level: the lower half of the grid looks down, more than 5 degrees below the horizon in its
  // lower rows; the cut keeps whole rows from the top.
  const auto cut = fw::SkyCellRuns(inv, 24, 14, -5.0f);
  ASSERT_EQ(cut.size(), 1u);
  EXPECT_EQ(cut[0].x % 24, 0);
  EXPECT_EQ(cut[0].x + cut[0].y, 24 * 14);
  EXPECT_GT(cut[0].x, 0);
  EXPECT_LT(cut[0].x, 24 * 7);
  fw::CameraView down = level;
  down.view = fw::LookAtView({0, 20, 0}, {0.01f, 0, 0});
  const glm::mat4 invDown = glm::inverse(fw::ProjectionMatrix(down, 16.0f / 9.0f) * down.view);
  EXPECT_TRUE(fw::SkyCellRuns(invDown, 24, 14, -30.0f).empty());
}

} // namespace
