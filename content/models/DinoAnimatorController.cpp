/*
 * Turns a species into a state machine definition: parameters, states with their clips, and the
 * transitions between them. DinoAnimatorController looks the species up by name in its cache and
 * calls Build on a miss; Build takes the clips from MakeDinoClips and puts a state round each. The
 * gait states share one set of action transitions, the action states return to standing by
 * themselves, and the endings are reached from any state.
 */
#include "content/models/DinoAnimatorController.h"

#include "content/models/DinoClips.h"

#include <map>
#include <string>

namespace content {

namespace {

using fw::AnimConditionMode;
using fw::AnimTransitionDef;
using namespace DinoAnim;

std::shared_ptr<const fw::AnimStateMachineDef> Build(const DinoSpeciesDef& species) {
  const DinoClipSet clips = MakeDinoClips(species);
  auto def = std::make_shared<fw::AnimStateMachineDef>();
  def->parameters = {{.name = kAction, .type = fw::AnimParameterType::Int},
                     {.name = kWalk, .type = fw::AnimParameterType::Float},
                     {.name = kDie, .type = fw::AnimParameterType::Bool},
                     {.name = kStageClear, .type = fw::AnimParameterType::Bool},
                     {.name = kStageFail, .type = fw::AnimParameterType::Bool},
                     {.name = kRunFlag, .type = fw::AnimParameterType::Bool},
                     {.name = kAttackFlag, .type = fw::AnimParameterType::Bool}};

  // From any standing or moving state: the actions first (an attack pressed while running starts at once),
  // then the gait the speed asks for.
  auto actions = [&](std::vector<AnimTransitionDef>& out) {
    out.push_back({.to = kAttackState, .conditions = {{kAction, AnimConditionMode::Equals, 1}}, .duration = 0.1f});
    // The same player test guards the states further down, so no transition names a state that was
    // not added.
    if (species.player) {
      out.push_back({.to = kAttack2State, .conditions = {{kAction, AnimConditionMode::Equals, 2}}, .duration = 0.1f});
      out.push_back({.to = kAttack3State, .conditions = {{kAction, AnimConditionMode::Equals, 3}}, .duration = 0.1f});
    }
    out.push_back({.to = kGrowlState, .conditions = {{kAction, AnimConditionMode::Equals, 5}}, .duration = 0.1f});
    // A bool condition stays met while the flag is set, so once the attack has returned to Idle
    // this fires again and the attack repeats.
    out.push_back({.to = kAttackState, .conditions = {{kAttackFlag, AnimConditionMode::IfTrue}}, .duration = 0.15f});
  };
  const AnimTransitionDef toRun{.to = kRunState, .conditions = {{kWalk, AnimConditionMode::Greater, kRunThreshold}}, .duration = 0.2f};
  const AnimTransitionDef toRunFlag{.to = kRunState, .conditions = {{kRunFlag, AnimConditionMode::IfTrue}}, .duration = 0.2f};

  fw::AnimStateDef idle{.name = kIdleState, .clip = clips.idle};
  actions(idle.transitions);
  // A speed of 17 passes both the 16 of the run and the 0.5 of the walk, so the run transitions
  // are listed ahead of the walk one.
  idle.transitions.push_back(toRun);
  idle.transitions.push_back(toRunFlag);
  idle.transitions.push_back({.to = kWalkState, .conditions = {{kWalk, AnimConditionMode::Greater, kWalkThreshold}}, .duration = 0.2f});

  fw::AnimStateDef walk{.name = kWalkState, .clip = clips.walk};
  actions(walk.transitions);
  walk.transitions.push_back(toRun);
  walk.transitions.push_back(toRunFlag);
  walk.transitions.push_back({.to = kIdleState, .conditions = {{kWalk, AnimConditionMode::Less, kWalkThreshold}}, .duration = 0.2f});

  fw::AnimStateDef run{.name = kRunState, .clip = clips.run};
  actions(run.transitions);
  // Both ways out of Run need the flag off as well, or a dinosaur running on the spot with Walk at
  // 0 would drop to Idle and be sent straight back. With the flag off, a speed of 15 slows to a
  // walk and 0 stops.
  run.transitions.push_back({.to = kWalkState,
                             .conditions = {{kWalk, AnimConditionMode::Greater, kWalkThreshold},
                                            {kWalk, AnimConditionMode::Less, kRunThreshold},
                                            {kRunFlag, AnimConditionMode::IfFalse}},
                             .duration = 0.2f});
  run.transitions.push_back({.to = kIdleState,
                             .conditions = {{kWalk, AnimConditionMode::Less, kWalkThreshold}, {kRunFlag, AnimConditionMode::IfFalse}},
                             .duration = 0.2f});

  // Actions play once and blend back to standing.
  auto action = [&](const char* name, std::shared_ptr<const fw::AnimClip> clip) {
    // There are no conditions, so only the exit time, the end of the clip, opens the way out. A
    // new Action value therefore waits until Idle, while the endings can still cut in.
    return fw::AnimStateDef{.name = name,
                            .clip = std::move(clip),
                            .transitions = {{.to = kIdleState, .hasExitTime = true, .exitTime = 1.0f, .duration = kActionExitBlend}}};
  };

  // The gait states are moved into the definition, so idle, walk and run must not be used after
  // this.
  def->states.push_back(std::move(idle));
  def->states.push_back(std::move(walk));
  def->states.push_back(std::move(run));
  def->states.push_back(action(kAttackState, clips.attack));
  if (species.player) {
    def->states.push_back(action(kAttack2State, clips.attack2));
    def->states.push_back(action(kAttack3State, clips.attack3));
  }
  def->states.push_back(action(kGrowlState, clips.growl));
  // The endings hold (the victory loops) until the model is removed.
  def->states.push_back({.name = kDieState, .clip = clips.die});
  def->states.push_back({.name = kStageClearState, .clip = clips.stageClear});
  def->states.push_back({.name = kStageFailState, .clip = clips.stageFail});
  def->anyStateTransitions = {
      {.to = kDieState, .conditions = {{kDie, AnimConditionMode::IfTrue}}, .duration = 0.15f},
      {.to = kStageFailState, .conditions = {{kStageFail, AnimConditionMode::IfTrue}}, .duration = 0.2f},
      {.to = kStageClearState, .conditions = {{kStageClear, AnimConditionMode::IfTrue}}, .duration = 0.2f},
  };
  def->defaultState = kIdleState;
  return def;
}

} // namespace

std::shared_ptr<const fw::AnimStateMachineDef> DinoAnimatorController(const DinoSpeciesDef& species) {
  static std::map<std::string, std::shared_ptr<const fw::AnimStateMachineDef>> cache;
  // A new name gets an empty slot here, which Build then fills. The name alone is the key: a
  // second definition under the same name gets the machine built for the first.
  auto& slot = cache[species.name];
  if (!slot) slot = Build(species);
  return slot;
}

} // namespace content
