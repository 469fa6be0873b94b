/*
 * Paces frames against a running deadline that moves on by one period per call, so time spent on
 * the frame shortens the sleep.
 */
#include "platform/window/FrameLimiter.h"

#include <thread>

namespace fw {

FrameLimiter::FrameLimiter(double fps) { SetTargetFps(fps); }

void FrameLimiter::SetTargetFps(double fps) {
  fps_ = fps > 0.0 ? fps : 0.0;
  period_ = fps_ > 0.0 ? std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps_))
                       : Clock::duration::zero();
  // The next Advance() starts a new schedule from its own time.
  started_ = false;
}

FrameLimiter::Clock::duration FrameLimiter::Advance(Clock::time_point now) {
  if (period_ == Clock::duration::zero()) return Clock::duration::zero();
  if (!started_) {
    started_ = true;
    deadline_ = now + period_;
  } else {
    // At 80 fps (12.5 ms), a deadline of 12.5 becomes 25: at 16.5 it sleeps 8.5.
    deadline_ += period_;
    // More than a frame behind: restart the schedule rather than run a burst of frames without sleeping.
    if (now > deadline_ + period_) deadline_ = now;
  }
  return deadline_ > now ? deadline_ - now : Clock::duration::zero();
}

double FrameLimiter::Wait() {
  const Clock::duration sleep = Advance(Clock::now());
  if (sleep > Clock::duration::zero()) std::this_thread::sleep_for(sleep);
  return std::chrono::duration<double>(sleep).count();
}

} // namespace fw
