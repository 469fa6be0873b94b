/*
 * Runs a state machine on an object and the bones below it. A step moves the current state's
 * clock, fires the clip events it passed, then looks for a transition; during a blend two clocks
 * run and no transition is sought. The clocks are then sampled into pose buffers, blended and
 * written to the bones. Parameter values of every type sit in one float array, in the order of the
 * machine's parameter list. Events run game code that may call back into this animator, so an
 * epoch counter tells a running step that its state was replaced.
 */
#include "platform/anim/Animator.h"

#include "platform/anim/AnimationSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace fw {

namespace {

// A lasting object, because the name queries return a reference.
const std::string kNoState;

// A loop much shorter than a frame would otherwise fire its events thousands of times in one step; past this
// many passes per step only the latest ones fire (content that short is a fault, not a feature).
constexpr long long kMaxPassesPerStep = 64;

// The first object of that name below `root`, depth first.
GameObject* FindDescendant(const GameObject& root, std::string_view name) {
  for (GameObject* c : root.children()) {
    if (c->name == name) return c;
    // A whole subtree is searched before the next sibling, so a deep match under the first child
    // wins over a second child of that name.
    if (GameObject* found = FindDescendant(*c, name)) return found;
  }
  return nullptr;
}

GameObject* FindBone(GameObject& root, const std::string& bone) {
  if (bone.empty()) return &root;
  if (bone.find('/') != std::string::npos) return root.Find(bone);
  return FindDescendant(root, bone);
}

} // namespace

Animator::Animator(std::shared_ptr<const AnimStateMachineDef> controller) { SetController(std::move(controller)); }

// The copy shares the machine but starts from its default state and values. Bone bindings are not
// copied, since they refer to objects found from the other animator's object.
Animator::Animator(const Animator& other)
    : Behaviour<Animator>(other), speed(other.speed), controller_(other.controller_), machine_(other.machine_) {
  Reset();
}

void Animator::SetController(std::shared_ptr<const AnimStateMachineDef> controller) {
  controller_ = std::move(controller);
  machine_ = AnimStateMachine::For(controller_);
  bound_ = false; // another machine moves other bones
  // Must follow the change of machine_, from which the values and the start state are read.
  Reset();
}

void Animator::Reset() {
  values_.clear();
  state_ = -1;
  if (machine_) {
    for (const AnimParameterDef& p : machine_->parameters()) {
      switch (p.type) {
      case AnimParameterType::Float: values_.push_back(p.defaultValue); break;
      // Rounded because conditions compare exactly: a default of 1.6 is stored as 2 and so can
      // meet Equals 2.
      case AnimParameterType::Int: values_.push_back(std::round(p.defaultValue)); break;
      case AnimParameterType::Bool:
      case AnimParameterType::Trigger: values_.push_back(p.defaultValue != 0.0f ? 1.0f : 0.0f); break;
      }
    }
    if (!machine_->states().empty()) state_ = machine_->defaultState();
  }
  time_ = 0.0;
  next_ = -1;
  nextTime_ = 0.0;
  blendElapsed_ = blendDuration_ = 0.0f;
  // Ends a step that is inside FireEvents when a clip event brought us here.
  ++epoch_;
  poseDirty_ = true;
}

// --- parameters -----------------------------------------------------------------------------------------

int Animator::Parameter(std::string_view name, AnimParameterType type) const {
  if (!machine_) return -1;
  const int i = machine_->FindParameter(name);
  // A parameter of another type counts as missing, so SetFloat on an Int parameter does nothing.
  return i >= 0 && machine_->parameters()[static_cast<size_t>(i)].type == type ? i : -1;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (int i = Parameter(name, AnimParameterType::Float); i >= 0) values_[static_cast<size_t>(i)] = value;
}

void Animator::SetInteger(std::string_view name, int value) {
  // A float holds whole numbers exactly only up to 16777216; 16777217 would be stored as 16777216.
  if (int i = Parameter(name, AnimParameterType::Int); i >= 0)
    values_[static_cast<size_t>(i)] = static_cast<float>(value);
}

void Animator::SetBool(std::string_view name, bool value) {
  if (int i = Parameter(name, AnimParameterType::Bool); i >= 0) values_[static_cast<size_t>(i)] = value ? 1.0f : 0.0f;
}

void Animator::SetTrigger(std::string_view name) {
  if (int i = Parameter(name, AnimParameterType::Trigger); i >= 0) values_[static_cast<size_t>(i)] = 1.0f;
}

void Animator::ResetTrigger(std::string_view name) {
  if (int i = Parameter(name, AnimParameterType::Trigger); i >= 0) values_[static_cast<size_t>(i)] = 0.0f;
}

float Animator::GetFloat(std::string_view name) const {
  const int i = Parameter(name, AnimParameterType::Float);
  return i >= 0 ? values_[static_cast<size_t>(i)] : 0.0f;
}

