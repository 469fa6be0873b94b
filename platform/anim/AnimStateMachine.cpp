/*
 * Turns a definition written with names into tables of indices, so that stepping an animator needs
 * no search by name. One machine is shared per definition through a cache of weak pointers. The
 * constructor builds the states and the bone list first and resolves the transitions afterwards,
 * because they refer to states by index. A transition without a target is logged and dropped; one
 * that tests an unknown parameter is logged and kept, but can't start.
 */
#include "platform/anim/AnimStateMachine.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <utility>

namespace fw {

namespace {

struct CacheEntry {
  // Only compared as an address, never dereferenced.
  const AnimStateMachineDef* def;
  std::weak_ptr<const AnimStateMachine> machine;
};

// A machine keeps its definition alive, so while an entry's machine lives its definition's address cannot be
// reused by another definition; expired entries are dropped before a lookup.
std::vector<CacheEntry>& Cache() {
  static std::vector<CacheEntry> cache;
  return cache;
}

bool TestsTrigger(AnimConditionMode mode) {
  return mode == AnimConditionMode::IfTrue || mode == AnimConditionMode::Trigger;
}

} // namespace

std::shared_ptr<const AnimStateMachine> AnimStateMachine::For(std::shared_ptr<const AnimStateMachineDef> def) {
  if (!def) return nullptr;
  auto& cache = Cache();
  std::erase_if(cache, [](const CacheEntry& e) { return e.machine.expired(); });
  for (const CacheEntry& e : cache)
    if (e.def == def.get())
      if (auto machine = e.machine.lock()) return machine;
  // Taken before the move below empties `def`.
  const AnimStateMachineDef* key = def.get();
  // Made with new because the constructor is private, out of reach of make_shared.
  std::shared_ptr<const AnimStateMachine> machine(new AnimStateMachine(std::move(def)));
  cache.push_back({key, machine});
  return machine;
}

AnimStateMachine::AnimStateMachine(std::shared_ptr<const AnimStateMachineDef> def) : def_(std::move(def)) {
  states_.reserve(def_->states.size());
  for (const AnimStateDef& s : def_->states) {
    State state;
    state.name = s.name;
    // State clocks must not run backwards: events and exit times are worked out for a step from an
    // earlier to a later time.
    state.speed = std::max(s.speed, 0.0f);
    if (s.clip) {
      if (s.clip->IsOrdered()) {
        state.clip = s.clip;
      } else {
        LogErrorOnce("anim", "clip \"" + s.clip->name + "\" has keys or events out of time order; sorted");
        state.clip = std::make_shared<const AnimClip>(s.clip->Ordered());
      }
      state.length = std::max(state.clip->length, 0.0f);
      // A clip of length 0 can't loop, since the looping code divides by the length.
      state.loop = state.clip->loop && state.length > 0.0;
      for (const AnimBoneTrack& track : state.clip->tracks) {
        auto it = std::find(bones_.begin(), bones_.end(), track.bone);
        // For a new bone this is the list's size, the index push_back is about to give it. Tracks
        // "Hip", "Leg" in one clip and "Leg", "Arm" in the next give bones Hip, Leg, Arm and
        // trackBones {0, 1} and {1, 2}.
        const int bone = static_cast<int>(it - bones_.begin());
        if (it == bones_.end()) {
          bones_.push_back(track.bone);
          boneChannels_.push_back(0);
        }
        uint8_t& channels = boneChannels_[static_cast<size_t>(bone)];
        // Gathered over all clips: position keys in one and rotation keys in another give 1 | 2 =
        // 3.
        if (!track.position.empty()) channels |= kPosition;
        if (!track.rotation.empty()) channels |= kRotation;
        if (!track.scale.empty()) channels |= kScale;
        state.trackBones.push_back(bone);
      }
    }
    states_.push_back(std::move(state));
  }

  // Transitions name their targets, so they are resolved once every state has its index.
  for (size_t i = 0; i < def_->states.size(); ++i)
    for (const AnimTransitionDef& t : def_->states[i].transitions) {
      Transition resolved = Resolve(t, def_->states[i].name);
      if (resolved.to >= 0) states_[i].transitions.push_back(std::move(resolved));
    }
  for (const AnimTransitionDef& t : def_->anyStateTransitions) {
    Transition resolved = Resolve(t, "any state");
    if (resolved.to >= 0) anyState_.push_back(std::move(resolved));
  }

  // An empty or unknown name gives -1, raised to 0. With no states at all 0 is no valid index, so
  // users check for an empty list first.
  defaultState_ = std::max(FindState(def_->defaultState), 0);
  if (!def_->defaultState.empty() && FindState(def_->defaultState) < 0 && !states_.empty())
    LogErrorOnce("anim", "no default state \"" + def_->defaultState + "\"; starting in \"" + states_[0].name + "\"");
}

AnimStateMachine::Transition AnimStateMachine::Resolve(const AnimTransitionDef& t, const std::string& from) const {
  Transition out;
  out.to = FindState(t.to);
  if (out.to < 0) {
    LogErrorOnce("anim", "transition from \"" + from + "\" to unknown state \"" + t.to + "\" left out");
    return out;
  }
  out.hasExitTime = t.hasExitTime;
  out.exitTime = std::max(t.exitTime, 0.0f);
  out.duration = std::max(t.duration, 0.0f);
  out.canTransitionToSelf = t.canTransitionToSelf;
  for (const AnimCondition& c : t.conditions) {
    Condition condition{FindParameter(c.parameter), c.mode, c.threshold};
    if (condition.parameter < 0) {
      LogErrorOnce("anim", "transition from \"" + from + "\" to \"" + t.to + "\" tests unknown parameter \"" +
                               c.parameter + "\"; it never starts");
    } else if (TestsTrigger(c.mode) &&
               def_->parameters[static_cast<size_t>(condition.parameter)].type == AnimParameterType::Trigger) {
      // A trigger tested with IfFalse is not consumed, nor is a bool tested with IfTrue.
      out.consumedTriggers.push_back(condition.parameter);
    }
    // Kept even with parameter -1: without it the transition would have fewer conditions, and with
    // none left it would always hold.
    out.conditions.push_back(condition);
  }
  return out;
}

int AnimStateMachine::FindState(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimStateMachine::FindParameter(std::string_view name) const {
  const auto& params = def_->parameters;
  for (size_t i = 0; i < params.size(); ++i)
    if (params[i].name == name) return static_cast<int>(i);
  return -1;
}

} // namespace fw
