#include "platform/window/FrameLimiter.h"

#include <gtest/gtest.h>

namespace {

using Clock = fw::FrameLimiter::Clock;
using std::chrono::milliseconds;

TEST(FrameLimiterTest, KeepsASteadyScheduleAndRestartsAfterAStall) {
  fw::FrameLimiter limiter(100.0);  // 10 ms frames
  const Clock::time_point t0{};
  EXPECT_EQ(limiter.Advance(t0), milliseconds(10));
  // A frame that took 4 ms sleeps the remaining 6 ms of its slot: the schedule does not drift.
  EXPECT_EQ(limiter.Advance(t0 + milliseconds(14)), milliseconds(6));
  // A slightly late frame (by less than a frame) gets no sleep, and the next slot is still on the schedule.
  EXPECT_EQ(limiter.Advance(t0 + milliseconds(33)), milliseconds(0));
  EXPECT_EQ(limiter.Advance(t0 + milliseconds(35)), milliseconds(5));
  // A stall of many frames: start over from now instead of running a burst of frames unthrottled.
  EXPECT_EQ(limiter.Advance(t0 + milliseconds(500)), milliseconds(0));
  EXPECT_EQ(limiter.Advance(t0 + milliseconds(502)), milliseconds(8));
}

TEST(FrameLimiterTest, ZeroMeansUnlimited) {
  fw::FrameLimiter limiter(0.0);
  EXPECT_EQ(limiter.Advance(Clock::time_point{}), Clock::duration::zero());
  limiter.SetTargetFps(-5);
  EXPECT_EQ(limiter.TargetFps(), 0.0);
  EXPECT_EQ(limiter.Wait(), 0.0);
}

} // namespace
