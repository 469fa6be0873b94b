// The Home screen's selection view: the two display stands, the camera glide between the main-menu view and
// the selection view, and the selection interface (back button, title, description panels, arrows, the
// choose button and the ultimate-character offer).
//
// Objects (under the canvas; hidden until the camera arrives at the selection view):
//   selectChar_TopLeft/SelectChar_Back        selectChar_TopMid (title)
//   selectChar_MidRight/Description_1, Description_2
//   selectChar_BottomMid/BackSelectCharacter, NextSelectCharacter, SelectThisCharacter,
//                        ultimateCharacter/Buy
// and in the world: ShowModel_MainMenu, ShowModel_Select (each: child 0 "Mount" holding the model).
#pragma once

#include "platform/core/Engine.h"

#include <glm/vec3.hpp>
#include <vector>

class DinoHome_CameraMove;
class DinoHome_GameController;
class DinoHome_MissionController;
class DinoHome_SelectCharacterController;

namespace content::home {

// The selection view's settings, in one place.
namespace selection {
inline constexpr glm::vec3 kMainMenuStand{0.0f, 0.0f, 0.0f};
inline constexpr glm::vec3 kSelectStand{15.5f, 0.0f, 0.0f};
// The camera's two positions (the main-menu one keeps x = 0); it looks along kViewDirection in both.
inline constexpr glm::vec3 kMainMenuView{0.0f, 2.6f, -7.0f};
inline constexpr glm::vec3 kSelectView{14.0f, 2.6f, -7.0f};
inline constexpr glm::vec3 kViewDirection{0.0f, -0.22f, 1.0f};
inline constexpr float kGlideSpeed = 4.5f; // fraction of the remaining gap per second
} // namespace selection

struct SelectionScreenDef {
  // The scene's camera: it gets the glide. Null: a camera is made at the main-menu view.
  fw::GameObject* camera = nullptr;
  // The stands (child 0 is the mount). Null: made at the positions above.
  fw::GameObject* showModel_mainMenu = nullptr;
  fw::GameObject* showModel_select = nullptr;
  // One model (template or hidden scene object) per character index; empty: simple stand-ins.
  std::vector<fw::GameObject*> charModel{};
  // The main-menu interface hidden while the selection view is up.
  fw::GameObject* mainMenu = nullptr;
  fw::GameObject* show_Gold = nullptr;
  fw::GameObject* show_Gem = nullptr;
  // Components offering "Play" (absent: silent).
  fw::Ref<fw::Component> click_sound{};
  fw::Ref<fw::Component> close_sound{};
};

struct SelectionScreen {
  DinoHome_MissionController* buttons = nullptr;
  DinoHome_SelectCharacterController* select = nullptr;
  DinoHome_CameraMove* cameraMove = nullptr;
  fw::GameObject* camera = nullptr;
};

// Builds the selection view and wires it, including the controller's selectCharacterController. The mission
// list is BuildMissionPanel's (MissionPanel.h), wired to the returned `buttons`.
SelectionScreen BuildSelectionScreen(fw::Engine& engine, fw::GameObject& canvas, DinoHome_GameController& controller,
                                     const SelectionScreenDef& def = {});

} // namespace content::home