int Animator::GetInteger(std::string_view name) const {
  const int i = Parameter(name, AnimParameterType::Int);
  return i >= 0 ? static_cast<int>(std::lround(values_[static_cast<size_t>(i)])) : 0;
}

bool Animator::GetBool(std::string_view name) const {
  int i = Parameter(name, AnimParameterType::Bool);
  // Lets a caller ask whether a trigger is still waiting to be consumed.
  if (i < 0) i = Parameter(name, AnimParameterType::Trigger);
  return i >= 0 && values_[static_cast<size_t>(i)] != 0.0f;
}

bool Animator::HasParameter(std::string_view name) const { return machine_ && machine_->FindParameter(name) >= 0; }

// --- queries ----------------------------------------------------------------------------------------------

const std::string& Animator::CurrentStateName() const {
  return state_ >= 0 ? machine_->states()[static_cast<size_t>(state_)].name : kNoState;
}

const std::string& Animator::NextStateName() const {
  return next_ >= 0 ? machine_->states()[static_cast<size_t>(next_)].name : kNoState;
}

float Animator::NormalizedTime() const {
  if (state_ < 0) return 0.0f;
  const double length = machine_->states()[static_cast<size_t>(state_)].length;
  // The clock is not wrapped, so a loop counts on past 1: 5 s into a 2 s clip gives 2.5. During a
  // blend this is still the state being left.
  return length > 0.0 ? static_cast<float>(time_ / length) : 1.0f;
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
  if (!machine_) return;
  const int i = machine_->FindState(stateName);
  // An unknown name leaves the running state as it is.
  if (i < 0) return;
  state_ = i;
  // Half of a 2 s clip starts at 1 s. Events before that point are not fired.
  time_ = std::max(normalizedTime, 0.0f) * machine_->states()[static_cast<size_t>(i)].length;
  // Drops a blend under way; the new state shows at once, unblended.
  next_ = -1;
  ++epoch_;
  poseDirty_ = true;
}

// --- hooks ------------------------------------------------------------------------------------------------

void Animator::Start() {
  // Advance also binds on demand. Binding again after the first pose would record an animated pose
  // as the rest pose.
  if (!bound_) Rebind();
}

void Animator::OnEnable() {
  // Without a system yet nothing is registered here; the system's constructor collects the
  // animators already enabled.
  if (AnimationSystem* system = AnimationSystem::Of(gameObject().engine())) system->Register(*this);
}

void Animator::OnDisable() {
  if (AnimationSystem* system = AnimationSystem::Of(gameObject().engine())) system->Unregister(*this);
}

// --- the rig ----------------------------------------------------------------------------------------------

void Animator::Rebind() {
  bound_ = true;
  poseDirty_ = true;
  bones_.clear();
  if (!machine_) return;
  for (const std::string& name : machine_->bones()) {
    Bone bone;
    if (GameObject* o = FindBone(gameObject(), name)) {
      const Transform& t = o->transform();
      // A bone that was not found keeps an empty entry, so that indices here go on matching the
      // machine's bone list.
      bone.object = ObjectRef(o);
      bone.rest = {t.localPosition(), t.localRotation(), t.localScale()};
    }
    bones_.push_back(bone);
  }
  // Sample writes by index and does not resize, so the buffers must be as long as the bone list.
  poseA_.resize(bones_.size());
  poseB_.resize(bones_.size());
}

size_t Animator::boundBoneCount() const {
  const Engine& engine = gameObject().engine();
  return static_cast<size_t>(std::count_if(bones_.begin(), bones_.end(), [&](const Bone& b) {
    return engine.ResolveObject(b.object.handle()) != nullptr;
  }));
}

void Animator::Sample(int state, double time, std::vector<BonePose>& out) const {
  // Bones this clip does not move get their rest pose instead of what the previous state left, and
  // both sides of a blend have a full pose.
  for (size_t i = 0; i < bones_.size(); ++i) out[i] = bones_[i].rest;
  const AnimStateMachine::State& s = machine_->states()[static_cast<size_t>(state)];
  if (!s.clip) return;
  const float local = static_cast<float>(s.clip->LocalTime(time));
  for (size_t j = 0; j < s.clip->tracks.size(); ++j) {
    const AnimBoneTrack& track = s.clip->tracks[j];
    // Two tracks for one bone share this entry; where both have keys for a channel, the later
    // track wins.
    BonePose& pose = out[static_cast<size_t>(s.trackBones[j])];
    if (!track.position.empty()) pose.position = AnimClip::Sample(track.position, local);
    if (!track.rotation.empty()) pose.rotation = AnimClip::Sample(track.rotation, local);
    if (!track.scale.empty()) pose.scale = AnimClip::Sample(track.scale, local);
  }
}

