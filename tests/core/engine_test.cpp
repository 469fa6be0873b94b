// The engine's object model: hook order, delayed calls, routines, references, templates, scenes.
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace fw;

namespace {

// Shared by all recorders, so the order of entries is the order of hooks across objects.
// EngineTest empties it before each test; tests also clear it midway to look at one change alone.
std::vector<std::string> journal;

// Writes every hook it receives into the journal as "<object>.<hook>".
class Recorder : public Behaviour<Recorder> {
public:
  void Awake() override { journal.push_back(name() + ".Awake"); }
  void OnEnable() override { journal.push_back(name() + ".OnEnable"); }
  void Start() override { journal.push_back(name() + ".Start"); }
  // Counted instead of journalled, because an entry per frame would upset the tests that compare
  // the whole journal or its last entry.
  void Update() override { ++updates; }
  void OnDisable() override { journal.push_back(name() + ".OnDisable"); }
  void OnDestroy() override { journal.push_back(name() + ".OnDestroy"); }

  void Ping() { journal.push_back(name() + ".Ping"); }
  void Say(std::string text) { journal.push_back(name() + ".Say:" + text); }
  // The cast gives "Count:3" for 3.0; std::to_string on the double itself would write "3.000000".
  void Count(double n) { journal.push_back(name() + ".Count:" + std::to_string(static_cast<int>(n))); }
  // The label is taken by value so that the coroutine keeps its own copy while it is suspended. A
  // reference could outlive the caller's string.
  Routine Wait(std::string label) {
    co_await WaitForSeconds(1.0f);
    journal.push_back(name() + ".Waited:" + label);
  }
  // These strings are what Invoke, StartRoutine and SendMessage are given in the tests. A method
  // that is not listed here cannot be reached by name.
  static void DeclareMessages(MessageTableBuilder<Recorder>& t) {
    t.Add("Ping", &Recorder::Ping);
    t.Add("Say", &Recorder::Say);
    t.Add("Count", &Recorder::Count);
    t.Add("Wait", &Recorder::Wait);
  }
  int updates = 0;
};

// Holds references, to show what template copies do with them.
class Linker : public Behaviour<Linker> {
public:
  // The three fields cover a reference to an object, one to a component and several inside a
  // container, each of which a template copy has to carry over.
  ObjectRef target;
  Ref<Recorder> recorder;
  std::vector<ObjectRef> list;
};

class EngineTest : public ::testing::Test {
protected:
  void SetUp() override { journal.clear(); }
  void Frames(int n, float dt = 1.0f / 80.0f) {
    for (int i = 0; i < n; ++i) engine.RunFrame(dt);
  }
  Engine engine;
};

// Gives the position of the first matching entry, or -1 if there is none. Repeated entries are not
// visible through it, so tests that care about how often something ran count instead.
int IndexOf(const std::string& entry) {
  for (size_t i = 0; i < journal.size(); ++i)
    if (journal[i] == entry) return static_cast<int>(i);
  return -1;
}

// Start runs once, in the first frame a component is both shown and enabled, however long it waited hidden
// or disabled, and however it came back (its object, an ancestor, or the component itself).
TEST_F(EngineTest, StartWaitsUntilTheComponentIsFirstShownAndEnabled) {
  GameObject& panel = engine.CreateObject("Panel");
  GameObject& hidden = engine.CreateObject("Hidden", &panel);
  hidden.AddComponent<Recorder>();
  // The recorder was added while its panel was visible, but no frame has run yet. Start is still
  // pending and must now wait for the panel, although Hidden itself remains switched on.
  panel.SetActive(false);
  GameObject& off = engine.CreateObject("Off");
  off.AddComponent<Recorder>().SetEnabled(false);
  Frames(3);
  EXPECT_EQ(IndexOf("Hidden.Start"), -1);
  EXPECT_EQ(IndexOf("Off.Start"), -1);
  panel.SetActive(true);
  Frames(1);
  EXPECT_GE(IndexOf("Hidden.Start"), 0);
  off.GetComponent<Recorder>()->SetEnabled(true);
  Frames(1);
  EXPECT_GE(IndexOf("Off.Start"), 0);
  // Hiding and showing once more after Start has run must not run it again; the sum below adds one
  // for each matching entry and has to stay at 1.
  panel.SetActive(false);
  panel.SetActive(true);
  Frames(2);
  int starts = 0;
  for (const std::string& e : journal) starts += e == "Hidden.Start";
  EXPECT_EQ(starts, 1);
}

TEST_F(EngineTest, SceneLoadAwakesEveryObjectBeforeAnyStart) {
  Engine::RegisterScene("HookOrder", [](Engine& e) {
    GameObject& a = e.CreateObject("A");
    a.AddComponent<Recorder>();
    GameObject& b = e.CreateObject("B", &a);
    b.AddComponent<Recorder>();
    GameObject& hidden = e.CreateObject("Hidden");
    hidden.AddComponent<Recorder>();
    hidden.SetActive(false);
    // Nothing may run while the scene is still being built.
    EXPECT_TRUE(journal.empty());
  });
  ASSERT_TRUE(engine.LoadSceneNow("HookOrder"));
  Frames(1);
  // The hooks go in phases over the whole scene, parent before child: all Awake, then all
  // OnEnable, then Start in the first frame. Because the entire journal is compared, this also
  // proves that the hidden object has received nothing.
  EXPECT_EQ(journal, (std::vector<std::string>{"A.Awake", "B.Awake", "A.OnEnable", "B.OnEnable", "A.Start",
                                               "B.Start"}));
  // The hidden object wakes when first shown, and starts in the next frame.
  engine.Find("A")->SetActive(true);
  GameObject* hidden = nullptr;
  for (GameObject* o : engine.roots())
    if (o->name == "Hidden") hidden = o;
  ASSERT_NE(hidden, nullptr);
  hidden->SetActive(true);
  Frames(1);
  EXPECT_EQ(journal.back(), "Hidden.Start");
  EXPECT_LT(IndexOf("Hidden.Awake"), IndexOf("Hidden.Start"));
}

TEST_F(EngineTest, LoadingAnotherSceneRemovesTheOldOneButKeepsSurvivors) {
  Engine::RegisterScene("First", [](Engine& e) {
    e.CreateObject("Old").AddComponent<Recorder>();
    GameObject& keeper = e.CreateObject("Keeper");
    keeper.AddComponent<Recorder>();
    keeper.DontDestroyOnLoad();
  });
  Engine::RegisterScene("Second", [](Engine& e) { e.CreateObject("New").AddComponent<Recorder>(); });
  engine.LoadSceneNow("First");
  Frames(1);
  // Kept as ObjectRefs, since a plain pointer to Old could not be tested after the scene change
  // has removed it.
  ObjectRef old = engine.Find("Old");
  ObjectRef keeper = engine.Find("Keeper");
  journal.clear();
  engine.LoadScene("Second"); // at the end of the frame
  EXPECT_EQ(engine.sceneName(), "First");
  Frames(1);
  EXPECT_EQ(engine.sceneName(), "Second");
  EXPECT_FALSE(old);
  EXPECT_TRUE(keeper);
  EXPECT_NE(engine.Find("New"), nullptr);
  EXPECT_LT(IndexOf("Old.OnDisable"), IndexOf("Old.OnDestroy"));
  // The old scene is taken down completely before the new one wakes, so an Awake in the new scene
  // does not run beside objects that are about to go.
  EXPECT_LT(IndexOf("Old.OnDestroy"), IndexOf("New.Awake"));
  EXPECT_EQ(IndexOf("Keeper.OnDestroy"), -1);
}

// A scene entered again and again (the Home screen after every battle) builds its templates each time: they
// leave with it, or every visit would keep one more set. Templates made outside a scene build are kept.
TEST_F(EngineTest, TemplatesMadeByASceneLeaveWithItAndOthersStay) {
  ObjectRef built;
  Engine::RegisterScene("WithTemplate", [&built](Engine& e) {
    GameObject& model = e.CreateTemplate("Model");
    e.CreateObject("Bone", &model);
    built = model.ref();
    e.CreateObject("Stand");
  });
  Engine::RegisterScene("Other", [](Engine& e) { e.CreateObject("Else"); });
  ObjectRef kept = engine.CreateTemplate("Kept").ref();
  for (int visit = 0; visit < 3; ++visit) {
    ASSERT_TRUE(engine.LoadSceneNow("WithTemplate"));
    ObjectRef model = built;
    EXPECT_TRUE(model);
    ASSERT_TRUE(engine.LoadSceneNow("Other"));
    EXPECT_FALSE(model) << "visit " << visit;
  }
  EXPECT_TRUE(kept);
}

TEST_F(EngineTest, DelayedCallStallsAtTimeScaleZeroAndResumes) {
  GameObject& o = engine.CreateObject("O");
  Recorder& r = o.AddComponent<Recorder>();
  r.Invoke("Ping", 0.5f);
  Frames(20); // 0.25 s
  EXPECT_TRUE(r.IsInvoking("Ping"));
  Time::SetTimeScale(0.0f);
  Frames(400); // 5 s of real time, no game time
  EXPECT_EQ(IndexOf("O.Ping"), -1);
  EXPECT_TRUE(r.IsInvoking("Ping"));
  Time::SetTimeScale(1.0f);
  // The 0.5 s delay is 40 frames. Twenty ran before the stop, so these 19 make 39, or 0.4875 s;
  // two more reach 0.5125 s. Had the stopped time counted, the call would have come long before.
  Frames(19);
  EXPECT_EQ(IndexOf("O.Ping"), -1);
  Frames(2);
  EXPECT_NE(IndexOf("O.Ping"), -1);
  EXPECT_FALSE(r.IsInvoking("Ping"));
}

TEST_F(EngineTest, RepeatingCallsRunUntilCancelledAndSlowMotionStretchesThem) {
  GameObject& o = engine.CreateObject("O");
  Recorder& r = o.AddComponent<Recorder>();
  r.InvokeRepeating("Ping", 0.5f, 0.25f);
  Frames(80); // 1 s: at 0.5, 0.75, 1.0
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "O.Ping"), 3);
  r.CancelInvoke("Ping");
  Frames(80);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "O.Ping"), 3);

  // 1.3 s of game time at scale 0.2 take 6.5 s of real time.
  journal.clear();
  Time::SetTimeScale(0.2f);
  r.Invoke("Ping", 1.3f);
  // 1.3 s of game time at scale 0.2 are 520 frames. The checks stand four frames to either side,
  // at 516 and 524, so rounding in the summed time cannot decide the result.
  Frames(516); // 6.45 s
  EXPECT_EQ(IndexOf("O.Ping"), -1);
  Frames(8);
  EXPECT_NE(IndexOf("O.Ping"), -1);
}

