// An animation clip: keyframed local poses of named bones, and events that call named operations.
//
// A clip is plain data, made in code and shared (std::shared_ptr<const AnimClip>) by every state and animator
// that plays it; do not change one after an Animator has started using it. Times are seconds from the clip's
// start. Keys of a channel are expected in increasing time; a clip out of order is put in order once, when an
// Animator first uses it.
//
// Sampling between keys is linear for position and scale and spherical for rotation; before the first key a
// channel holds the first value, after the last key the last value. A channel without keys leaves the bone's
// rest pose (its local pose when the Animator bound the rig).
#pragma once

#include "platform/core/Message.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace fw {

struct AnimVectorKey {
  float time = 0.0f; // seconds
  glm::vec3 value{0.0f};
};

struct AnimRotationKey {
  float time = 0.0f; // seconds
  glm::quat value{1.0f, 0.0f, 0.0f, 0.0f};
};

// The keys of one bone. `bone` names a descendant of the animated object (the first one of that name, depth
// first), or is a path "a/b" below it; an empty name is the animated object itself. A bone that is not found
// is left out quietly.
struct AnimBoneTrack {
  std::string bone{};
  std::vector<AnimVectorKey> position{}; // local position
  std::vector<AnimRotationKey> rotation{}; // local rotation
  std::vector<AnimVectorKey> scale{}; // local scale
};

// At `time`, the operation `operation` is called with `argument` on every component of the animated object that
// declares it (as GameObject::SendMessage does). Times outside 0..length count as the nearest end.
struct AnimEvent {
  float time = 0.0f; // seconds
  std::string operation{};
  MessageArg argument{}; // none, a text or a number
};

struct AnimClip {
  std::string name{};
  float length = 1.0f; // seconds; 0 makes an instant clip that holds its first pose
  bool loop = false; // a looping clip starts again at 0 after `length`; otherwise it holds its last pose
  std::vector<AnimBoneTrack> tracks{};
  std::vector<AnimEvent> events{};

  // The time within the clip at `stateTime` seconds since the clip started: wrapped when looping, otherwise
  // held at the end.
  double LocalTime(double stateTime) const;
  // Every channel's keys and the events in increasing time.
  bool IsOrdered() const;
  // A copy with every channel's keys and the events sorted by time (stable, so equal times keep their order).
  AnimClip Ordered() const;

  static glm::vec3 Sample(const std::vector<AnimVectorKey>& keys, float time);
  static glm::quat Sample(const std::vector<AnimRotationKey>& keys, float time);
};

} // namespace fw
