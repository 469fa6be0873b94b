// The rewarded power boost: a process-wide timer of seconds left (0 at start, within 0 to 10 after each
// frame). While it runs, the opponents' damage rules make the player's hits lethal.
//
// Each frame every Powerful object in the scene takes the frame's game time off the timer and clamps it to
// 0..10, so the scene holds exactly one for the boost to last its ten seconds; the timer only runs down while
// one exists, and holds while the game is paused. A boost adds 10 s to what is left and the next frame clamps
// the total to 10: a second boost during a running one only refills it.
#pragma once

#include "platform/core/Component.h"

class Powerful : public fw::Behaviour<Powerful> {
public:
  static constexpr float kMaxTimer = 10.0f;
  static float Timer; // seconds of boost left

  static bool isPowerful() { return Timer > 0.0f; }

  void Update() override;
};