TEST_F(EngineTest, RoutineWaitsInGameOrRealSecondsAndDiesWithItsObject) {
  GameObject& o = engine.CreateObject("O");
  Recorder& r = o.AddComponent<Recorder>();
  r.StartRoutine("Wait", std::string("one"));
  // 79 frames are 0.9875 s and two more make 1.0125 s, on either side of the 1 s wait.
  Frames(79);
  EXPECT_EQ(IndexOf("O.Waited:one"), -1);
  Frames(2);
  EXPECT_NE(IndexOf("O.Waited:one"), -1);

  bool realDone = false;
  // A coroutine lambda keeps its captures in the closure object and not in the coroutine, so the
  // closure has to live for as long as the routine may run. Naming it here, rather than calling a
  // temporary, ensures that.
  auto realWait = [&](Recorder&) -> Routine {
    co_await WaitForRealSeconds(0.5f);
    realDone = true;
  };
  Time::SetTimeScale(0.0f);
  r.StartRoutine(realWait(r));
  Frames(41);
  EXPECT_TRUE(realDone) << "real-time waits ignore the time scale";
  Time::SetTimeScale(1.0f);

  // A routine of a removed object never resumes.
  GameObject& doomed = engine.CreateObject("Doomed");
  Recorder& d = doomed.AddComponent<Recorder>();
  d.StartRoutine("Wait", std::string("never"));
  engine.Destroy(doomed);
  Frames(200);
  EXPECT_EQ(IndexOf("Doomed.Waited:never"), -1);

  // ... and neither does one of a hidden object.
  GameObject& hidden = engine.CreateObject("Hidden");
  Recorder& h = hidden.AddComponent<Recorder>();
  h.StartRoutine("Wait", std::string("hidden"));
  hidden.SetActive(false);
  // 100 frames are 1.25 s, longer than the wait. Running them both while hidden and after showing
  // again rules out a routine that finishes out of sight as well as one that is merely paused and
  // continues later.
  Frames(100);
  hidden.SetActive(true);
  Frames(100);
  EXPECT_EQ(IndexOf("Hidden.Waited:hidden"), -1);
}

