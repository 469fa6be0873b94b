// The display stand: turning while the turn buttons are held (and by a drag), and taps cycling the model's
// look, also across a change of model; and the stand as the Home scene builds it (collider, controls).
#include "content/home/HomeSet.h"
#include "home/DinoHome_BaseController.h"
#include "home/DinoHome_BaseTurnButton.h"
#include "platform/anim/AnimStateMachineDef.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/store/MemoryStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/UiSystem.h"
#include "content/ui/UiKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

constexpr float kFrame = 1.0f / 80.0f;

class Stand : public ::testing::Test {
protected:
  void SetUp() override {
    fw::InstallStore(&store);
    fw::Engine::RegisterScene("StandParts", [](fw::Engine& e) { e.CreateObject("Root"); });
    engine.LoadSceneNow("StandParts");
    stand = &engine.CreateObject("ShowModel_MainMenu");
    engine.CreateObject("Mount", stand);
    base = &stand->AddComponent<DinoHome_BaseController>();
    base->baseModel = *stand;
  }
  void TearDown() override {
    engine.Shutdown();
    fw::InstallStore(nullptr);
  }
  // A model on the mount whose child 0 has the stand's two flags, as the character models do.
  fw::Animator& PutModel(bool running) {
    fw::GameObject& model = engine.CreateObject("Model", stand->child(0));
    fw::GameObject& rig = engine.CreateObject("Rig", &model);
    auto machine = std::make_shared<fw::AnimStateMachineDef>();
    machine->parameters = {{.name = "Run", .type = fw::AnimParameterType::Bool},
                           {.name = "Attack", .type = fw::AnimParameterType::Bool}};
    machine->states = {{.name = "Idle"}};
    auto& animator = rig.AddComponent<fw::Animator>(machine);
    animator.SetBool("Run", running);
    return animator;
  }
  // The stand's heading in degrees, clockwise seen from above positive (clockwise carries +Z to world -X).
  float Yaw() const {
    const glm::vec3 f = stand->transform().forward();
    return glm::degrees(std::atan2(-f.x, f.z));
  }
  void Steps(int physicsSteps) {
    // 0.02 s physics steps: five frames of 1/80 s make eight steps.
    for (int i = 0; i < physicsSteps * 8 / 5; ++i) engine.RunFrame(kFrame);
  }

  fw::MemoryStore store;
  fw::Engine engine;
  fw::GameObject* stand = nullptr;
  DinoHome_BaseController* base = nullptr;
};

std::string Look(const fw::Animator& a) {
  return a.GetBool("Attack") ? (a.GetBool("Run") ? "both" : "attack") : a.GetBool("Run") ? "run" : "idle";
}

// The signed change of a yaw in degrees, within -180..180.
float Turned(float from, float to) { return std::fmod(to - from + 540.0f, 360.0f) - 180.0f; }

