// The metal ball: steered by the device's sideways tilt, moved by the physics world (gravity, collisions).
//
// Each physics step: a = tilt × 10; when a is exactly 0 and the ball's vertical speed is exactly 0 (resting on
// a ledge) the ball stops dead; then it moves a × 3 × step time to its own right. A collision plays
// `hitSound` and leaves a spark (a copy of `hit_Effect`) at the first contact point moved by (0, 0, -0.3),
// towards the view, for 2 seconds. A trigger whose tag contains "ItemLevel" is an item: `getBallSound`, and
// the item is sent "SetActive" with where the score display stands now. A trigger tagged exactly "Dead" ends
// the run: a copy of `Dead_Effect` where the ball was, "GameOver" to `GameController`, and the ball is removed.
#pragma once

#include "platform/audio/Audio.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class Rigidbody;
class SphereCollider;
} // namespace fw

class MetalBallController : public fw::Behaviour<MetalBallController> {
public:
  fw::ClipId getBallSound = 0;
  fw::ClipId hitSound = 0;
  fw::ObjectRef hit_Effect;     // template
  fw::ObjectRef Dead_Effect;    // template
  fw::ObjectRef Score_Position; // where collected items fly to
  fw::ObjectRef GameController; // receives "GameOver"

  static constexpr float kTiltScale = 10.0f;
  static constexpr float kSteerScale = 3.0f;
  static constexpr float kSparkSeconds = 2.0f;
  // The ball runs in the shaft's plane (z = 0); contacts off that plane would slowly push it out.
  static constexpr float kShaftPlaneZ = 0.0f;

  // Gap kept to a surface the steering stops at.
  static constexpr float kSkin = 0.005f;

  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter(fw::GameObject& other) override;
  void OnTriggerEnter(fw::GameObject& other) override;

private:
  // How far of `distance` the ball can move to its right (or left) before it would touch a solid surface.
  float ClearDistance(float distance, bool towardsLeft) const;
  // The ball's body and collider, found at start.
  fw::Ref<fw::Rigidbody> body_;
  fw::Ref<fw::SphereCollider> sphere_;
};