TEST_F(EngineTest, RoutineThatHidesItsOwnObjectEndsCleanly) {
  GameObject& o = engine.CreateObject("O");
  Recorder& r = o.AddComponent<Recorder>();
  int steps = 0;
  // The routine is stopped from within its own body, which then runs on to the next co_await. Its
  // coroutine frame must therefore stay alive until control is back in the engine; destroying it
  // inside SetActive would pull the running code's locals away.
  auto selfHide = [&](GameObject& self) -> Routine {
    ++steps;
    co_await NextFrame{};
    ++steps;
    self.SetActive(false); // stops this very routine while it runs
    co_await NextFrame{};
    ++steps;
  };
  r.StartRoutine(selfHide(o));
  EXPECT_EQ(steps, 1) << "a routine runs at once up to its first wait";
  Frames(5);
  // The first step runs inside StartRoutine and the second in the next frame. The third would need
  // a resume after the object was hidden, so the count stays at 2.
  EXPECT_EQ(steps, 2);
}

TEST_F(EngineTest, CallsThroughReferencesToRemovedObjectsAreDropped) {
  GameObject& o = engine.CreateObject("O");
  Recorder& r = o.AddComponent<Recorder>();
  Ref<Recorder> ref(r);
  ObjectRef objRef(o);
  journal.clear();
  ref.Call(&Recorder::Ping);
  EXPECT_EQ(journal, std::vector<std::string>{"O.Ping"});
  engine.Destroy(o);
  EXPECT_TRUE(ref) << "removal happens at the end of the frame";
  Frames(1);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(objRef);
  journal.clear();
  // Calling through an empty reference does nothing, so callers need not test it first.
  ref.Call(&Recorder::Ping);
  EXPECT_TRUE(journal.empty());

  // A new object in the freed slot is not reachable through the old reference.
  GameObject& again = engine.CreateObject("Again");
  again.AddComponent<Recorder>();
  // The old references must stay empty even though a live Recorder now exists. If they came back
  // to life, a call meant for the removed object would silently reach an unrelated one.
  EXPECT_FALSE(objRef);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(Ref<Recorder>());
}

