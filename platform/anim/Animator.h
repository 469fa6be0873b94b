// Animator: runs an animation state machine on its object and poses the rig below it.
//
// Parameters are addressed by name. A name the machine does not have, or a parameter of another kind (SetFloat
// on an int), is ignored quietly and reads as 0/false, as game code expects of an absent thing.
//
// Base-layer queries, as the game's controllers read them:
//   CurrentStateName()  the state that is playing. During a transition (a blend) it is still the SOURCE state;
//                       it becomes the target only when the blend has ended. So "in transition with current state
//                       Attack" is the moment an attack state has started to blend out.
//   IsInTransition()    a blend is under way; NextStateName() is then its target (empty otherwise).
//   NormalizedTime()    the current state's time in passes of its clip: 0 at its start, 1 after one pass, 2.5
//                       halfway through the third pass of a loop; it goes on past 1 in a clip that holds its end.
//
// Time: AnimationSystem advances every active, enabled animator once per frame by the frame's game time (so
// nothing moves at time scale 0) times `speed`. One step: (1) the playing state (and, during a blend, the
// target too) advances, and the clip events it passed fire; (2) a blend whose duration is over ends; otherwise,
// with no blend under way, transitions are tested and at most one starts (the target begins at time 0); (3) the
// rig is posed. Parameters set before the step are seen by it.
//
// Clip events fire exactly once per pass of their clip (every pass of a loop), also when one step covers several
// passes, in time order. The step that moves the state's time from t0 to t1 fires an event at clip time e > 0
// when pass + e lies in (t0, t1], so the end of a pass fires even when the state is left right there; an event
// at 0 fires with the step that starts its pass, pass in [t0, t1). During a blend both states play, and the
// events of both fire until the blend ends (the source's first, then the target's). Each event calls its
// operation on every component of this object that declares it (GameObject::SendMessage). If an operation
// changes the animator (Play, a new machine) or hides its object, the events after it in that step are skipped
// for good (the time has moved on).
//
// Controllers that watch for "in transition with current state X" from their per-step hooks see a blend only if
// it lasts longer than a physics step (0.02 s): give the exits of such states a duration of 0.1 s or so.
//
// The rig: at Start (or at the first step, if that comes first) every bone the machine's clips name is looked up
// below this object, and its local pose is kept as the rest pose. Each step, the channels the machine animates
// are written: the current state's sample, blended into the target's by the transition's progress. Channels no
// clip of the machine animates are never written, so game code may move those freely.
//
// A copy (template instantiation) has the same machine and speed and starts afresh: default parameters, the
// default state, its own bones. Disabling keeps the state; it continues when enabled again.
#pragma once

#include "platform/anim/AnimStateMachine.h"
#include "platform/anim/AnimStateMachineDef.h"
#include "platform/core/Component.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

class Animator : public Behaviour<Animator> {
public:
  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimStateMachineDef> controller);
  Animator(const Animator& other);

  // Playback rate of the whole machine (1 normal, 0 frozen); negative counts as 0.
  float speed = 1.0f;

  // Runs `controller` from its default state with default parameters; null stops animating.
  void SetController(std::shared_ptr<const AnimStateMachineDef> controller);
  const std::shared_ptr<const AnimStateMachineDef>& controller() const { return controller_; }

  // --- parameters -------------------------------------------------------------------------------------
  void SetFloat(std::string_view name, float value);
  void SetInteger(std::string_view name, int value);
  void SetBool(std::string_view name, bool value);
  // A trigger stays set until a transition that tests it starts, or ResetTrigger.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  float GetFloat(std::string_view name) const;
  int GetInteger(std::string_view name) const;
  // A bool's value, or whether a trigger is set.
  bool GetBool(std::string_view name) const;
  bool HasParameter(std::string_view name) const;

  // --- base-layer queries (see the header comment) -----------------------------------------------------
  const std::string& CurrentStateName() const;
  bool IsName(std::string_view stateName) const { return CurrentStateName() == stateName; }
  bool IsInTransition() const { return next_ >= 0; }
  const std::string& NextStateName() const;
  float NormalizedTime() const;
  // Seconds the current state has played (times its speed).
  double StateTime() const { return time_; }

  // Switches to the state now, at `normalizedTime` of its clip, ending any blend; an unknown name is ignored.
  // Events before that time do not fire for this pass.
  void Play(std::string_view stateName, float normalizedTime = 0.0f);

  // Looks the bones up again (after the rig below this object was rebuilt).
  void Rebind();
  // How many of the machine's bones were found below this object.
  size_t boundBoneCount() const;

  // One animation step of `dt` game seconds (AnimationSystem calls it; `speed` is applied here). Without
  // `pose` the step keeps time, fires events and takes transitions but leaves the bones as they are (a run
  // that draws nothing); the next posed step catches the bones up.
  void Advance(float dt, bool pose = true);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  struct BonePose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
  };
  struct Bone {
    ObjectRef object; // absent when not found
    BonePose rest;
  };

  void Reset();
  int Parameter(std::string_view name, AnimParameterType type) const;
  bool ConditionsHold(const AnimStateMachine::Transition& t) const;
  bool ExitTimeReached(const AnimStateMachine::Transition& t, const AnimStateMachine::State& s, double t0,
                       double t1) const;
  const AnimStateMachine::Transition* ChooseTransition(double t0, double t1) const;
  void StartTransition(const AnimStateMachine::Transition& t);
  // Fires the events of `state` in [t0, t1); false when a handler changed this animator or hid its object.
  bool FireEvents(int state, double t0, double t1);
  void Sample(int state, double time, std::vector<BonePose>& out) const;
  void ApplyPose();

  std::shared_ptr<const AnimStateMachineDef> controller_;
  std::shared_ptr<const AnimStateMachine> machine_;
  std::vector<float> values_; // one per parameter: float value, int value, or 0/1
  int state_ = -1;
  double time_ = 0.0;
  int next_ = -1; // the target of the blend under way, or -1
  double nextTime_ = 0.0;
  float blendElapsed_ = 0.0f;
  float blendDuration_ = 0.0f;
  unsigned epoch_ = 0; // changes whenever the state is set from outside a step (Play, SetController)
  bool bound_ = false;
  bool poseDirty_ = true;
  std::vector<Bone> bones_;
  std::vector<BonePose> poseA_, poseB_; // scratch, kept to avoid allocations per step
};

} // namespace fw
