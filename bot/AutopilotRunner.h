// The autopilot in the ball-runner: presses TAP TO PLAY in the menu and RETRY after a game over, and in a run
// steers by the tilt (the script's tilt source, as a player's device would), never by moving the ball.
//
// Steering: rays down the shaft from just above the ball, every kScanStep across it, find how far the ball
// could fall at each place: through a gap, onto a floor (its distance) or onto something deadly (never). On a
// floor it looks only at that floor and heads for the nearest gap it can roll to without crossing a deadly
// strip; in the air it looks at where it will land and keeps clear of deadly edges.
#pragma once

#include "platform/core/Engine.h"

#include <string>

class AutopilotRunner {
public:
  static constexpr float kScanStep = 0.1f;
  static constexpr float kLookDown = 3.0f;  // in the air
  static constexpr float kLookFloor = 0.8f; // on a floor: the floor the ball stands on
  static constexpr float kMaxTilt = 0.6f;

  // One look: presses a button or sets the tilt. `realNow` paces the presses.
  void Think(fw::Engine& engine, double realNow);
  // Lets go of the tilt.
  void Release();

  const std::string& phase() const { return phase_; }

private:
  std::string phase_ = "idle";
  double nextPress_ = -1e9;
};