TEST_F(EngineTest, MessagesReachEveryDeclaringComponentWithTheirArgument) {
  GameObject& o = engine.CreateObject("O");
  o.AddComponent<Recorder>();
  o.AddComponent<Linker>(); // declares nothing: ignored
  // A second recorder behind the Linker shows that delivery neither stops at the first receiver
  // nor at a component without messages; hence the expected counts of 2.
  o.AddComponent<Recorder>();
  o.SendMessage("Say", std::string("hi"));
  o.SendMessage("Count", 3.0);
  o.SendMessage("Unknown");
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "O.Say:hi"), 2);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "O.Count:3"), 2);
  o.SetActive(false);
  // Cleared after hiding, because hiding writes two OnDisable entries of its own.
  journal.clear();
  o.SendMessage("Ping");
  EXPECT_TRUE(journal.empty()) << "hidden objects receive no messages";
}

TEST_F(EngineTest, TemplateCopyRemapsInternalReferencesAndKeepsExternalOnes) {
  GameObject& outside = engine.CreateObject("Outside");
  Recorder& outsideRecorder = outside.AddComponent<Recorder>();

  GameObject& tpl = engine.CreateTemplate("Enemy");
  // Head is created in the ordinary way, but under a template, and this alone makes it part of the
  // template: its recorder stays silent.
  GameObject& head = engine.CreateObject("Head", &tpl);
  Recorder& headRecorder = head.AddComponent<Recorder>();
  Linker& link = tpl.AddComponent<Linker>();
  link.target = head;
  link.recorder = headRecorder;
  // The list mixes an object inside the template with one outside it. In the copy, the first entry
  // has to point to the new head and the second still to Outside, so each element is decided on
  // its own.
  link.list = {ObjectRef(head), ObjectRef(outside)};
  Linker& external = head.AddComponent<Linker>();
  external.recorder = outsideRecorder;
  EXPECT_EQ(IndexOf("Head.Awake"), -1) << "templates never run hooks";

  GameObject& copy = engine.Instantiate(tpl, glm::vec3(4, 0, 2), glm::quat(1, 0, 0, 0));
  GameObject* copyHead = copy.Find("Head");
  ASSERT_NE(copyHead, nullptr);
  Linker* copyLink = copy.GetComponent<Linker>();
  ASSERT_NE(copyLink, nullptr);
  EXPECT_EQ(copyLink->target.get(), copyHead);
  EXPECT_EQ(copyLink->recorder.get(), copyHead->GetComponent<Recorder>());
  EXPECT_EQ(copyLink->list[0].get(), copyHead);
  EXPECT_EQ(copyLink->list[1].get(), &outside);
  EXPECT_EQ(copyHead->GetComponent<Linker>()->recorder.get(), &outsideRecorder);
  EXPECT_EQ(copy.transform().position(), glm::vec3(4, 0, 2));
  // Head has no offset from its parent, so placing the copy at (4, 0, 2) puts its head there too.
  EXPECT_EQ(copyHead->transform().position(), glm::vec3(4, 0, 2));
  // The copy wakes within Instantiate; no frame has been run in this test.
  EXPECT_NE(IndexOf("Head.Awake"), -1);
  // The template itself is untouched.
  EXPECT_EQ(link.target.get(), &head);
  EXPECT_EQ(copy.Path(), "Enemy");
  EXPECT_EQ(copyHead->Path(), "Enemy/Head");
}

