// The 3D set of the Home screen: a small jungle clearing under a blue sky, with the two display stands
// (the main-menu one in front of the camera, the selection one to its right, where the camera glides) and
// the controls that turn the main-menu stand.
//
// World objects (scene roots):
//   Main Camera                    at the main-menu view (SelectionPanel.h), fog and sky
//   Sun                            the light and its shadows, over both stands
//   HomeClearing                   Ground, Grass, Trees, Rocks, Ferns: one merged mesh each (about 3k
//                                  triangles in all)
//   ShowModel_MainMenu, ShowModel_Select   the stands: child 0 "Mount" (the model goes on it), a box collider
//                                  over plinth and model (taps), and a DinoHome_BaseController
// Interface (StandControls, under the main menu group, so it hides with it):
//   mainMenu/StandControls/StandDrag                 a touch area over the plinth: drag to turn, tap to animate
//   mainMenu/StandControls/StartRotateAntiClockWise  hold to turn the stand one way
//   mainMenu/StandControls/StartRotateClockWise      hold to turn it the other way
#pragma once

#include "platform/core/Engine.h"

#include <glm/vec3.hpp>

class DinoHome_BaseController;

namespace content::home {

// The set's settings, in one place.
namespace set {
inline constexpr float kCameraFieldOfView = 50.0f;
inline constexpr glm::vec3 kSunDirection{-0.45f, -0.8f, 0.42f};
inline constexpr glm::vec3 kShadowCentre{7.5f, 0.0f, 1.0f}; // between the stands
inline constexpr float kShadowRadius = 13.0f;
inline constexpr float kModelYaw = 200.0f;                    // the models face the camera, a little turned
// The stands show the characters at about the same height: the hunter larger than in battle, the winged
// dragon (a much bigger rig) smaller.
inline constexpr float kAllosaurusScale = 1.3f;
inline constexpr float kMountainDragonScale = 0.78f;
inline constexpr unsigned kSeed = 20240611u;                  // the scenery's fixed layout
} // namespace set

struct HomeSetObjects {
  fw::GameObject* camera = nullptr;
  fw::GameObject* showModel_mainMenu = nullptr;
  fw::GameObject* showModel_select = nullptr;
  DinoHome_BaseController* mainMenuBase = nullptr;
  DinoHome_BaseController* selectBase = nullptr;
};

// Builds camera, sun, clearing and the two stands (each with its collider and stand controller).
HomeSetObjects BuildHomeSet(fw::Engine& engine);

// Builds the stand's touch area and its two hold-to-turn buttons under `mainMenu` (the main menu's group),
// wired to `base`. They sit in the bottom middle, clear of the menu's buttons.
fw::GameObject& BuildStandControls(fw::Engine& engine, fw::GameObject& mainMenu, DinoHome_BaseController& base);

} // namespace content::home
