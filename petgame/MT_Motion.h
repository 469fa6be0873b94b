// Small motion helpers shared by the pet game's movers (the pet, morsels, foods), on the plane z = 0.
#pragma once
#include "platform/audio/Audio.h"
#include "platform/core/Transform.h"
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace mt {

// `from` moved towards `to` by at most `maxStep`.
inline glm::vec3 MoveTowards(glm::vec3 from, glm::vec3 to, float maxStep) {
  const glm::vec3 d = to - from;
  const float length = glm::length(d);
  if (length <= maxStep || length == 0.0f) return to;
  return from + d / length * maxStep;
}

// The pictures are drawn facing left: a mover whose target lies to its right turns half round its vertical axis.
inline void FaceTowards(fw::Transform& t, glm::vec3 target) {
  const float yaw = target.x > t.position().x ? 180.0f : 0.0f;
  t.SetEulerAngles({0.0f, yaw, 0.0f});
}

// One frame of a colour fade: 3 × frame time of the remaining way; returns true once it arrived (within 0.01
// of the four components, then set exactly).
inline bool FadeColour(glm::vec4& colour, glm::vec4 target, float dt) {
  colour += (target - colour) * std::min(1.0f, 3.0f * dt);
  if (glm::distance(colour, target) < 0.01f) {
    colour = target;
    return true;
  }
  return false;
}

// A one-shot effect sound where the listener is (the pet game's sounds are not placed in space).
inline void PlaySound(fw::ClipId clip, float volume = 1.0f) {
  if (clip == 0) return;
  fw::Audio& audio = fw::GlobalAudio();
  audio.PlayClipAtPoint(clip, audio.GetListenerPosition(), volume);
}

} // namespace mt
