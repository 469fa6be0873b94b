// A state machine definition resolved for running: names turned into indices, clips put in time order, the
// list of bones the clips move. Made by Animator (one per definition, shared by every animator running it);
// game code uses AnimStateMachineDef and Animator, not this.
#pragma once

#include "platform/anim/AnimStateMachineDef.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

class AnimStateMachine {
public:
  enum Channel : uint8_t { kPosition = 1, kRotation = 2, kScale = 4 };

  struct Condition {
    int parameter = -1; // -1: the machine has no such parameter, the condition never holds
    AnimConditionMode mode = AnimConditionMode::IfTrue;
    float threshold = 0.0f;
  };
  struct Transition {
    int to = 0;
    std::vector<Condition> conditions;
    std::vector<int> consumedTriggers; // trigger parameters reset when it starts
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.0f;
    bool canTransitionToSelf = false;
  };
  struct State {
    std::string name;
    std::shared_ptr<const AnimClip> clip; // in time order; null for an empty state
    double length = 1.0; // seconds of one pass
    bool loop = false;
    float speed = 1.0f;
    std::vector<Transition> transitions;
    std::vector<int> trackBones; // per clip track: index into bones(), or -1 when the track is dropped
  };

  // Resolves `def`, reporting (once) transitions to unknown states and conditions on unknown parameters.
  // Machines are cached per definition while any animator uses them.
  static std::shared_ptr<const AnimStateMachine> For(std::shared_ptr<const AnimStateMachineDef> def);

  const AnimStateMachineDef& def() const { return *def_; }
  const std::vector<State>& states() const { return states_; }
  const std::vector<Transition>& anyStateTransitions() const { return anyState_; }
  const std::vector<AnimParameterDef>& parameters() const { return def_->parameters; }
  int defaultState() const { return defaultState_; }
  // Bone names in first-use order, and which channels any clip of the machine moves on each.
  const std::vector<std::string>& bones() const { return bones_; }
  const std::vector<uint8_t>& boneChannels() const { return boneChannels_; }

  int FindState(std::string_view name) const;
  int FindParameter(std::string_view name) const;

private:
  explicit AnimStateMachine(std::shared_ptr<const AnimStateMachineDef> def);
  Transition Resolve(const AnimTransitionDef& t, const std::string& from) const;

  std::shared_ptr<const AnimStateMachineDef> def_;
  std::vector<State> states_;
  std::vector<Transition> anyState_;
  int defaultState_ = 0;
  std::vector<std::string> bones_;
  std::vector<uint8_t> boneChannels_;
};

} // namespace fw
