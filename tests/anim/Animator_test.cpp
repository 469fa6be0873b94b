// Animation state machines run through the engine's frame: transitions and their blends as the controllers
// observe them, "any state" transitions, clip events (once per pass), time scale 0, quiet handling of unknown
// names, and rigs posed from keyframes.
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace fw;

namespace {

// Exact in binary, so the frame counts below follow from the durations without rounding doubts.
constexpr float kStep = 1.0f / 16.0f;

// Records every clip event it receives, with its argument.
class Listener : public Behaviour<Listener> {
public:
  std::vector<std::string> log;
  Ref<Animator> animator;
  void Step() { log.push_back("Step"); }
  void Hit(std::string what) { log.push_back("Hit:" + what); }
  void Count(double n) { log.push_back("Count:" + std::to_string(static_cast<int>(n))); }
  void Hide() {
    log.push_back("Hide");
    gameObject().SetActive(false);
  }
  void Jump() {
    log.push_back("Jump");
    animator.Call(&Animator::Play, "Other", 0.0f);
  }
  static void DeclareMessages(MessageTableBuilder<Listener>& t) {
    t.Add("Step", &Listener::Step);
    t.Add("Hit", &Listener::Hit);
    t.Add("Count", &Listener::Count);
    t.Add("Hide", &Listener::Hide);
    t.Add("Jump", &Listener::Jump);
  }
};

std::shared_ptr<AnimClip> Clip(std::string name, float length, bool loop, std::vector<AnimEvent> events = {},
                               std::vector<AnimBoneTrack> tracks = {}) {
  auto clip = std::make_shared<AnimClip>();
  clip->name = std::move(name);
  clip->length = length;
  clip->loop = loop;
  clip->events = std::move(events);
  clip->tracks = std::move(tracks);
  return clip;
}

class AnimatorTest : public ::testing::Test {
protected:
  void SetUp() override { engine.AddSystem(&animation); }

  Animator& Animated(std::shared_ptr<AnimStateMachineDef> def, const std::string& name = "Model") {
    GameObject& o = engine.CreateObject(name);
    listener = &o.AddComponent<Listener>();
    Animator& a = o.AddComponent<Animator>(std::move(def));
    listener->animator = &a;
    return a;
  }
  void Frames(int n, float dt = kStep) {
    for (int i = 0; i < n; ++i) engine.RunFrame(dt);
  }
  // "Idle", or "Idle>Attack" during a blend.
  static std::string Status(const Animator& a) {
    return a.IsInTransition() ? a.CurrentStateName() + ">" + a.NextStateName() : a.CurrentStateName();
  }

