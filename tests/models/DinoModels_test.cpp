// The dinosaur models: every species builds the rig the battle animates (bones, child order, anchors), with a
// state machine offering the parameters and states the controllers write and read, clips whose events fall at
// the right moments, feet on the ground, a triangle budget, and bigger, marked boss variants.
#include "content/models/DinoAnimatorController.h"
#include "content/models/DinoClips.h"
#include "content/models/DinoMeshes.h"
#include "content/models/DinoModelBuilder.h"
#include "content/models/DinoRig.h"
#include "content/models/DinoSpecies.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/view/MeshRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace content;

namespace {

// Builds the dinosaur models by species name and checks them in two ways. Some tests read the
// built parts directly: the species table, the bone tree, the meshes, the state machine and its
// clips. Others set animator parameters, step the engine in 0.02 s frames, and compare the current
// state and the clip events counted by a component on the rig. The sweeps take their names from
// one shared list, in which the two player characters stand before the opponents. An opponent's
// boss is the same species entry reached through the suffix "_Boss" or through a flag.
const std::vector<std::string> kOpponents = {"COMPSOGNATHUS", "OVIRAPTOR",     "TRICERATOPS", "DILOPHOSAURUS", "RAPTOR",
                                             "PERASAUROLOPHUS", "DIMETRODON", "BRACHIOSAURUS", "ANKYLOSAURUS",
                                             "STEGOSAURUS",   "T-REX",         "SPINOSAURUS", "CARNOTAURUS"};

// Two players and thirteen opponents make the fifteen entries the table test expects. A species
// added to the table has to be added here too, or the sweeps pass it by.
std::vector<std::string> AllNames() {
  std::vector<std::string> names = {kPlayerAllosaurus, kPlayerMountainDragon};
  names.insert(names.end(), kOpponents.begin(), kOpponents.end());
  return names;
}

// Counts the clip events it receives (as the battle's receivers on the animated object would).
class EventCounter : public fw::Behaviour<EventCounter> {
public:
  // Indexing creates an entry at 0, so a test can read the count of an event that has not come
  // yet.
  std::map<std::string, int> counts;
  void FootStep() { ++counts[DinoEvents::kFootStep]; }
  void WingFlap() { ++counts[DinoEvents::kWingFlap]; }
  void Attack() { ++counts[DinoEvents::kAttack]; }
  void Fall() { ++counts[DinoEvents::kFall]; }
  void Clear() { ++counts[DinoEvents::kStageClear]; }
  // Events are delivered by name through this table. Each name is bound to the method that counts
  // under the same constant, so a wrong pairing would move counts from one event to another.
  static void DeclareMessages(fw::MessageTableBuilder<EventCounter>& t) {
    t.Add(DinoEvents::kFootStep, &EventCounter::FootStep);
    t.Add(DinoEvents::kWingFlap, &EventCounter::WingFlap);
    t.Add(DinoEvents::kAttack, &EventCounter::Attack);
    t.Add(DinoEvents::kFall, &EventCounter::Fall);
    t.Add(DinoEvents::kStageClear, &EventCounter::Clear);
  }
};

// The first descendant named `name`, depth first (as the Animator finds bones).
fw::GameObject* Bone(fw::GameObject& root, const std::string& name) {
  // The root itself is not compared. A child is compared before its own descendants and those
  // before its next sibling, so of two objects with one name the first in that order is returned.
  for (fw::GameObject* c : root.children()) {
    if (c->name == name) return c;
    if (fw::GameObject* found = Bone(*c, name)) return found;
  }
  return nullptr;
}

class DinoModelsTest : public ::testing::Test {
protected:
  fw::Engine engine;
  // Constructed from the engine, so it has to be declared after it. Members are destroyed in
  // reverse, which lets the animation system go before the engine it works on.
  fw::AnimationSystem animation{engine};
  void SetUp() override { engine.AddSystem(&animation); }
  // With the default step, 50 frames make one second, which is how the frame counts in the tests
  // below are to be read.
  void Frames(int n, float dt = 0.02f) {
    for (int i = 0; i < n; ++i) engine.RunFrame(dt);
  }
  // The Animator sits on the rig, the model's first child, and not on the model. Null means there
  // is no rig or it carries no Animator.
  static fw::Animator* AnimatorOf(fw::GameObject& model) {
    fw::GameObject* rig = model.child(0);
    return rig ? rig->GetComponent<fw::Animator>() : nullptr;
  }
  // The pointer is borrowed from the state's own clip, so the caller keeps the machine alive while
  // using it. Null stands for an unknown state as well as for a state without a clip.
  static const fw::AnimClip* Clip(const fw::AnimStateMachineDef& def, const char* state) {
    const fw::AnimStateDef* s = def.FindState(state);
    return s ? s->clip.get() : nullptr;
  }
  // The times come in the order the clip lists them. An operation the clip lacks gives an empty
  // list, so the size serves as the event count.
  static std::vector<float> EventTimes(const fw::AnimClip& clip, const std::string& operation) {
    std::vector<float> times;
    for (const fw::AnimEvent& e : clip.events)
      if (e.operation == operation) times.push_back(e.time);
    return times;
  }
};

TEST_F(DinoModelsTest, TableHoldsTheTwoCharactersAndTheThirteenSpeciesAndParsesBossNames) {
  const auto& table = DinoSpeciesTable();
  ASSERT_EQ(table.size(), 15u);
  EXPECT_EQ(PlayerCharacterSpecies(0).name, kPlayerAllosaurus);
  EXPECT_EQ(PlayerCharacterSpecies(1).name, kPlayerMountainDragon);
  EXPECT_TRUE(PlayerCharacterSpecies(1).fliesWhenRunning);
  EXPECT_TRUE(PlayerCharacterSpecies(1).features.wings);
  for (const std::string& name : kOpponents) {
    // Starts out wrong on purpose: a lookup that left the flag untouched would fail the check for
    // a plain name.
    bool boss = true;
    const DinoSpeciesDef* d = FindDinoSpecies(name, &boss);
    ASSERT_NE(d, nullptr) << name;
    EXPECT_FALSE(boss);
    EXPECT_FALSE(d->player);
    // The suffix changes the flag and not the entry: both names give the same pointer, so a boss
    // shares its species' data.
    ASSERT_EQ(FindDinoSpecies(name + "_Boss", &boss), d);
    EXPECT_TRUE(boss);
  }
  // Taking the suffix away leaves no name to look up, and that must not match an entry.
  EXPECT_EQ(FindDinoSpecies("_Boss"), nullptr);
  EXPECT_EQ(FindDinoSpecies("VELOCIRAPTOR"), nullptr);
  EXPECT_EQ(FindDinoSpecies("t-rex"), nullptr); // names are exact
}

TEST_F(DinoModelsTest, EverySpeciesBuildsTheRigTheBattleAnimates) {
  for (const std::string& name : AllNames()) {
    SCOPED_TRACE(name);
    const DinoSpeciesDef& species = *FindDinoSpecies(name);
    fw::GameObject& model = BuildDinosaurModel(engine, name, nullptr, false);
    EXPECT_EQ(model.name, name);
    // Stops the test before the four children are read by index.
    ASSERT_GE(model.childCount(), 4u);
    // The order is part of the contract, not just the names: AnimatorOf, like other tests here,
    // takes the rig as child 0.
    EXPECT_EQ(model.child(0)->name, kRigObject);
    EXPECT_EQ(model.child(1)->name, kEffectPosObject);
    EXPECT_EQ(model.child(2)->name, kEffectSkillPosObject);
    EXPECT_EQ(model.child(3)->name, kHeadTopObject);
    fw::Animator* animator = AnimatorOf(model);
    ASSERT_NE(animator, nullptr);

    std::vector<std::string> bones = {"Hips", "Spine", "Chest", "Neck", "Head", "Jaw", "Tail1", "Tail2", "Tail3"};
    for (const char* side : {"L", "R"})
      for (const char* part : {"Upper", "Lower", "Foot"}) {
        bones.push_back(std::string("Leg") + side + "_" + part);
        // Every species has three parts to a leg, but an arm has a foot only on a quadruped. With
        // the nine bones of the trunk that makes 9 + 6 + 4 = 19 names for a biped and 9 + 6 + 6 =
        // 21 for a quadruped; wings add four.
        if (species.quadruped || std::string(part) != "Foot") bones.push_back(std::string("Arm") + side + "_" + part);
      }
    if (species.features.wings)
      for (const char* w : {"WingL", "WingL_Tip", "WingR", "WingR_Tip"}) bones.push_back(w);
    for (const std::string& bone : bones) {
      fw::GameObject* b = Bone(*model.child(0), bone);
      ASSERT_NE(b, nullptr) << bone;
    }
    // Every bone the clips animate is found, and every bone with geometry draws.
    animator->Rebind();
    // A set, because several clips move the same bone and it may count once. A track naming a bone
    // the rig does not have would make this set larger than the number of bones bound.
    std::set<std::string> animated;
    for (const fw::AnimStateDef& s : animator->controller()->states)
      for (const fw::AnimBoneTrack& t : s.clip->tracks) animated.insert(t.bone);
    EXPECT_EQ(animator->boundBoneCount(), animated.size());
    EXPECT_GE(model.GetComponentInChildren<fw::MeshRenderer>() != nullptr, true);
  }
}

TEST_F(DinoModelsTest, MachinesOfferTheParametersAndStatesTheControllersUse) {
  for (const std::string& name : AllNames()) {
    SCOPED_TRACE(name);
    const DinoSpeciesDef& species = *FindDinoSpecies(name);
    auto def = DinoAnimatorController(species);
    // Compares the pointers: a second request must hand back the same machine, so a change made
    // through one model's definition would reach the others of its species.
    EXPECT_EQ(def, DinoAnimatorController(species)); // shared per species
    const std::map<std::string, fw::AnimParameterType> parameters = {
        {"Action", fw::AnimParameterType::Int},     {"Walk", fw::AnimParameterType::Float},
        {"Die", fw::AnimParameterType::Bool},       {"StageClear", fw::AnimParameterType::Bool},
        {"StageFail", fw::AnimParameterType::Bool}, {"Run", fw::AnimParameterType::Bool},
        {"Attack", fw::AnimParameterType::Bool}};
    // The type counts as much as the name, since the controllers write each parameter through the
    // setter for its type, such as SetInteger for "Action" or SetFloat for "Walk".
    for (const auto& [param, type] : parameters) {
      const fw::AnimParameterDef* p = def->FindParameter(param);
      ASSERT_NE(p, nullptr) << param;
      EXPECT_EQ(p->type, type) << param;
    }
    for (const char* state : {"Idle", "Walk", "Run", "Attack", "Growl", "Die", "StageClear", "StageFail"})
      EXPECT_NE(Clip(*def, state), nullptr) << state;
    // The comparison works both ways: a player must have the state and an opponent must not.
    EXPECT_EQ(def->FindState("Attack 2") != nullptr, species.player);
    EXPECT_EQ(def->FindState("Attack 3") != nullptr, species.player);
    EXPECT_EQ(def->defaultState, "Idle");
    // Loops where the body keeps doing it; the actions and the falls play once.
    for (const char* state : {"Idle", "Walk", "Run", "StageClear"}) EXPECT_TRUE(Clip(*def, state)->loop) << state;
    for (const char* state : {"Attack", "Growl", "Die", "StageFail"}) EXPECT_FALSE(Clip(*def, state)->loop) << state;
  }
}

TEST_F(DinoModelsTest, ClipEventsFallAtTheRightMoments) {
  for (const std::string& name : AllNames()) {
    SCOPED_TRACE(name);
    const DinoSpeciesDef& species = *FindDinoSpecies(name);
    auto def = DinoAnimatorController(species);
    // One step for each foot in a round of the walk.
    EXPECT_EQ(EventTimes(*Clip(*def, "Walk"), DinoEvents::kFootStep).size(), 2u);
    // A flyer's run is flight, so its clip beats the wings and must make no footstep.
    if (species.fliesWhenRunning) {
      EXPECT_EQ(EventTimes(*Clip(*def, "Run"), DinoEvents::kWingFlap).size(), 1u);
      EXPECT_TRUE(EventTimes(*Clip(*def, "Run"), DinoEvents::kFootStep).empty());
    } else {
      EXPECT_EQ(EventTimes(*Clip(*def, "Run"), DinoEvents::kFootStep).size(), 2u);
    }
    std::vector<const char*> attacks = {"Attack"};
    if (species.player) attacks = {"Attack", "Attack 2", "Attack 3"};
    for (const char* attack : attacks) {
      const fw::AnimClip& clip = *Clip(*def, attack);
      const auto hits = EventTimes(clip, DinoEvents::kAttack);
      // Exactly one, or a single attack would strike more than once. It also guards the reads of
      // the first element below.
      ASSERT_EQ(hits.size(), 1u) << attack;
      EXPECT_GT(hits[0], 0.0f);
      EXPECT_LT(hits[0], clip.length) << attack << ": the hit must land before the clip blends out";
    }
    // An opponent's bite animation lands when its damage does (the controller's wind-up).
    if (!species.player) {
      // The clip takes its moment from the same value as the damage, so for BRACHIOSAURUS the bite
      // is seen 0.9 s into the clip.
      EXPECT_FLOAT_EQ(EventTimes(*Clip(*def, "Attack"), DinoEvents::kAttack)[0], species.attackHitTime);
    }
    for (const char* fall : {"Die", "StageFail"}) {
      const auto falls = EventTimes(*Clip(*def, fall), DinoEvents::kFall);
      ASSERT_EQ(falls.size(), 1u) << fall;
      EXPECT_GT(falls[0], 0.3f) << fall << ": the body first sags, then hits the ground";
    }
    EXPECT_EQ(EventTimes(*Clip(*def, "StageClear"), DinoEvents::kStageClear).size(), 1u);
  }
  // The wind-up table of the opponents, as the clips must honour it.
  const std::map<std::string, float> windUp = {{"DILOPHOSAURUS", 0.5f}, {"ANKYLOSAURUS", 0.6f}, {"BRACHIOSAURUS", 0.9f},
                                               {"COMPSOGNATHUS", 0.5f}, {"DIMETRODON", 0.5f},   {"OVIRAPTOR", 0.5f},
                                               {"PERASAUROLOPHUS", 0.6f}, {"RAPTOR", 0.5f},     {"T-REX", 0.5f},
                                               {"SPINOSAURUS", 0.5f},   {"STEGOSAURUS", 0.6f},  {"TRICERATOPS", 0.5f},
                                               {"CARNOTAURUS", 0.5f}};
  // These numbers are written out here and not read from the species table, so changing a wind-up
  // there fails until this list is changed as well. Together with the check above, the clip, the
  // species and this list have to agree.
  for (const auto& [name, seconds] : windUp) EXPECT_FLOAT_EQ(FindDinoSpecies(name)->attackHitTime, seconds) << name;
}

TEST_F(DinoModelsTest, FeetStandOnTheGroundAtRest) {
  // The soles are at the model's origin height, also for the flyer whose rig the battle lowers by 0.54.
  for (const std::string& name : AllNames())
    for (bool boss : {false, true}) {
      SCOPED_TRACE(name + (boss ? " boss" : ""));
      const DinoSpeciesDef& species = *FindDinoSpecies(name);
      const DinoRigLayout layout = MakeDinoRigLayout(species);
      fw::GameObject& model = BuildDinosaurModel(engine, name, nullptr, boss);
      // The rig is scaled as a whole, so lengths from the layout have to be multiplied by this
      // before they are compared with world positions.
      const float scale = DinoRigScale(species, boss);
      for (const char* foot : {"LegL_Foot", "LegR_Foot"}) {
        // The bone is at the ankle, not the sole. Taking off the scaled foot height gives the
        // sole, which may be 0.02 off the ground.
        const glm::vec3 ankle = Bone(*model.child(0), foot)->transform().position();
        EXPECT_NEAR(ankle.y - layout.footHeight * scale, 0.0f, 0.02f) << foot;
      }
      if (species.quadruped) {
        const glm::vec3 front = Bone(*model.child(0), "ArmL_Foot")->transform().position();
        // The front feet have a height of their own in the layout and a slightly wider tolerance.
        EXPECT_NEAR(front.y - layout.armFootHeight * scale, 0.0f, 0.03f);
      }
      if (species.fliesWhenRunning) {
        const glm::vec3 rig = model.child(0)->transform().localPosition();
        EXPECT_NEAR(rig.x, -0.04f, 1e-5f);
        EXPECT_NEAR(rig.z, -0.28f, 1e-5f);
        // The lowering is pinned for the plain model alone; a boss is still held to the ground by
        // the ankle check above.
        if (!boss) {
          EXPECT_NEAR(rig.y, -0.54f, 1e-5f);
        }
      }
      // Left and right mirror each other.
      const glm::vec3 l = Bone(*model.child(0), "LegL_Foot")->transform().position();
      const glm::vec3 r = Bone(*model.child(0), "LegR_Foot")->transform().position();
      // The feet mirror about the rig and not about the model's origin, so the rig's sideways
      // shift counts twice. With the rig at -0.04 and feet 0.2 to each side, left is 0.16 and
      // right is -0.24, and 0.24 - 0.08 = 0.16.
      EXPECT_NEAR(l.x, -r.x + 2.0f * model.child(0)->transform().localPosition().x, 1e-4f);
      EXPECT_NEAR(l.y, r.y, 1e-4f);
    }
}

TEST_F(DinoModelsTest, TriangleBudgetsLeaveRoomForABattleOfTwelve) {
  size_t largest = 0;
  for (const std::string& name : AllNames())
    for (bool boss : {false, true}) {
      const size_t triangles = DinoMeshesFor(*FindDinoSpecies(name), boss).TriangleCount();
      // Puts the count of each model into the test report, so that it can be read without a
      // failure.
      RecordProperty(name + (boss ? "_Boss" : ""), int(triangles));
      // The lower limit catches a model that lost some of its parts, which an upper limit alone
      // would let through.
      EXPECT_GE(triangles, 250u) << name;
      EXPECT_LE(triangles, 1500u) << name;
      largest = std::max(largest, triangles);
    }
  // Follows from the limit for one model: 12 times 1500 is 18000. Raising the one means raising
  // the other.
  EXPECT_LE(12 * largest, 18000u);
}

// A long session meets every species: the meshes of one stay only while some model shows them, and come back
// the same when it is met again.
TEST_F(DinoModelsTest, MeshesStayWhileAModelShowsThemAndAreMadeAgainAfter) {
  const DinoSpeciesDef& raptor = *FindDinoSpecies("RAPTOR");
  const DinoSpeciesDef& rex = *FindDinoSpecies("T-REX");
  fw::GameObject& shown = BuildDinosaurModel(engine, "RAPTOR", nullptr, false);
  // A weak pointer watches the mesh without keeping it alive; a shared one would itself count as a
  // user and spoil the test.
  const std::weak_ptr<const fw::MeshData> mesh = DinoMeshesFor(raptor, false).parts.front().mesh;
  const size_t triangles = DinoMeshesFor(raptor, false).TriangleCount();
  // Asking for another species comes before each check of the pointer, so that the meshes are
  // judged after the session has moved on to a different one.
  DinoMeshesFor(rex, false);
  EXPECT_FALSE(mesh.expired()) << "a model in the scene still draws it";
  // The same object and not merely an equal one, so models of one species go on sharing it.
  EXPECT_EQ(DinoMeshesFor(raptor, false).parts.front().mesh, mesh.lock()) << "not made twice while in use";

  engine.Destroy(shown);
  // A frame passes between the request to destroy the model and the check, so that the model is
  // really gone and holds its meshes no longer.
  Frames(1);
  DinoMeshesFor(rex, false);
  EXPECT_TRUE(mesh.expired()) << "no model shows it any more";
  // The old mesh has expired, so this one is newly built and must come out the same size.
  EXPECT_EQ(DinoMeshesFor(raptor, false).TriangleCount(), triangles);
}

TEST_F(DinoModelsTest, BossVariantsAreLargerAndMarkedOut) {
  for (const std::string& name : kOpponents) {
    SCOPED_TRACE(name);
    fw::GameObject& normal = BuildDinosaurModel(engine, name, nullptr, false);
    // The flag stays false here, so the larger and marked model can come from the suffix alone.
    fw::GameObject& boss = BuildDinosaurModel(engine, name + "_Boss", nullptr, false); // the name makes the boss
    EXPECT_EQ(boss.name, name + "_Boss");
    // The scale is on the rig, not on the model object, so that is where the two are compared.
    EXPECT_GT(boss.child(0)->transform().localScale().x, 1.3f * normal.child(0)->transform().localScale().x);
    EXPECT_GT(boss.Find(kHeadTopObject)->transform().localPosition().y,
              normal.Find(kHeadTopObject)->transform().localPosition().y);
    auto glows = [](fw::GameObject& model) {
      int n = 0;
      // Both models stand in one scene, so each glowing renderer is traced up through its parents
      // and counted when the chain reaches this model. A chain passes a model once, so no renderer
      // counts twice.
      for (fw::GameObject* o : model.engine().SceneObjects())
        if (auto* r = o->GetComponent<fw::MeshRenderer>(); r && r->material.emission != glm::vec3(0.0f)) {
          for (fw::GameObject* p = o; p; p = p->parent())
            if (p == &model) ++n;
        }
      return n;
    };
    EXPECT_EQ(glows(normal), 0);
    EXPECT_GE(glows(boss), 2);
    const DinoColours plain = DinoPaint(*FindDinoSpecies(name), false), dark = DinoPaint(*FindDinoSpecies(name), true);
    // The sum of the three channels stands for brightness: the boss is darker overall, though a
    // single channel could still be higher.
    EXPECT_LT(dark.main.r + dark.main.g + dark.main.b, plain.main.r + plain.main.g + plain.main.b);
  }
}

TEST_F(DinoModelsTest, AnUnknownSpeciesGivesAnEmptyModel) {
  // An unknown name still yields an object carrying that name, so the caller gets a valid
  // reference and has to look at the children to see that nothing was built.
  fw::GameObject& model = BuildDinosaurModel(engine, "UNICORN", nullptr, false);
  EXPECT_EQ(model.name, "UNICORN");
  EXPECT_EQ(model.childCount(), 0u);
  fw::GameObject& tpl = CreateDinosaurTemplate(engine, "UNICORN_Boss", false);
  EXPECT_EQ(tpl.childCount(), 0u);
  // An object without rig or Animator must also get through the frames without trouble.
  Frames(2);
}

TEST_F(DinoModelsTest, ActionsBlendOutLongEnoughToBeSeenAndFireTheirHitOnce) {
  // The player controller watches "in transition with current state Attack" from 0.02 s physics steps.
  for (const std::string& name : {std::string(kPlayerAllosaurus), std::string(kPlayerMountainDragon), std::string("T-REX")}) {
    SCOPED_TRACE(name);
    fw::GameObject& tpl = CreateDinosaurTemplate(engine, name, false);
    // Works on a copy of the template, so the animator has to find its bones in the copied tree
    // and not in the template's.
    fw::GameObject& model = engine.Instantiate(tpl);
    fw::Animator* animator = AnimatorOf(model);
    ASSERT_NE(animator, nullptr);
    // Goes on the rig, beside the Animator, because clip events are delivered to the animated
    // object.
    auto& counter = model.child(0)->AddComponent<EventCounter>();
    Frames(2);
    const std::vector<std::pair<int, const char*>> actions =
        FindDinoSpecies(name)->player ? std::vector<std::pair<int, const char*>>{{1, "Attack"}, {2, "Attack 2"}, {3, "Attack 3"}, {5, "Growl"}}
                                      : std::vector<std::pair<int, const char*>>{{1, "Attack"}, {5, "Growl"}};
    for (auto [action, state] : actions) {
      // The counter keeps running through all the actions, so each one is judged by the difference
      // from here.
      const int hitsBefore = counter.counts[DinoEvents::kAttack];
      animator->SetInteger("Action", action);
      Frames(1);
      // While a blend is running the current state is still the one being left. After one frame
      // that is "Idle" if the blend is under way, or the action's state if it is already over.
      EXPECT_EQ(animator->CurrentStateName(), std::string(animator->IsInTransition() ? "Idle" : state));
      int seen = 0; // steps observed "in transition with current state <action>"
      // Ends when the model rests in "Idle" with no blend running. The 300 steps, 6 s, keep a
      // machine that never returns from hanging the test; the check after the loop then fails.
      for (int i = 0; i < 300 && (animator->CurrentStateName() != "Idle" || animator->IsInTransition()); ++i) {
        Frames(1);
        if (animator->IsInTransition() && animator->CurrentStateName() == state) {
          ++seen;
          // Cleared during the blend out. Left set, the action would still be asked for when the
          // machine is back in "Idle".
          animator->SetInteger("Action", 0); // as the controllers do
        }
      }
      EXPECT_EQ(animator->CurrentStateName(), "Idle") << state;
      EXPECT_GE(seen, 3) << state << ": the blend out must outlast several 0.02 s steps";
      // A growl must not strike, and an attack strikes once even though its parameter stays set
      // until the blend out.
      EXPECT_EQ(counter.counts[DinoEvents::kAttack] - hitsBefore, action == 5 ? 0 : 1) << state;
    }
  }
}

TEST_F(DinoModelsTest, SpeedsPickTheGaitForPlayersAndOpponents) {
  struct Case {
    const char* species;
    float walk;
    const char* state;
  };
  // The cases stand on either side of the change of gait and do not name the limit itself: 2 and
  // 15 walk, 17 and 45 run, and 0 stands still.
  const std::vector<Case> cases = {{kPlayerAllosaurus, 15.0f, "Walk"}, {kPlayerAllosaurus, 45.0f, "Run"},
                                   {"RAPTOR", 2.0f, "Walk"},            {"RAPTOR", 17.0f, "Run"},
                                   {"RAPTOR", 0.0f, "Idle"},            {kPlayerMountainDragon, 45.0f, "Run"}};
  for (const Case& c : cases) {
    fw::GameObject& model = BuildDinosaurModel(engine, c.species, nullptr, false);
    fw::Animator* animator = AnimatorOf(model);
    // Each case builds a model of its own, so neither the counts nor the state carry over from the
    // case before.
    auto& counter = model.child(0)->AddComponent<EventCounter>();
    animator->SetFloat("Walk", c.walk);
    Frames(100); // 2 s
    EXPECT_EQ(animator->CurrentStateName(), c.state) << c.species << " at " << c.walk;
    if (std::string(c.state) == "Walk") {
      // A round of the walk holds two steps, so this shows that the clip really plays and is not
      // just the current state.
      EXPECT_GE(counter.counts[DinoEvents::kFootStep], 2);
    }
    if (std::string(c.state) == "Run" && FindDinoSpecies(c.species)->fliesWhenRunning) {
      // The flight clip has one beat in a round, so two beats need the clip to have looped.
      EXPECT_GE(counter.counts[DinoEvents::kWingFlap], 2);
    }
  }
  // The Home screen's stand: the "Run" flag runs on the spot.
  fw::GameObject& stand = BuildDinosaurModel(engine, kPlayerMountainDragon, nullptr, false);
  // The speed is never set on this model, so the flag alone has to bring it to "Run".
  AnimatorOf(stand)->SetBool("Run", true);
  Frames(20);
  EXPECT_EQ(AnimatorOf(stand)->CurrentStateName(), "Run");
}

TEST_F(DinoModelsTest, EndingsHoldAndFireTheirEventsOnce) {
  fw::GameObject& dead = BuildDinosaurModel(engine, "TRICERATOPS_Boss", nullptr, false);
  fw::GameObject& loser = BuildDinosaurModel(engine, kPlayerAllosaurus, nullptr, false);
  fw::GameObject& winner = BuildDinosaurModel(engine, kPlayerMountainDragon, nullptr, false);
  auto& deadEvents = dead.child(0)->AddComponent<EventCounter>();
  auto& loserEvents = loser.child(0)->AddComponent<EventCounter>();
  auto& winnerEvents = winner.child(0)->AddComponent<EventCounter>();
  // Lets the three models settle before the endings are asked for, so each ending is entered from
  // a running machine.
  Frames(2);
  AnimatorOf(dead)->SetBool("Die", true);
  AnimatorOf(loser)->SetBool("StageFail", true);
  AnimatorOf(winner)->SetBool("StageClear", true);
  Frames(350); // 7 s, the length of the closing scene
  EXPECT_EQ(AnimatorOf(dead)->CurrentStateName(), "Die");
  EXPECT_EQ(AnimatorOf(loser)->CurrentStateName(), "StageFail");
  EXPECT_EQ(AnimatorOf(winner)->CurrentStateName(), "StageClear");
  // The flag stays true for the whole 7 s, so a second fall would mean that the state was entered
  // again or that its clip looped.
  EXPECT_EQ(deadEvents.counts[DinoEvents::kFall], 1);
  EXPECT_EQ(loserEvents.counts[DinoEvents::kFall], 1);
  // The victory roar repeats; the receiver lets three of them be heard.
  EXPECT_GE(winnerEvents.counts[DinoEvents::kStageClear], 3);
  // The dead body lies low: its hips have come down.
  const DinoSpeciesDef& tri = *FindDinoSpecies("TRICERATOPS");
  // The height of the hips when standing, worked out from the layout. The scale is the boss's,
  // because the dead model was built under its boss name; the plain scale would give too low a
  // limit.
  const float restHips = MakeDinoRigLayout(tri).hipHeight * DinoRigScale(tri, true);
  // Measured in world height with the model on the ground: hips that stand at 2.0 would have to
  // end below 1.6.
  EXPECT_LT(Bone(*dead.child(0), "Hips")->transform().position().y, 0.8f * restHips);
}

} // namespace