TEST_F(EngineTest, FixedStepsFollowGameTime) {
  struct Stepper : Behaviour<Stepper> {
    int steps = 0;
    // During a fixed step deltaTime is the step length of 0.02 s and not the frame time of 0.0125
    // s, so code that moves things by deltaTime works in either hook.
    void FixedUpdate() override { ++steps; EXPECT_FLOAT_EQ(Time::deltaTime(), 0.02f); }
  };
  Stepper& s = engine.CreateObject("S").AddComponent<Stepper>();
  Frames(80); // 1 s
  // One second holds 50 steps of 0.02 s; the tolerance of one allows for a step that falls right
  // on the boundary.
  EXPECT_NEAR(s.steps, 50, 1);
  Time::SetTimeScale(0.0f);
  Frames(80);
  EXPECT_NEAR(s.steps, 50, 1);
  Time::SetTimeScale(0.2f);
  // 80 frames at scale 0.2 are 0.2 s of game time, which adds 10 steps to the 50. The stopped
  // second before it added none.
  Frames(80);
  EXPECT_NEAR(s.steps, 60, 1);
  // Frames are counted whatever the time scale: three runs of 80, the stopped one included.
  EXPECT_EQ(Time::frameCount(), 240);
}

TEST_F(EngineTest, HidingAndShowingRunsDisableAndEnableOverTheSubtree) {
  GameObject& parent = engine.CreateObject("P");
  parent.AddComponent<Recorder>();
  GameObject& child = engine.CreateObject("C", &parent);
  Recorder& c = child.AddComponent<Recorder>();
  Frames(1);
  journal.clear();
  parent.SetActive(false);
  // The child's own switch stays on while its place in the hierarchy makes it inactive. This is
  // how showing the parent can bring it back without remembering anything else.
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());
  // Parents come before their children, both here and when the subtree is enabled again, where
  // C.OnEnable is the last entry.
  EXPECT_EQ(journal, (std::vector<std::string>{"P.OnDisable", "C.OnDisable"}));
  int updates = c.updates;
  Frames(3);
  EXPECT_EQ(c.updates, updates);
  parent.SetActive(true);
  EXPECT_EQ(journal.back(), "C.OnEnable");
  EXPECT_EQ(IndexOf("C.Awake"), -1) << "awake runs once";
}

