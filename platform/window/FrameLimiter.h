// Sleeps so that frames start at a steady target rate (the game asks for 80 per second).
//
// Wait() is called once per frame, after presenting. It sleeps until the next frame's deadline. When a frame ran
// late by more than one whole frame, the schedule restarts from now instead of rushing to catch up, so a stall
// (loading, a debugger) is not followed by a burst of unthrottled frames.
#pragma once

#include <chrono>

namespace fw {

class FrameLimiter {
public:
  using Clock = std::chrono::steady_clock;

  // fps <= 0 means no limit.
  explicit FrameLimiter(double fps = 80.0);

  void SetTargetFps(double fps);
  double TargetFps() const { return fps_; }

  // Sleeps until the next deadline; returns the seconds slept.
  double Wait();

  // The scheduling step behind Wait(), without sleeping: given the time now, returns how long to sleep and
  // advances the schedule. Separate so the catch-up rule can be checked without a clock.
  Clock::duration Advance(Clock::time_point now);

private:
  double fps_ = 0.0;
  Clock::duration period_{};
  Clock::time_point deadline_{};
  bool started_ = false;
};

} // namespace fw