void Animator::ApplyPose() {
  poseDirty_ = false;
  if (bones_.empty() || state_ < 0) return;
  Sample(state_, time_, poseA_);
  if (next_ >= 0) {
    Sample(next_, nextTime_, poseB_);
    // 0.1 s into a 0.25 s blend gives 0.4, so the pose is 60% source and 40% target.
    const float w = blendDuration_ > 0.0f ? std::clamp(blendElapsed_ / blendDuration_, 0.0f, 1.0f) : 1.0f;
    for (size_t i = 0; i < poseA_.size(); ++i) {
      poseA_[i].position = glm::mix(poseA_[i].position, poseB_[i].position, w);
      poseA_[i].rotation = glm::normalize(glm::slerp(poseA_[i].rotation, poseB_[i].rotation, w));
      poseA_[i].scale = glm::mix(poseA_[i].scale, poseB_[i].scale, w);
    }
  }
  const Engine& engine = gameObject().engine();
  const std::vector<uint8_t>& channels = machine_->boneChannels();
  for (size_t i = 0; i < bones_.size(); ++i) {
    GameObject* o = engine.ResolveObject(bones_[i].object.handle());
    // The bone's object may have been destroyed since binding.
    if (!o) continue;
    Transform& t = o->transform();
    // Only channels that some clip of the machine has keys for are written, so other code can move
    // the rest.
    if (channels[i] & AnimStateMachine::kPosition) t.SetLocalPosition(poseA_[i].position);
    if (channels[i] & AnimStateMachine::kRotation) t.SetLocalRotation(poseA_[i].rotation);
    if (channels[i] & AnimStateMachine::kScale) t.SetLocalScale(poseA_[i].scale);
  }
}

// --- the step ---------------------------------------------------------------------------------------------

bool Animator::ConditionsHold(const AnimStateMachine::Transition& t) const {
  for (const AnimStateMachine::Condition& c : t.conditions) {
    // Must come before the lookup below, which would index with -1.
    if (c.parameter < 0) return false;
    const float v = values_[static_cast<size_t>(c.parameter)];
    bool holds = false;
    switch (c.mode) {
    case AnimConditionMode::Greater: holds = v > c.threshold; break;
    case AnimConditionMode::Less: holds = v < c.threshold; break;
    case AnimConditionMode::Equals: holds = v == c.threshold; break;
    case AnimConditionMode::NotEquals: holds = v != c.threshold; break;
    case AnimConditionMode::IfTrue:
    case AnimConditionMode::Trigger: holds = v != 0.0f; break;
    case AnimConditionMode::IfFalse: holds = v == 0.0f; break;
    }
    if (!holds) return false;
  }
  return true;
}

bool Animator::ExitTimeReached(const AnimStateMachine::Transition& t, const AnimStateMachine::State& s, double t0,
                               double t1) const {
  if (!t.hasExitTime || s.length <= 0.0) return true; // an instant clip is always at its end
  const double n0 = t0 / s.length;
  const double n1 = t1 / s.length;
  const double e = t.exitTime;
  // Without a loop the exit stays open once reached, so the conditions may come true later. In a
  // loop an exit time of 2.5 opens midway through the third pass and stays open too.
  if (!s.loop || e >= 1.0) return n1 >= e;
  // A loop offers the exit once per pass, at pass + e: was such a moment passed in this step? At the state's
  // very start, a moment at 0 counts.
  const double pass = std::floor(n1 - e);
  if (pass < 0.0) return false;
  // With length 2 and e 0.75, a step from 3.4 s to 3.6 s gives n0 1.7, n1 1.8 and pass 1; 1.75 is
  // past 1.7, so the exit is taken. The next step starts at 1.8 and finds it behind.
  return pass + e > n0 || t0 <= 0.0;
}

const AnimStateMachine::Transition* Animator::ChooseTransition(double t0, double t1) const {
  const AnimStateMachine::State& s = machine_->states()[static_cast<size_t>(state_)];
  for (const AnimStateMachine::Transition& t : machine_->anyStateTransitions()) {
    if (t.to == state_ && !t.canTransitionToSelf) continue;
    // An exit time on an "any state" transition is measured on the current state's clock.
    if (ConditionsHold(t) && ExitTimeReached(t, s, t0, t1)) return &t;
  }
  for (const AnimStateMachine::Transition& t : s.transitions)
    if (ConditionsHold(t) && ExitTimeReached(t, s, t0, t1)) return &t;
  return nullptr;
}

