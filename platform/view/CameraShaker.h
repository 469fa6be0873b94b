// The camera-shake effect: moves (and optionally turns) its object about a rest pose with a decaying
// oscillation. Put it on the camera's shake rig; the game's shake presets call Shake with their numbers.
#pragma once

#include "platform/core/Component.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace fw {

struct ShakeDef {
  float magnitude = 0.01f;          // overall strength (world units per unit of `amount`)
  float duration = 0.3f;            // seconds until it has died away
  glm::vec3 amount{2.0f, 2.0f, 2.0f}; // per-axis position strength
  glm::vec3 rotation{0.0f};         // per-axis rotation strength (degrees per unit of magnitude)
  float speed = 50.0f;              // oscillations are this many times quicker than a second
  bool scaledByTimeScale = true;    // follows game time (slow motion slows it; a pause holds it)
};

class CameraShaker : public Behaviour<CameraShaker> {
public:
  void Start() override;
  void LateUpdate() override;

  // Starts a shake; one already running keeps going and the two add up.
  void Shake(const ShakeDef& def);
  bool IsShaking() const { return activeCount_ > 0; }

  CameraShaker() = default;
  CameraShaker(const CameraShaker& other) : Behaviour(other) {}

private:
  struct Active {
    ShakeDef def;
    float age = 0.0f;
    float seed = 0.0f;
  };
  static constexpr int kMaxShakes = 8;
  Active shakes_[kMaxShakes];
  int activeCount_ = 0;
  glm::vec3 restPosition_{0.0f};
  glm::quat restRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 lastOffset_{0.0f};
  glm::quat lastTurn_{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace fw
