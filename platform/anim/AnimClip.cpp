#include "platform/anim/AnimClip.h"

#include <algorithm>
#include <cmath>

namespace fw {

namespace {

template <class Key>
bool KeysOrdered(const std::vector<Key>& keys) {
  return std::is_sorted(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

template <class Key>
void SortKeys(std::vector<Key>& keys) {
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// The pair of keys around `time` and the blend factor between them; both indices are the same outside the keys.
template <class Key>
void Bracket(const std::vector<Key>& keys, float time, size_t& a, size_t& b, float& f) {
  auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
  if (it == keys.begin()) {
    a = b = 0;
    f = 0.0f;
    return;
  }
  if (it == keys.end()) {
    a = b = keys.size() - 1;
    f = 0.0f;
    return;
  }
  b = static_cast<size_t>(it - keys.begin());
  a = b - 1;
  const float span = keys[b].time - keys[a].time;
  f = span > 0.0f ? (time - keys[a].time) / span : 0.0f;
}

} // namespace

double AnimClip::LocalTime(double stateTime) const {
  if (length <= 0.0f || stateTime <= 0.0) return 0.0;
  if (!loop) return std::min(stateTime, static_cast<double>(length));
  return std::fmod(stateTime, static_cast<double>(length));
}

bool AnimClip::IsOrdered() const {
  for (const AnimBoneTrack& t : tracks)
    if (!KeysOrdered(t.position) || !KeysOrdered(t.rotation) || !KeysOrdered(t.scale)) return false;
  return KeysOrdered(events);
}

AnimClip AnimClip::Ordered() const {
  AnimClip copy = *this;
  for (AnimBoneTrack& t : copy.tracks) {
    SortKeys(t.position);
    SortKeys(t.rotation);
    SortKeys(t.scale);
  }
  SortKeys(copy.events);
  return copy;
}

glm::vec3 AnimClip::Sample(const std::vector<AnimVectorKey>& keys, float time) {
  if (keys.empty()) return glm::vec3(0.0f);
  size_t a, b;
  float f;
  Bracket(keys, time, a, b, f);
  return glm::mix(keys[a].value, keys[b].value, f);
}

glm::quat AnimClip::Sample(const std::vector<AnimRotationKey>& keys, float time) {
  if (keys.empty()) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  size_t a, b;
  float f;
  Bracket(keys, time, a, b, f);
  if (a == b) return keys[a].value;
  // glm::slerp takes the shorter way round, so keys authored as q and -q do not spin the bone a full turn.
  return glm::normalize(glm::slerp(keys[a].value, keys[b].value, f));
}

} // namespace fw
