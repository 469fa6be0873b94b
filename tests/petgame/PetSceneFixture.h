// The pet game's scenes built by content/ and run headless in the test process, with a fresh store and
// the clock pinned, plus short ways to reach the controllers and press things.
#pragma once
#include "channel/Constant.h"
#include "content/Scenes.h"
#include "petgame/AlienMove.h"
#include "petgame/MTFood_Food.h"
#include "petgame/MTFood_GameController.h"
#include "petgame/MTFood_MoreDNA.h"
#include "petgame/MTHome_ButtonController.h"
#include "petgame/MTHome_GameController.h"
#include "petgame/MT_EvolutionTable.h"
#include "petgame/MT_HouseAdvert.h"
#include "petgame/MT_PetStore.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/os/LocalDateTime.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/store/MemoryStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

// Game code reaches the store, clock, input and some counters through process-wide state. SetUp
// puts these into a known condition before a scene is opened, and TearDown detaches what belongs
// to the fixture before it is destroyed.
class PetScene : public ::testing::Test {
protected:
  static constexpr float kFrame = 1.0f / 80.0f;

  void SetUp() override {
    fw::InstallStore(&store);
    fw::Input::Reset();
    // A fixed seed makes the random choices the same on each run.
    fw::Random::Seed(11);
    MT_PetStore::ResetReports();
    MTHome_GameController::count = 0;
    MTFood_MoreDNA::isCanShowClip = false;
    MT_HouseAdvert::shownCount = 0;
    Constant::Reset();
    // Reads the member at each call, so a test moves time by changing `now`; running frames does
    // not.
    fw::SetClockForTesting([this] { return now; });
    engine.AddSystem(&input);
    engine.AddSystem(&ui);
    content::RegisterScenes();
  }
  void TearDown() override {
    // Comes first, so scenes that are closing still find the store and clock.
    engine.Shutdown();
    fw::SetClockForTesting({});
    fw::InstallStore(nullptr);
    fw::Input::Reset();
    Constant::Reset();
  }
  void Open(const std::string& scene) {
    ASSERT_TRUE(engine.LoadSceneNow(scene));
    Frames(2);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame(kFrame);
  }
  // The 0.5 rounds to the nearest frame, since a quotient just under a whole number would lose
  // one: 4.9 s is 392 frames.
  void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }
  // Presses the active button whose object is named `name`; false when there is none.
  bool Click(const std::string& name) {
    for (fw::Button* b : engine.FindObjectsOfType<fw::Button>())
      if (b->gameObject().name == name) return b->Click();
    return false;
  }
  // Looked up at each call because Open replaces the controllers. The matching scene must be open,
  // as the pointer is not checked.
  MTHome_GameController& Home() { return *engine.FindObjectOfType<MTHome_GameController>(); }
  MTFood_GameController& Farm() { return *engine.FindObjectOfType<MTFood_GameController>(); }
  AlienMove& Pet() { return *engine.FindObjectOfType<AlienMove>(); }
  std::string Stamp(std::chrono::seconds ago) const { return fw::FormatLocalDateTime(now - ago); }
  int Stored(const char* key) const { return store.GetInt(key, -999); }

  fw::TimePoint now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  fw::MemoryStore store;
  fw::Engine engine;
  fw::InputSystem input;
  fw::UiSystem ui;
  // Declared after the engine it is built from, and so destroyed before it.
  fw::PhysicsWorld physics{engine};
};