  Engine engine;
  AnimationSystem animation{engine};
  Listener* listener = nullptr;
};

// The player's bite cycle: "Action" starts the attack, the attack leaves by its exit time, and the controller
// clears "Action" at the moment it sees "in transition with current state Attack".
TEST_F(AnimatorTest, BlendKeepsTheSourceAsCurrentStateUntilItEnds) {
  auto def = std::make_shared<AnimStateMachineDef>();
  def->parameters = {{.name = "Action", .type = AnimParameterType::Int}, {.name = "Walk"}};
  def->states = {
      {.name = "Idle",
       .clip = Clip("idle", 1.0f, true),
       .transitions = {{.to = "Attack", .conditions = {{"Action", AnimConditionMode::Equals, 1}}, .duration = 0.2f}}},
      {.name = "Attack",
       .clip = Clip("bite", 1.0f, false),
       .transitions = {{.to = "Idle", .hasExitTime = true, .exitTime = 0.5f, .duration = 0.25f}}},
  };
  def->defaultState = "Idle";
  Animator& a = Animated(def);

  Frames(3);
  EXPECT_EQ(Status(a), "Idle");
  a.SetInteger("Action", 1);

  std::vector<std::string> seen;
  bool clearedInAttackBlend = false;
  for (int i = 0; i < 16; ++i) {
    Frames(1);
    seen.push_back(Status(a));
    if (a.IsInTransition() && a.IsName("Attack")) {
      a.SetInteger("Action", 0);
      clearedInAttackBlend = true;
    }
  }
  // 0.2 s of blend at 1/16 s per frame ends in the 4th frame; the attack reaches its exit time 0.5 (it played
  // 0.25 s during the blend) 4 frames later; that 0.25 s blend ends 4 frames after that.
  const std::vector<std::string> expected = {
      "Idle>Attack", "Idle>Attack", "Idle>Attack", "Idle>Attack", "Attack",    "Attack",    "Attack", "Attack",
      "Attack>Idle", "Attack>Idle", "Attack>Idle", "Attack>Idle", "Idle",      "Idle",      "Idle",   "Idle"};
  EXPECT_EQ(seen, expected);
  EXPECT_TRUE(clearedInAttackBlend);
  EXPECT_EQ(a.GetInteger("Action"), 0);
  EXPECT_EQ(a.NextStateName(), "");
}

TEST_F(AnimatorTest, NormalizedTimeCountsPassesAndPlayJumpsThere) {
  auto def = std::make_shared<AnimStateMachineDef>();
  def->states = {{.name = "Loop", .clip = Clip("loop", 0.5f, true)},
                 {.name = "Once", .clip = Clip("once", 0.5f, false)}};
  Animator& a = Animated(def);
  Frames(20); // 1.25 s
  EXPECT_FLOAT_EQ(a.NormalizedTime(), 2.5f);
  a.Play("Once");
  EXPECT_EQ(a.NormalizedTime(), 0.0f);
  Frames(16); // 1 s: a clip that holds its end keeps counting
  EXPECT_FLOAT_EQ(a.NormalizedTime(), 2.0f);
  a.Play("Loop", 0.5f);
  EXPECT_FLOAT_EQ(a.NormalizedTime(), 0.5f);
  a.Play("NoSuchState");
  EXPECT_EQ(a.CurrentStateName(), "Loop");
}

TEST_F(AnimatorTest, AnyStateTransitionsOnTriggerAndHeldBoolDoesNotRestart) {
  auto def = std::make_shared<AnimStateMachineDef>();
  def->parameters = {{.name = "Roar", .type = AnimParameterType::Trigger},
                     {.name = "Die", .type = AnimParameterType::Bool},
                     {.name = "Walk"}};
  def->states = {
      {.name = "Idle",
       .clip = Clip("idle", 1.0f, true),
       .transitions = {{.to = "Walk", .conditions = {{"Walk", AnimConditionMode::Greater, 0.5f}}, .duration = 0}}},
      {.name = "Walk", .clip = Clip("walk", 1.0f, true)},
      {.name = "Growl",
       .clip = Clip("growl", 0.5f, false),
       .transitions = {{.to = "Idle", .hasExitTime = true, .exitTime = 1.0f, .duration = 0}}},
      {.name = "Die", .clip = Clip("die", 1.0f, false)},
  };
  def->anyStateTransitions = {
      {.to = "Die", .conditions = {{"Die", AnimConditionMode::IfTrue}}, .duration = 0},
      {.to = "Growl", .conditions = {{"Roar", AnimConditionMode::Trigger}}, .duration = 0},
  };
  Animator& a = Animated(def);
  a.SetFloat("Walk", 2.0f);
  Frames(2);
  EXPECT_EQ(Status(a), "Walk");

  a.SetTrigger("Roar");
  EXPECT_TRUE(a.GetBool("Roar"));
  Frames(1);
  EXPECT_EQ(Status(a), "Growl");
  EXPECT_FALSE(a.GetBool("Roar")) << "the transition consumes its trigger";
  Frames(8); // the 0.5 s growl reaches its end and returns to Idle, which goes on to Walk; no second growl
  EXPECT_EQ(Status(a), "Idle");
  Frames(1);
  EXPECT_EQ(Status(a), "Walk");

  a.SetBool("Die", true);
  Frames(1);
  EXPECT_EQ(Status(a), "Die");
  Frames(8);
  EXPECT_EQ(Status(a), "Die");
  EXPECT_FLOAT_EQ(a.NormalizedTime(), 0.5f) << "a held bool must not restart its state every step";
}

TEST_F(AnimatorTest, ClipEventsFireOncePerPassWhateverTheStepSize) {
  const std::vector<AnimEvent> events = {
      {.time = 0.0f, .operation = "Step"}, {.time = 0.25f, .operation = "Hit", .argument = std::string("jaw")},
      {.time = 0.6f, .operation = "Count", .argument = 7.0}, {.time = 1.0f, .operation = "Step"}};
  struct Case {
    float dt;
    float speed;
    int frames;
  };
  // Small steps, steps that straddle the loop's end, and steps that cover several passes at once.
  const std::vector<Case> cases = {{kStep, 1.0f, 70}, {0.3f, 1.0f, 13}, {1.0f / 3.0f, 1.0f, 10},
                                   {1.0f / 3.0f, 7.0f, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE("dt " + std::to_string(c.dt) + " speed " + std::to_string(c.speed));
    auto def = std::make_shared<AnimStateMachineDef>();
    def->states = {{.name = "Walk", .clip = Clip("walk", 1.0f, true, events)}};
    Animator& a = Animated(def);
    a.speed = c.speed;
    Frames(c.frames, c.dt);

    // Every occurrence pass + e that the played time has reached (a pass's start only once it has begun), in
    // time order; the event at the end of a pass comes before the next pass's event at 0.
    const double played = a.StateTime();
    std::vector<std::pair<double, std::string>> expected;
    const std::vector<std::string> names = {"Step", "Hit:jaw", "Count:7", "Step"};
    for (int pass = 0; pass <= static_cast<int>(played) + 1; ++pass)
      for (size_t i = 0; i < events.size(); ++i) {
        const double at = pass + static_cast<double>(events[i].time);
        if (events[i].time > 0.0f ? at <= played : at < played) expected.emplace_back(at, names[i]);
      }
    std::stable_sort(expected.begin(), expected.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<std::string> expectedNames;
    for (const auto& e : expected) expectedNames.push_back(e.second);
    EXPECT_GT(played, 3.0);
    EXPECT_EQ(listener->log, expectedNames);
    engine.Destroy(a.gameObject());
    Frames(1, 0.0f);
  }
}

TEST_F(AnimatorTest, NonLoopingClipFiresItsEventsOnceAndEventsOfBothStatesFireDuringABlend) {
  auto def = std::make_shared<AnimStateMachineDef>();
  def->parameters = {{.name = "Go", .type = AnimParameterType::Bool}};
  def->states = {
      {.name = "Bite",
       .clip = Clip("bite", 0.5f, false, {{.time = 0.25f, .operation = "Hit", .argument = std::string("bite")}}),
       .transitions = {{.to = "Walk", .conditions = {{"Go", AnimConditionMode::IfTrue}}, .duration = 0.5f}}},
      {.name = "Walk",
       // The event past the clip's end counts as at the end.
       .clip = Clip("walk", 0.5f, true,
                    {{.time = 0.0f, .operation = "Step"}, {.time = 0.9f, .operation = "Count", .argument = 1.0}})},
  };
  Animator& a = Animated(def);
  Frames(48); // 3 s holding the end of the bite
  EXPECT_EQ(listener->log, (std::vector<std::string>{"Hit:bite"}));

  listener->log.clear();
  a.SetBool("Go", true);
  Frames(1); // the blend starts; the target has not played yet
  EXPECT_TRUE(a.IsInTransition());
  EXPECT_TRUE(listener->log.empty());
  Frames(8); // 0.5 s: the whole blend; the walk's first pass plays during it
  EXPECT_FALSE(a.IsInTransition());
  EXPECT_EQ(a.CurrentStateName(), "Walk");
  EXPECT_EQ(listener->log, (std::vector<std::string>{"Step", "Count:1"}));
}

TEST_F(AnimatorTest, NothingMovesOrFiresAtTimeScaleZero) {
  auto def = std::make_shared<AnimStateMachineDef>();
  def->parameters = {{.name = "Action", .type = AnimParameterType::Int}};
  def->states = {
      {.name = "Walk",
       .clip = Clip("walk", 0.25f, true, {{.time = 0.0f, .operation = "Step"}}),
       .transitions = {{.to = "Attack", .conditions = {{"Action", AnimConditionMode::Equals, 1}}, .duration = 0}}},
      {.name = "Attack", .clip = Clip("bite", 1.0f, false)},
  };
  Animator& a = Animated(def);
  Frames(8); // 0.5 s: two passes
  EXPECT_EQ(listener->log.size(), 2u);
  const double played = a.StateTime();

  Time::SetTimeScale(0.0f);
  a.SetInteger("Action", 1);
  Frames(100);
  EXPECT_EQ(listener->log.size(), 2u);
  EXPECT_EQ(a.StateTime(), played);
  EXPECT_EQ(Status(a), "Walk") << "transitions wait for game time too";

  Time::SetTimeScale(1.0f);
  Frames(1);
  EXPECT_EQ(Status(a), "Attack");
  EXPECT_EQ(listener->log.size(), 3u) << "the pass that began at the pause fires when time runs again";
}

TEST_F(AnimatorTest, UnknownParametersAndKindsAreIgnoredQuietly) {
  auto def = std::make_shared<AnimStateMachineDef>();
  def->parameters = {{.name = "Walk", .defaultValue = 1.5f}, {.name = "Action", .type = AnimParameterType::Int}};
  def->states = {
      {.name = "Idle",
       .clip = Clip("idle", 1.0f, true),
       .transitions = {{.to = "Run", .conditions = {{"Speed", AnimConditionMode::Greater, 0.0f}}, .duration = 0}}},
      {.name = "Run", .clip = Clip("run", 1.0f, true)},
  };
  Animator& a = Animated(def);
  a.SetFloat("Speed", 9.0f); // no such parameter: the transition testing it never starts
  a.SetBool("Nope", true);
  a.SetTrigger("Nope");
  a.SetInteger("Walk", 3); // a float parameter is not an int
  a.SetFloat("Action", 4.0f);
  a.SetBool("Action", true);
  Frames(20);
  EXPECT_EQ(Status(a), "Idle");
  EXPECT_FLOAT_EQ(a.GetFloat("Walk"), 1.5f);
  EXPECT_EQ(a.GetInteger("Action"), 0);
  EXPECT_EQ(a.GetFloat("Speed"), 0.0f);
  EXPECT_EQ(a.GetInteger("Walk"), 0);
  EXPECT_FALSE(a.GetBool("Nope"));
  EXPECT_FALSE(a.HasParameter("Speed"));
  EXPECT_TRUE(a.HasParameter("Walk"));

  // An animator without a machine answers every query with nothing.
  Animator& empty = engine.CreateObject("Empty").AddComponent<Animator>();
  empty.SetFloat("Walk", 1.0f);
  empty.Play("Idle");
  Frames(1);
  EXPECT_EQ(empty.CurrentStateName(), "");
  EXPECT_FALSE(empty.IsInTransition());
}

// A rig: Model / Body / Jaw (the jaw found by name two levels down) and a track for a bone that is not there.
class RigTest : public AnimatorTest {
protected:
  std::shared_ptr<AnimStateMachineDef> RigMachine() {
    const glm::quat quarterTurn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    AnimBoneTrack open{.bone = "Jaw",
                       .position = {{0.0f, {0, 0, 0}}, {1.0f, {0, 2, 0}}},
                       .rotation = {{0.0f, glm::quat(1, 0, 0, 0)}, {1.0f, quarterTurn}}};
    AnimBoneTrack held{.bone = "Jaw", .position = {{0.0f, {0, 4, 0}}}};
    AnimBoneTrack ghost{.bone = "Ghost", .position = {{0.0f, {9, 9, 9}}}};
    auto def = std::make_shared<AnimStateMachineDef>();
    def->parameters = {{.name = "Shut", .type = AnimParameterType::Bool}};
    def->states = {
        {.name = "Open",
         .clip = Clip("open", 1.0f, false, {}, {open, ghost}),
         .transitions = {{.to = "Held", .conditions = {{"Shut", AnimConditionMode::IfTrue}}, .duration = 0.5f}}},
        {.name = "Held", .clip = Clip("held", 1.0f, true, {}, {held})},
    };
    return def;
  }
  GameObject* Rig(GameObject& model) {
    GameObject& body = engine.CreateObject("Body", &model);
    GameObject& jaw = engine.CreateObject("Jaw", &body);
    jaw.transform().SetLocalScale(glm::vec3(3.0f));
    return &jaw;
  }
};

TEST_F(RigTest, BoneFollowsItsTrackAndBlendsBetweenStates) {
  Animator& a = Animated(RigMachine());
  GameObject* jaw = Rig(a.gameObject());
  Frames(4); // 0.25 s into "Open"
  EXPECT_EQ(a.boundBoneCount(), 1u);
  EXPECT_NEAR(jaw->transform().localPosition().y, 0.5f, 1e-5f);
  const glm::quat expected = glm::angleAxis(glm::radians(22.5f), glm::vec3(0, 1, 0));
  EXPECT_NEAR(std::abs(glm::dot(jaw->transform().localRotation(), expected)), 1.0f, 1e-5f);
  EXPECT_EQ(jaw->transform().localScale(), glm::vec3(3.0f)) << "a channel no clip animates is left alone";

  Frames(12); // the clip's end holds its last key
  EXPECT_NEAR(jaw->transform().localPosition().y, 2.0f, 1e-5f);

  a.SetBool("Shut", true);
  Frames(1); // the 0.5 s blend starts: weight 0
  Frames(4); // halfway: between 2 (open, held at its end) and 4 (held)
  EXPECT_TRUE(a.IsInTransition());
  EXPECT_NEAR(jaw->transform().localPosition().y, 3.0f, 1e-5f);
  Frames(4);
  EXPECT_FALSE(a.IsInTransition());
  EXPECT_NEAR(jaw->transform().localPosition().y, 4.0f, 1e-5f);
  EXPECT_EQ(jaw->transform().localScale(), glm::vec3(3.0f));
}

// A run that draws nothing does not pose bones, but the machine runs on exactly as it would: same states,
// same blend; posing again puts the bones where the animation has got to.
TEST_F(RigTest, WithoutPosingTheMachineRunsOnAndTheBonesCatchUpLater) {
  Animator& a = Animated(RigMachine());
  GameObject* jaw = Rig(a.gameObject());
  animation.SetPosing(false);
  Frames(16);
  a.SetBool("Shut", true);
  Frames(5); // into the 0.5 s blend, as in the posed run above
  EXPECT_EQ(Status(a), "Open>Held");
  EXPECT_EQ(jaw->transform().localPosition(), glm::vec3(0.0f)) << "no pose was written";
  animation.SetPosing(true);
  Frames(4);
  EXPECT_FALSE(a.IsInTransition());
  EXPECT_NEAR(jaw->transform().localPosition().y, 4.0f, 1e-5f);
}

// A character is made from a template: each copy poses its own bones, and parameters set right after the copy
// (before its first frame) count, as the closing sequence sets "StageClear" on its staged copy.
TEST_F(RigTest, TemplateCopiesPoseTheirOwnRigs) {
  GameObject& model = engine.CreateTemplate("Dino");
  model.AddComponent<Animator>(RigMachine());
  GameObject* templateJaw = Rig(model);

  GameObject& first = engine.Instantiate(model);
  GameObject& second = engine.Instantiate(model);
  second.GetComponent<Animator>()->SetBool("Shut", true);
  Frames(9); // the second copy blends into "Held" in its first step and finishes 0.5 s later
  EXPECT_EQ(first.GetComponent<Animator>()->CurrentStateName(), "Open");
  EXPECT_EQ(second.GetComponent<Animator>()->CurrentStateName(), "Held");
  EXPECT_NEAR(first.Find("Body/Jaw")->transform().localPosition().y, 9.0f / 8.0f, 1e-5f);
  EXPECT_NEAR(second.Find("Body/Jaw")->transform().localPosition().y, 4.0f, 1e-5f);
  EXPECT_EQ(templateJaw->transform().localPosition(), glm::vec3(0.0f));
}

// Clip events run game code, which may hide the animated object or switch its state: the rest of that step is
// dropped, and nothing of the old state fires afterwards.
TEST_F(AnimatorTest, EventHandlersMayHideOrReplayTheAnimator) {
  auto def = std::make_shared<AnimStateMachineDef>();
  def->states = {
      {.name = "Hiding",
       .clip = Clip("hiding", 1.0f, true, {{.time = 0.1f, .operation = "Hide"}, {.time = 0.2f, .operation = "Step"}})},
      {.name = "Jumping",
       .clip = Clip("jumping", 1.0f, true, {{.time = 0.1f, .operation = "Jump"}, {.time = 0.2f, .operation = "Step"}})},
      {.name = "Other", .clip = Clip("other", 1.0f, true)},
  };
  Animator& hiding = Animated(def, "Hider");
  Listener* hider = listener;
  Animator& jumping = Animated(def, "Jumper");
  jumping.Play("Jumping");
  Frames(1, 1.0f / 3.0f); // one step over both events of each
  EXPECT_EQ(hider->log, (std::vector<std::string>{"Hide"}));
  EXPECT_EQ(listener->log, (std::vector<std::string>{"Jump"}));
  EXPECT_FALSE(hiding.gameObject().activeSelf());
  EXPECT_EQ(animation.animatorCount(), 1u);
  EXPECT_EQ(jumping.CurrentStateName(), "Other");
  Frames(10);
  EXPECT_EQ(listener->log, (std::vector<std::string>{"Jump"}));

  // Shown again, it continues where it stopped; the events its handler cut off are not replayed.
  const double stoppedAt = hiding.StateTime();
  hiding.gameObject().SetActive(true);
  EXPECT_EQ(animation.animatorCount(), 2u);
  Frames(1, 0.25f);
  EXPECT_DOUBLE_EQ(hiding.StateTime(), stoppedAt + 0.25);
  EXPECT_EQ(hider->log, (std::vector<std::string>{"Hide"}));
}

} // namespace
