// A small walking scene for the navigation component tests, loaded through the engine's scene registry:
//   Ground    40 x 40 floor at height 0.5 (a 20 x 20 rectangle scaled by 2 on x and z)
//   Island    10 x 10 floor centred at (29, 0.5, 0), across a 4-unit gap: not reachable from the floor
//   Rock      a 6 x 2 x 6 box standing on the floor's middle, turned 45 degrees about the vertical
//   Mirrored  6 x 6 floor at (0, 0.5, -30) under a mirroring scale
//   Hidden    an inactive 6 x 6 floor at (0, 0.5, 30): adds nothing
//   Walker    an agent (radius 0.5, speed 4) at (-12, 0.5, 0.5)
// The mesh keeps 0.5 from walls (NavMeshSettings).
#pragma once

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSettings.h"
#include "platform/nav/NavObstacle.h"
#include "platform/nav/NavSurface.h"
#include "platform/nav/NavigationSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

namespace navtest {

constexpr float kFrame = 1.0f / 80.0f;
constexpr float kGroundY = 0.5f;
constexpr float kRockYaw = 45.0f; // degrees
const glm::vec3 kWalkerStart(-12.0f, kGroundY, 0.5f);

inline float Flat(glm::vec3 a, glm::vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

inline void BuildWalkScene(fw::Engine& engine) {
  fw::GameObject& settings = engine.CreateObject("Settings");
  settings.AddComponent<fw::NavMeshSettings>().mesh.agentRadius = 0.5f;

  fw::GameObject& ground = engine.CreateObject("Ground");
  ground.transform().SetLocalPosition({0.0f, kGroundY, 0.0f});
  ground.transform().SetLocalScale({2.0f, 1.0f, 2.0f});
  ground.AddComponent<fw::NavSurface>().SetRect(-10, -10, 10, 10);

  fw::GameObject& island = engine.CreateObject("Island");
  island.transform().SetLocalPosition({29.0f, kGroundY, 0.0f});
  island.AddComponent<fw::NavSurface>().SetRect(-5, -5, 5, 5);

  fw::GameObject& rock = engine.CreateObject("Rock");
  rock.transform().SetLocalPosition({0.0f, kGroundY, 0.0f});
  rock.transform().SetLocalRotation(glm::angleAxis(glm::radians(kRockYaw), glm::vec3(0, 1, 0)));
  auto& box = rock.AddComponent<fw::NavObstacle>();
  box.center = {0.0f, 1.0f, 0.0f};
  box.size = {6.0f, 2.0f, 6.0f};

  fw::GameObject& mirrored = engine.CreateObject("Mirrored");
  mirrored.transform().SetLocalPosition({0.0f, kGroundY, -30.0f});
  mirrored.transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
  mirrored.AddComponent<fw::NavSurface>().SetRect(-3, -3, 3, 3);

  fw::GameObject& hidden = engine.CreateObject("Hidden");
  hidden.transform().SetLocalPosition({0.0f, kGroundY, 30.0f});
  hidden.AddComponent<fw::NavSurface>().SetRect(-3, -3, 3, 3);
  hidden.SetActive(false);

  fw::GameObject& walker = engine.CreateObject("Walker");
  walker.transform().SetLocalPosition(kWalkerStart);
  auto& agent = walker.AddComponent<fw::NavMeshAgent>();
  agent.radius = 0.5f;
  agent.speed = 4.0f;
}

// Whether `p` lies inside the rock's footprint (in the rock's own frame), grown by `margin`.
inline bool InsideRock(glm::vec3 p, float margin) {
  const float a = glm::radians(kRockYaw);
  // Undo the rock's turn about +Y.
  const float x = p.x * std::cos(a) - p.z * std::sin(a), z = p.x * std::sin(a) + p.z * std::cos(a);
  return std::abs(x) < 3.0f + margin && std::abs(z) < 3.0f + margin;
}

class WalkScene : public ::testing::Test {
protected:
  static void SetUpTestSuite() { fw::Engine::RegisterScene("NavWalk", BuildWalkScene); }
  void SetUp() override { ASSERT_TRUE(engine.LoadSceneNow("NavWalk")); }
  void TearDown() override { engine.Shutdown(); }

  fw::GameObject& Walker() { return *engine.Find("Walker"); }
  fw::NavMeshAgent& Agent(fw::GameObject& o) { return *o.GetComponent<fw::NavMeshAgent>(); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame(kFrame);
  }
  void Seconds(float s) { Frames(static_cast<int>(std::lround(s / kFrame))); }
  // Runs frames until `done` holds or `seconds` of real time pass; returns the time taken.
  float RunUntil(float seconds, const std::function<bool()>& done, const std::function<void()>& each = {}) {
    float t = 0.0f;
    while (t < seconds && !done()) {
      engine.RunFrame(kFrame);
      if (each) each();
      t += kFrame;
    }
    return t;
  }

  fw::Engine engine;
  fw::NavigationSystem navigation{engine};
};

} // namespace navtest