TEST_F(Stand, HeldFlagsTurnAtFortyDegreesPerSecondAndCancelOut) {
  struct Case {
    const char* name;
    bool clockwise, anticlockwise;
    float expectedDegrees; // over 50 physics steps (one second), clockwise seen from above positive
  };
  const Case cases[] = {
      {"clockwise", true, false, 40.0f},
      {"anticlockwise", false, true, -40.0f},
      {"both", true, true, 0.0f},
      {"neither", false, false, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    stand->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    const float start = Yaw();
    if (c.clockwise) base->StartRotateClockWise();
    if (c.anticlockwise) base->StartRotateAntiClockWise();
    for (int i = 0; i < 50; ++i) base->FixedUpdate();
    base->StopRotateClockWise();
    base->StopRotateAntiClockWise();
    EXPECT_NEAR(Turned(start, Yaw()), c.expectedDegrees, 0.01f);
  }
}

TEST_F(Stand, TapsCycleTheLookAndANewModelIsCountedFromWhatItDoes) {
  fw::Animator& idle = PutModel(false);
  std::string looks;
  for (int i = 0; i < 4; ++i) {
    fw::Physics::SendTap(*stand); // what a tap on the stand's collider does
    looks += Look(idle) + " ";
  }
  EXPECT_EQ(looks, "run attack idle run ");

  // The character changes: the stand shows a new model, put up running; the next tap attacks.
  fw::GameObject* old = stand->child(0)->child(0);
  old->SetParent(nullptr);
  engine.Destroy(*old);
  fw::Animator& running = PutModel(true);
  engine.RunFrame(kFrame);
  base->SetNextAnimation();
  EXPECT_EQ(Look(running), "attack");
  base->SetNextAnimation();
  EXPECT_EQ(Look(running), "idle");
}

TEST_F(Stand, TurnButtonsTurnWhileHeldAndStopOnReleaseOrWhenHidden) {
  fw::UiSystem ui;
  engine.AddSystem(&ui);
  fw::GameObject& canvas = content::ui::Canvas(engine, "Canvas");
  fw::GameObject& group = content::ui::Fill(engine, canvas, "mainMenu");
  content::home::BuildStandControls(engine, group, *base);
  ui.RefreshLayout();
  fw::GameObject* button = canvas.Find("mainMenu/StandControls/StartRotateClockWise");
  ASSERT_NE(button, nullptr);
  ASSERT_NE(button->GetComponent<DinoHome_BaseTurnButton>(), nullptr);

  // The button's centre in window pixels (1280x720): the left end of the controls' strip.
  const glm::vec2 centre(640.0f - 240.0f + 42.0f, 720.0f - 150.0f - 85.0f);
  fw::GameObject* hit = ui.Raycast(centre);
  ASSERT_TRUE(hit == button || (hit && hit->parent() == button));

  const float start = Yaw();
  ui.QueuePointer({fw::PointerPhase::Down, fw::kMousePointerId, centre});
  Steps(50);
  EXPECT_TRUE(base->isRotateClockwise);
  EXPECT_NEAR(Turned(start, Yaw()), 40.0f, 2.0f) << "about a second of clockwise turning";
  ui.QueuePointer({fw::PointerPhase::Up, fw::kMousePointerId, centre});
  engine.RunFrame(kFrame);
  EXPECT_FALSE(base->isRotateClockwise);
  const float released = Yaw();
  Steps(25);
  EXPECT_FLOAT_EQ(Yaw(), released) << "still once let go";

  // Held while the main menu goes away (the selection view): the turning stops with it.
  ui.QueuePointer({fw::PointerPhase::Down, fw::kMousePointerId, centre});
  engine.RunFrame(kFrame);
  ASSERT_TRUE(base->isRotateClockwise);
  group.SetActive(false);
  engine.RunFrame(kFrame);
  EXPECT_FALSE(base->isRotateClockwise);
  engine.RemoveSystem(&ui);
}

TEST_F(Stand, ADragTurnsTheStandAndAPressWithoutMovingIsATap) {
  fw::UiSystem ui;
  engine.AddSystem(&ui);
  fw::GameObject& canvas = content::ui::Canvas(engine, "Canvas");
  fw::GameObject& group = content::ui::Fill(engine, canvas, "mainMenu");
  content::home::BuildStandControls(engine, group, *base);
  fw::Animator& model = PutModel(false);
  ui.RefreshLayout();
  fw::GameObject* area = canvas.Find("mainMenu/StandControls/StandDrag");
  ASSERT_NE(area, nullptr);
  const glm::vec2 at(640.0f, 720.0f - 150.0f - 85.0f); // the middle of the touch area
  ASSERT_EQ(ui.Raycast(at), area);

  // A press and release on the spot: the look changes, the stand does not turn.
  const float start = Yaw();
  ui.QueuePointer({fw::PointerPhase::Down, fw::kMousePointerId, at});
  engine.RunFrame(kFrame);
  ui.QueuePointer({fw::PointerPhase::Up, fw::kMousePointerId, at});
  engine.RunFrame(kFrame);
  EXPECT_EQ(Look(model), "run");
  EXPECT_FLOAT_EQ(Yaw(), start);

  // A drag to the right turns the stand (its front follows the pointer) and is no tap.
  ui.QueuePointer({fw::PointerPhase::Down, fw::kMousePointerId, at});
  engine.RunFrame(kFrame);
  for (int i = 1; i <= 10; ++i) {
    ui.QueuePointer({fw::PointerPhase::Move, fw::kMousePointerId, at + glm::vec2(12.0f * float(i), 0.0f)});
    engine.RunFrame(kFrame);
  }
  ui.QueuePointer({fw::PointerPhase::Up, fw::kMousePointerId, at + glm::vec2(120.0f, 0.0f)});
  engine.RunFrame(kFrame);
  EXPECT_LT(Turned(start, Yaw()), -20.0f) << "anticlockwise seen from above";
  EXPECT_EQ(Look(model), "run") << "a drag is not a tap";
  engine.RemoveSystem(&ui);
}

TEST_F(Stand, TheHomeSetsStandsCatchTapsAndTurnAsAWhole) {
  const content::home::HomeSetObjects set = content::home::BuildHomeSet(engine);
  for (fw::GameObject* s : {set.showModel_mainMenu, set.showModel_select}) {
    ASSERT_NE(s, nullptr);
    SCOPED_TRACE(s->name);
    EXPECT_EQ(s->child(0)->name, "Mount") << "the selection controller puts the model on child 0";
    auto* box = s->GetComponent<fw::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_GT(box->size.y, 2.5f) << "tall enough to cover the model";
    auto* controller = s->GetComponent<DinoHome_BaseController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->baseModel.get(), s);
  }
  EXPECT_EQ(set.mainMenuBase, set.showModel_mainMenu->GetComponent<DinoHome_BaseController>());
}

} // namespace