TEST(RandomTest, SameSeedSameSequenceAndRangesHold) {
  Random::Seed(42);
  std::vector<int> first;
  for (int i = 0; i < 100; ++i) first.push_back(Random::Range(0, 7));
  // Seeding again has to restart the sequence from its beginning, so all 100 draws are compared
  // and not just the first.
  Random::Seed(42);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(Random::Range(0, 7), first[i]);
  for (int v : first) {
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 7);
  }
  // The upper bound is exclusive, so (5, 5) is an empty range and gives its lower bound, while
  // (-3, -2) holds the single value -3.
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(-3, -2), -3);
}

} // namespace

namespace {
TEST(TransformTest, AxesAndTurnsFollowTheRightHandedConvention) {
  Engine engine;
  GameObject& o = engine.CreateObject("O");
  EXPECT_EQ(o.transform().forward(), glm::vec3(0, 0, 1));
  EXPECT_EQ(o.transform().right(), glm::vec3(-1, 0, 0));
  o.transform().RotateYaw(90.0f); // a quarter turn to the right: forward becomes the old right
  EXPECT_NEAR(glm::distance(o.transform().forward(), glm::vec3(-1, 0, 0)), 0.0f, 1e-5f);
  o.transform().LookAt(glm::vec3(0, 0, -10));
  EXPECT_NEAR(glm::distance(o.transform().forward(), glm::vec3(0, 0, -1)), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::distance(o.transform().up(), glm::vec3(0, 1, 0)), 0.0f, 1e-5f);

  GameObject& child = engine.CreateObject("C", &o);
  // The parent now faces -z, so two units ahead of it, once it stands at (5, 0, 0), is (5, 0, -2)
  // in the world.
  child.transform().SetLocalPosition(glm::vec3(0, 0, 2)); // two ahead of the parent
  o.transform().SetPosition(glm::vec3(5, 0, 0));
  EXPECT_NEAR(glm::distance(child.transform().position(), glm::vec3(5, 0, -2)), 0.0f, 1e-5f);
  // The second argument keeps the world position while the parent changes. Without it, as in the
  // chain tests below, the local values are kept and the object moves.
  child.SetParent(nullptr, true);
  EXPECT_NEAR(glm::distance(child.transform().position(), glm::vec3(5, 0, -2)), 0.0f, 1e-5f);
}

// Root > Mid > Leaf, and Other beside them.
struct Chain {
  explicit Chain(Engine& e)
      : root(e.CreateObject("Root")), mid(e.CreateObject("Mid", &root)), leaf(e.CreateObject("Leaf", &mid)),
        other(e.CreateObject("Other")) {}
  // References are bound in declaration order, and mid and leaf each need the one before them as
  // parent, so this order must not change.
  GameObject &root, &mid, &leaf, &other;
};

// World values read once follow whatever changes up the chain afterwards: a grandparent's move, a parent's turn,
// a new parent.
TEST(TransformTest, WorldValuesReadBeforeAChangeUpTheChainFollowIt) {
  Engine engine;
  Chain chain(engine);
  auto& [root, mid, leaf, other] = chain;
  leaf.transform().SetLocalPosition({0, 0, 1});
  mid.transform().SetLocalPosition({0, 2, 0});
  auto near = [](glm::vec3 a, glm::vec3 b) { return glm::distance(a, b) < 1e-5f; };
  // This read comes before the changes on purpose: a world value kept from it would be out of date
  // in every check that follows.
  EXPECT_TRUE(near(leaf.transform().position(), {0, 2, 1}));
  root.transform().SetLocalPosition({5, 0, 0});
  EXPECT_TRUE(near(leaf.transform().position(), {5, 2, 1}));
  // Column 3 of a glm matrix holds the translation, so the matrix is held to the same answer as
  // position().
  EXPECT_TRUE(near(glm::vec3(leaf.transform().WorldMatrix()[3]), {5, 2, 1}));
  // A positive angle about y takes +z to +x, the opposite way to RotateYaw. Leaf's offset (0, 0,
  // 1) becomes (1, 0, 0), which moves it from (5, 2, 1) to (6, 2, 0).
  mid.transform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  EXPECT_TRUE(near(leaf.transform().position(), {6, 2, 0}));
  EXPECT_TRUE(near(leaf.transform().forward(), {1, 0, 0}));
  other.transform().SetLocalPosition({0, 0, -3});
  // The local offset (0, 0, 1) is kept and now counts from Other at (0, 0, -3), giving (0, 0, -2).
  leaf.SetParent(&other);
  EXPECT_TRUE(near(leaf.transform().position(), {0, 0, -2}));
}

// Caches of world poses trust the stamps: every write takes a new one (even of the value already there), a
// read takes none, and a change anywhere up the chain, or a new parent, shows in the chain stamp below it.
TEST(TransformTest, StampsMoveWithEveryWriteAndShowDownTheChain) {
  Engine engine;
  Chain chain(engine);
  auto& [root, mid, leaf, other] = chain;
  Transform& t = mid.transform();

  using Write = void (*)(Transform&);
  // The lambdas capture nothing, so they convert to one plain function pointer type and fit in a
  // table. A new method that writes to a transform belongs here too. The first two entries write
  // back the value already present.
  const std::pair<const char*, Write> writes[] = {
      {"SetLocalPosition", [](Transform& x) { x.SetLocalPosition(x.localPosition()); }},
      {"SetLocalRotation", [](Transform& x) { x.SetLocalRotation(x.localRotation()); }},
      {"SetLocalScale", [](Transform& x) { x.SetLocalScale(glm::vec3(2.0f)); }},
      {"SetPosition", [](Transform& x) { x.SetPosition({1, 2, 3}); }},
      {"SetRotation", [](Transform& x) { x.SetRotation(glm::angleAxis(0.5f, glm::vec3(0, 1, 0))); }},
      {"SetEulerAngles", [](Transform& x) { x.SetEulerAngles({0, 30, 0}); }},
      {"SetLocalEulerAngles", [](Transform& x) { x.SetLocalEulerAngles({10, 0, 0}); }},
      {"Translate", [](Transform& x) { x.Translate({0, 0, 1}); }},
      {"RotateYaw", [](Transform& x) { x.RotateYaw(45.0f); }},
      {"LookAt", [](Transform& x) { x.LookAt(x.position() + glm::vec3(0, 0, -5)); }},
  };
  for (const auto& [name, write] : writes) {
    SCOPED_TRACE(name);
    const uint64_t before = Transform::latestStamp();
    const uint64_t rootStamp = root.transform().stamp();
    write(t);
    EXPECT_GT(t.stamp(), before);
    EXPECT_EQ(t.stamp(), Transform::latestStamp());
    // Mid has just been written, so its stamp is the newest on the path from Leaf to Root and
    // becomes Leaf's chain stamp.
    EXPECT_EQ(leaf.transform().chainStamp(), t.stamp()) << "the child's world values depend on it";
    EXPECT_LT(leaf.transform().stamp(), before) << "while the child's own values did not change";
    EXPECT_EQ(root.transform().chainStamp(), rootStamp) << "nor did anything above";
  }

  const uint64_t derived = Transform::latestStamp();
  const Transform& l = leaf.transform();
  (void)l.position(), (void)l.rotation(), (void)l.eulerAngles(), (void)l.localEulerAngles(), (void)l.forward();
  (void)l.WorldMatrix(), (void)l.TransformPoint({1, 0, 0}), (void)l.InverseTransformPoint({1, 0, 0});
  EXPECT_EQ(Transform::latestStamp(), derived) << "reads take no stamp";
  other.transform().SetLocalPosition({4, 0, 0});
  // A cached pose is judged by comparing the chain stamp with the latest stamp at the time it was
  // worked out. Comparing with the current latest stamp instead would discard it whenever some
  // unrelated object moved.
  EXPECT_LE(l.chainStamp(), derived) << "a pose worked out before an unrelated change still holds";
  root.transform().SetLocalPosition({0, 1, 0});
  EXPECT_GT(l.chainStamp(), derived) << "a grandparent's change shows";

  // A new parent changes the world values without writing a local one.
  const uint64_t beforeMove = Transform::latestStamp();
  leaf.SetParent(&other);
  // Changing the parent stamps the moved object itself. Looking at the ancestors alone would not
  // be enough, as the new parent's own stamp may be older than the cached pose.
  EXPECT_GT(l.stamp(), beforeMove);
  const uint64_t moved = Transform::latestStamp();
  mid.transform().SetLocalPosition({9, 9, 9});
  EXPECT_LE(l.chainStamp(), moved) << "the old parent no longer counts";
  other.transform().SetLocalScale(glm::vec3(3.0f));
  EXPECT_EQ(l.chainStamp(), other.transform().stamp()) << "the new one does";
  const uint64_t beforeRoot = Transform::latestStamp();
  leaf.SetParent(nullptr);
  EXPECT_GT(l.stamp(), beforeRoot);

  // Copies are new transforms: newer than any pose worked out before them.
  const uint64_t beforeCopy = Transform::latestStamp();
  GameObject& copy = engine.Instantiate(root);
  EXPECT_GT(copy.transform().stamp(), beforeCopy);
  // Leaf has been moved away by now, so the only child copied with Root is Mid, which also
  // explains the local position (9, 9, 9).
  EXPECT_GT(copy.child(0)->transform().stamp(), beforeCopy);
  EXPECT_EQ(copy.child(0)->transform().localPosition(), glm::vec3(9, 9, 9));
}

// A component found by its own class and by a base class, and not by a sibling class, however the questions
// are ordered: the answers are kept per class, so a wrong first answer would stick.
class Weapon : public Behaviour<Weapon> {
public:
  // Declared in the shared base and not in Claw or Tail, so the last checks show that an inherited
  // hook is called as well.
  void LateUpdate() override { ++lateUpdates; }
  int lateUpdates = 0;
};
class Claw : public Behaviour<Claw, Weapon> {};
class Tail : public Behaviour<Tail, Weapon> {};
class Fang : public Behaviour<Fang, Weapon> {};
TEST_F(EngineTest, ComponentsAreFoundByTheirClassAndItsBases) {
  GameObject& a = engine.CreateObject("A");
  Tail& tail = a.AddComponent<Tail>();
  GameObject& b = engine.CreateObject("B");
  // The first question about Claw is asked before any Claw exists. Its null answer must not be
  // kept as if it held for later components.
  EXPECT_EQ(b.GetComponent<Claw>(), nullptr);
  Claw& claw = b.AddComponent<Claw>();
  // The second round repeats the same questions so that the answers kept from the first are put to
  // the test too.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(a.GetComponent<Claw>(), nullptr);
    EXPECT_EQ(a.GetComponent<Weapon>(), &tail);
    EXPECT_EQ(a.GetComponent<Tail>(), &tail);
    EXPECT_EQ(b.GetComponent<Tail>(), nullptr);
    EXPECT_EQ(b.GetComponent<Weapon>(), &claw);
    EXPECT_EQ(b.GetComponent<Claw>(), &claw);
    EXPECT_EQ(b.GetComponent<Recorder>(), nullptr);
  }
  EXPECT_EQ(engine.FindObjectsOfType<Weapon>().size(), 2u);
  EXPECT_EQ(engine.FindObjectOfType<Claw>(), &claw);
  // A class first used after the look-ups above is found by the next ones, and a class that is no Weapon
  // (Recorder, asked about above) stays out.
  Fang& fang = engine.CreateObject("C").AddComponent<Fang>();
  engine.CreateObject("D").AddComponent<Recorder>();
  EXPECT_EQ(engine.FindObjectsOfType<Weapon>(), (std::vector<Weapon*>{&tail, &claw, &fang}));

  // A hook declared by a base class between the component's class and Component runs too.
  Frames(3);
  EXPECT_EQ(claw.lateUpdates, 3);
  EXPECT_EQ(tail.lateUpdates, 3);
}
} // namespace
