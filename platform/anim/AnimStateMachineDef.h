// The definition of an animation state machine: parameters, states with clips, transitions.
//
// Plain data with defaults, made in code and shared by every Animator that runs it
// (std::shared_ptr<const AnimStateMachineDef>); do not change one after an Animator has started using it.
//
//   auto def = std::make_shared<fw::AnimStateMachineDef>();
//   def->parameters = {{.name = "Walk"}, {.name = "Action", .type = fw::AnimParameterType::Int}};
//   def->states = {{.name = "Idle", .clip = idle,
//                   .transitions = {{.to = "Attack", .conditions = {{"Action", fw::AnimConditionMode::Equals, 1}},
//                                    .duration = 0.1f}}},
//                  {.name = "Attack", .clip = bite,
//                   .transitions = {{.to = "Idle", .hasExitTime = true, .exitTime = 0.9f, .duration = 0.2f}}}};
//   def->defaultState = "Idle";
//
// How a transition is chosen, once per animation step while no blend is under way: first the "any state"
// transitions, then those of the current state, each list in order; the first whose conditions all hold (and
// whose exit time has come, if it has one) starts. The trigger parameters it tested are then reset.
#pragma once

#include "platform/anim/AnimClip.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

enum class AnimParameterType { Float, Int, Bool, Trigger };

struct AnimParameterDef {
  std::string name{};
  AnimParameterType type = AnimParameterType::Float;
  float defaultValue = 0.0f; // a bool or trigger is true when non-zero; an int is this value rounded
};

enum class AnimConditionMode {
  Greater, // float or int parameter > threshold
  Less, // float or int parameter < threshold
  Equals, // float or int parameter == threshold
  NotEquals, // float or int parameter != threshold
  IfTrue, // bool parameter true, or trigger set
  IfFalse, // bool parameter false, or trigger not set
  Trigger, // trigger set (the same test as IfTrue; reads better on a trigger)
};

struct AnimCondition {
  std::string parameter{}; // a condition on a parameter the machine does not have never holds
  AnimConditionMode mode = AnimConditionMode::IfTrue;
  float threshold = 0.0f;
};

struct AnimTransitionDef {
  std::string to{}; // the target state's name
  std::vector<AnimCondition> conditions{}; // all must hold; none means "always"
  // With an exit time, the transition waits until the state's normalized time (0 at its start, 1 at the end of
  // one pass of its clip) reaches `exitTime`. In a looping state with an exit time below 1 the moment comes
  // once per pass (at pass + exitTime): when the conditions do not hold then, it waits for the next pass.
  bool hasExitTime = false;
  float exitTime = 1.0f; // normalized
  // Seconds (of animator time) over which the source pose blends into the target's; 0 switches at once.
  float duration = 0.25f;
  // Only for "any state" transitions: whether it may start while its target already is the current state
  // (restarting it). Off by default, so a held bool ("Die") does not restart its state every step.
  bool canTransitionToSelf = false;
};

struct AnimStateDef {
  std::string name{};
  // May be null: an empty state, one second long, that poses nothing.
  std::shared_ptr<const AnimClip> clip{};
  float speed = 1.0f; // clip playback rate; negative counts as 0
  std::vector<AnimTransitionDef> transitions{};
};

struct AnimStateMachineDef {
  std::vector<AnimParameterDef> parameters{};
  std::vector<AnimStateDef> states{};
  std::vector<AnimTransitionDef> anyStateTransitions{};
  std::string defaultState{}; // empty or unknown: the first state

  const AnimStateDef* FindState(std::string_view name) const;
  const AnimParameterDef* FindParameter(std::string_view name) const;
};

} // namespace fw