void Animator::StartTransition(const AnimStateMachine::Transition& t) {
  // Reset at the start of a blend, not its end, so one SetTrigger starts one transition.
  for (int trigger : t.consumedTriggers) values_[static_cast<size_t>(trigger)] = 0.0f;
  if (t.duration <= 0.0f) {
    state_ = t.to;
    // Time by which the step overshot the exit is not carried over; the target starts at exactly
    // 0.
    time_ = 0.0;
    next_ = -1;
  } else {
    // state_ stays the source until the blend is over, when Advance moves the target into its
    // place.
    next_ = t.to;
    nextTime_ = 0.0;
    blendElapsed_ = 0.0f;
    blendDuration_ = t.duration;
  }
  poseDirty_ = true;
}

// Returns false when a handler replaced the state or disabled the animator; the caller must then
// leave the step without touching its state.
bool Animator::FireEvents(int state, double t0, double t1) {
  const AnimStateMachine::State& s = machine_->states()[static_cast<size_t>(state)];
  if (!s.clip || s.clip->events.empty() || !(t1 > t0)) return true;
  const unsigned epoch = epoch_;
  const std::vector<AnimEvent>& events = s.clip->events;
  const double length = s.length;
  // Handlers run game code: after each one, stop if it replaced this animator's state or hid it.
  auto fire = [&](const AnimEvent& e) {
    gameObject().SendMessage(e.operation, e.argument);
    return epoch_ == epoch && isActiveAndEnabled();
  };
  // An event inside a pass fires with the step that reaches it, (t0, t1]; an event at 0 fires with the step
  // that starts its pass, [t0, t1). So the end of a pass fires even when the state is left right there, and the
  // start of a pass that never plays does not.
  auto due = [&](double offset, double at) { return offset <= 0.0 ? at >= t0 && at < t1 : at > t0 && at <= t1; };
  if (!s.loop) {
    for (const AnimEvent& e : events) {
      // An event at 3 s in a 2 s clip fires at 2 s.
      const double offset = std::clamp(static_cast<double>(e.time), 0.0, length);
      if (due(offset, offset) && !fire(e)) return false;
    }
    return true;
  }
  // Passes the step touches. With length 2, a step from 1.8 to 2.3 covers passes 0 and 1: an event
  // at 1.9 fires in pass 0, one at 0 fires at 2.0 in pass 1, and one at 0.5 waits for 2.5.
  long long first = static_cast<long long>(std::floor(t0 / length));
  const long long last = static_cast<long long>(std::floor(t1 / length));
  first = std::max(first, last - kMaxPassesPerStep);
  for (long long pass = first; pass <= last; ++pass)
    for (const AnimEvent& e : events) {
      const double offset = std::clamp(static_cast<double>(e.time), 0.0, length);
      // Since the events are sorted, they fire in time order within a pass.
      if (due(offset, static_cast<double>(pass) * length + offset) && !fire(e)) return false;
    }
  return true;
}

void Animator::Advance(float dt, bool pose) {
  // The state is -1 when the machine has no states.
  if (!machine_ || state_ < 0) return;
  if (!bound_) Rebind();
  const double step = static_cast<double>(dt) * std::max(speed, 0.0f);
  // Written as a negation so that a step that is not a number also ends here.
  if (!(step > 0.0)) {
    // Nothing moves at time scale 0, but a Play or a new machine while paused still shows its first pose.
    if (poseDirty_ && pose) ApplyPose();
    return;
  }
  // Held for the step: an event handler may give this animator another machine.
  const std::shared_ptr<const AnimStateMachine> machine = machine_;
  const auto& states = machine->states();
  if (next_ < 0) {
    const double t0 = time_;
    // Moved before the events fire, so handlers read the new time, and a Play made by one is not
    // advanced by this step.
    time_ += step * states[static_cast<size_t>(state_)].speed;
    // After a false return state_ may be an index into another machine, so the local list must not
    // be used with it.
    if (!FireEvents(state_, t0, time_)) return;
    // Chosen after the events, so those reached in a state's last step still fire.
    if (const AnimStateMachine::Transition* t = ChooseTransition(t0, time_)) StartTransition(*t);
  } else {
    const double s0 = time_;
    const double n0 = nextTime_;
    time_ += step * states[static_cast<size_t>(state_)].speed;
    nextTime_ += step * states[static_cast<size_t>(next_)].speed;
    blendElapsed_ += static_cast<float>(step);
    // The second call runs only if the first left the state alone, so next_ is still valid when it
    // is read.
    if (!FireEvents(state_, s0, time_) || !FireEvents(next_, n0, nextTime_)) return;
    if (blendElapsed_ >= blendDuration_) {
      state_ = next_;
      // The target keeps the time it ran during the blend, so its motion does not jump. A 1 s loop
      // with exit time 0.1, entered over 0.25 s, is already past that moment and can first leave
      // at 1.1.
      time_ = nextTime_;
      next_ = -1;
    }
  }
  // Stays set while posing is off, so that the first step with posing on shows the pose even at
  // time scale 0.
  poseDirty_ = true;
  if (pose) ApplyPose();
}

} // namespace fw
