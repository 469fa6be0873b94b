// The game's scenes without a window: a fresh process state on a memory store, the systems a windowed run
// adds (input, interface, physics, navigation, animation; no drawing), and every scene registered. `Base` is
// the test's own gtest fixture (::testing::Test, or TestWithParam for one test per scene).
#pragma once

#include "channel/Constant.h"
#include "channel/Health.h"
#include "channel/LocalizationManager.h"
#include "content/Scenes.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/store/MemoryStore.h"
#include "platform/ui/UiSystem.h"
#include "tests/support/FreshState.h"

#include <gtest/gtest.h>

#include <string>

template <class Base = ::testing::Test> class GameScenesFixture : public Base {
protected:
  void SetUp() override {
    test_support::ResetProcessState(store, 7);
    LocalizationManager::ResetForTests();
    engine.AddSystem(&input);
    engine.AddSystem(&ui);
    engine.AddSystem(&animation);
    content::RegisterScenes();
  }
  void TearDown() override {
    engine.Shutdown();
    Health::SetLanguageOverride("");
    LocalizationManager::ResetForTests();
    Constant::Reset();
    fw::InstallStore(nullptr);
  }

  // The scene object whose path from the root is `path` (inactive ones included), or nullptr.
  fw::GameObject* Object(const std::string& path) const {
    for (fw::GameObject* o : engine.SceneObjects())
      if (o->Path() == path) return o;
    return nullptr;
  }

  fw::MemoryStore store;
  fw::Engine engine;
  fw::InputSystem input;
  fw::UiSystem ui;
  fw::PhysicsWorld physics{engine};
  fw::NavigationSystem navigation{engine};
  fw::AnimationSystem animation{engine};
};
