// The selection view's parts on their own: the camera glide and the view it reports on arrival, the models
// on the two stands, and a mission pick outside the catalogue.
#include "channel/Fading.h"
#include "home/DinoHome_CameraMove.h"
#include "home/DinoHome_MissionController.h"
#include "home/DinoHome_SelectCharacterController.h"
#include "platform/anim/AnimStateMachineDef.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/store/MemoryStore.h"
#include "state/StaticStatus_Mission.h"
#include "state/StaticStatus_Player.h"
#include "state/StaticStatus_ResetPlainFields.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <memory>
#include <string>
#include <vector>

namespace {

// Tests the camera glide, the character stands and the mission pick on components added by hand to
// a nearly empty scene. Each test fills in the fields the component needs, calls its methods
// directly and reads back positions, child objects and static state. Frames are run only where
// start-up, a fade or the removal of objects needs time to pass. The StaticStatus_ fields outlive
// a test, so the fixture resets them before it loads the scene.
constexpr float kFrame = 1.0f / 80.0f;

// Records the view operations the camera calls on arrival.
class ViewProbe : public fw::Behaviour<ViewProbe> {
public:
  // Keeps the order and any repeats, so a test can tell one report on arrival from two.
  std::vector<std::string> calls;
  void ShowSelectChar() { calls.push_back("ShowSelectChar"); }
  void ShowMainMenu() { calls.push_back("ShowMainMenu"); }
  // The camera is handed this probe as a plain fw::Component, so the methods are entered here
  // under the names it calls.
  static void DeclareMessages(fw::MessageTableBuilder<ViewProbe>& t) {
    t.Add("ShowSelectChar", &ViewProbe::ShowSelectChar);
    t.Add("ShowMainMenu", &ViewProbe::ShowMainMenu);
  }
};

class SelectionView : public ::testing::Test {
protected:
  // The store is installed and the static fields are reset before the scene loads, so nothing in
  // the scene can see values left by an earlier test.
  void SetUp() override {
    fw::InstallStore(&store);
    StaticStatus_ResetPlainFields();
    fw::Engine::RegisterScene("SelectionParts", [](fw::Engine& e) { e.CreateObject("Root"); });
    engine.LoadSceneNow("SelectionParts");
  }
  // The engine shuts down while the store is still installed, so components that go away then can
  // still reach it. Clearing the pointer afterwards keeps it from outliving this fixture's store.
  void TearDown() override {
    engine.Shutdown();
    fw::InstallStore(nullptr);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame(kFrame);
  }
  fw::MemoryStore store;
  fw::Engine engine;
};

TEST_F(SelectionView, TheCameraClosesAFixedFractionPerStepAndReportsTheViewOnArrival) {
  struct Case {
    const char* name;
    bool toSelect;
    const char* view;
  };
  for (const Case& c : {Case{"to the selection view", true, "ShowSelectChar"},
                        Case{"back to the main menu", false, "ShowMainMenu"}}) {
    SCOPED_TRACE(c.name);
    fw::GameObject& camera = engine.CreateObject("Camera");
    ViewProbe& probe = engine.CreateObject("Buttons").AddComponent<ViewProbe>();
    DinoHome_CameraMove& glide = camera.AddComponent<DinoHome_CameraMove>();
    glide.buttonController = fw::Ref<fw::Component>(&probe);
    glide.target_MainMenu = glm::vec3(0.0f, 2.0f, -6.0f);
    glide.target_SelectChar = glm::vec3(10.0f, 2.0f, -6.0f);
    glide.speed = 5.0f;
    // The camera starts on the opposite target, which puts it 10 units from its goal in both
    // cases.
    camera.transform().SetLocalPosition(c.toSelect ? glide.target_MainMenu : glide.target_SelectChar);
    Frames(1);

    c.toSelect ? glide.MoveToSelect() : glide.MoveToMainMenu();
    const glm::vec3 goal = c.toSelect ? glide.target_SelectChar : glide.target_MainMenu;
    const float before = glm::distance(camera.transform().position(), goal);
    // One step covers speed * 0.02 = 0.1 of the distance left, so 10 units become 9. Calling Move
    // directly keeps frame timing out of the result.
    glide.Move();
    EXPECT_NEAR(glm::distance(camera.transform().position(), goal), before * (1.0f - 5.0f * 0.02f), 1e-4f);

    int steps = 0;
    // Shrinking by a tenth per step never gives exactly zero, so arrival depends on
    // kArriveDistance. The cap turns a glide that never arrives into a failure instead of a hang.
    // The probe is checked before each step, so the arriving step itself may record its call.
    while (glide.isMove && steps < 1000) {
      EXPECT_TRUE(probe.calls.empty()) << "no view while the camera moves";
      glide.Move();
      ++steps;
    }
    EXPECT_FALSE(glide.isMove);
    EXPECT_LT(glm::distance(camera.transform().position(), goal), DinoHome_CameraMove::kArriveDistance);
    EXPECT_EQ(probe.calls, std::vector<std::string>{c.view});
    // Both objects go before the next case, which creates its own camera and probe under the same
    // names.
    engine.Destroy(camera);
    engine.Destroy(probe.gameObject());
    Frames(1);
  }
}

// A model with a state machine that has the "Run" flag on its child 0, as the stands expect.
fw::GameObject& Model(fw::Engine& e, fw::GameObject& shelf, const std::string& name) {
  fw::GameObject& model = e.CreateObject(name, &shelf);
  fw::GameObject& body = e.CreateObject("Body", &model);
  auto machine = std::make_shared<fw::AnimStateMachineDef>();
  machine->parameters = {{.name = "Run", .type = fw::AnimParameterType::Bool}};
  machine->states = {{.name = "Idle"}};
  body.AddComponent<fw::Animator>(machine);
  return model;
}

// Mount has to be created first, because the model goes on child 0. Plinth is a second child that
// must not be mistaken for it.
fw::GameObject& StandWithMount(fw::Engine& e, const std::string& name) {
  fw::GameObject& stand = e.CreateObject(name);
  e.CreateObject("Mount", &stand);
  e.CreateObject("Plinth", &stand);
  return stand;
}

TEST_F(SelectionView, EachStandShowsExactlyOneModelOfTheRightCharacter) {
  fw::GameObject& shelf = engine.CreateObject("Models");
  Model(engine, shelf, "Model_1");
  Model(engine, shelf, "Model_2");
  // With the shelf off its models are inactive in the hierarchy, so a model that reads active
  // further down must sit on a stand.
  shelf.SetActive(false);
  fw::GameObject& mainStand = StandWithMount(engine, "ShowModel_MainMenu");
  fw::GameObject& selectStand = StandWithMount(engine, "ShowModel_Select");
  fw::GameObject& d1 = engine.CreateObject("Description_1");
  fw::GameObject& d2 = engine.CreateObject("Description_2");
  fw::GameObject& choose = engine.CreateObject("SelectThisCharacter");
  fw::GameObject& offer = engine.CreateObject("ultimateCharacter");

  auto& select = engine.CreateObject("Select").AddComponent<DinoHome_SelectCharacterController>();
  select.showModel_mainMenu = mainStand;
  select.showModel_select = selectStand;
  // The same index in charModel and description means the same character, while buttonSelect holds
  // the choose button first and the unlock offer second. All of it is set before the first frame
  // because Start already fills the stands.
  select.charModel = {shelf.child(0), shelf.child(1)};
  select.description = {d1, d2};
  select.buttonSelect = {choose, offer};
  Frames(1); // Start: both stands get the played character

  fw::GameObject* mainMount = mainStand.child(0);
  ASSERT_EQ(mainMount->childCount(), 1u);
  EXPECT_EQ(mainMount->child(0)->name, "Model_1");
  EXPECT_TRUE(mainMount->child(0)->activeInHierarchy());
  EXPECT_TRUE(mainMount->child(0)->child(0)->GetComponent<fw::Animator>()->GetBool("Run"))
      << "the main-menu model runs on the spot";

  // Two arrows in one frame: the old models go at once, the new one is child 0 straight away.
  auto& cursor = StaticStatus_Player::SelectCharacter;
  cursor.nowCharacterIndex = 1;
  cursor.isUnlock = false;
  select.SetSelectCharacter();
  cursor.nowCharacterIndex = 1;
  select.SetSelectCharacter();
  fw::GameObject* selectMount = selectStand.child(0);
  // The model from Start and the one from the first call are both gone, so three placements leave
  // one child.
  ASSERT_EQ(selectMount->childCount(), 1u);
  EXPECT_EQ(selectMount->child(0)->name, "Model_2");
  EXPECT_FALSE(selectMount->child(0)->child(0)->GetComponent<fw::Animator>()->GetBool("Run"));
  EXPECT_FALSE(d1.activeSelf());
  EXPECT_TRUE(d2.activeSelf());
  EXPECT_FALSE(choose.activeSelf()) << "a locked character offers its unlock instead";
  EXPECT_TRUE(offer.activeSelf());
  Frames(1);
  EXPECT_EQ(selectMount->childCount(), 1u);

  // A stored character index outside the list (an edited store) reads as the first character.
  StaticStatus_Player::NowPlayer.nowCharacterIndex = 5;
  select.SetMainMenuCharacter();
  ASSERT_EQ(mainMount->childCount(), 1u);
  EXPECT_EQ(mainMount->child(0)->name, "Model_1");
}

TEST_F(SelectionView, AMissionNumberOutsideTheCatalogueStartsNothing) {
  Fading& fading = Fading::Ensure(engine);
  auto& buttons = engine.CreateObject("Buttons").AddComponent<DinoHome_MissionController>();
  // 60 frames are 0.75 s, time for an opening fade to end. A fade still active here would hide
  // whether the pick had started one.
  Frames(60);
  ASSERT_FALSE(fading.isActive);
  buttons.SelectThisMission(13);
  // 100 frames are 1.25 s, which gives a delayed scene change time to show up in the scene name.
  Frames(100);
  EXPECT_EQ(engine.sceneName(), "SelectionParts");
  EXPECT_EQ(StaticStatus_Mission::NowMission.missionNumber, 1) << "NowMission keeps its start values";
  EXPECT_TRUE(StaticStatus_Mission::NowMission.sceneName.empty());
}

} // namespace
