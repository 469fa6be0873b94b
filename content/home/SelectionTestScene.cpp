/*
 * Sets up a small scene in which the selection view and the mission list can run. Light and ground
 * come first, then a canvas with a menu node and two counters, then the two panels. The order
 * follows the references: the menu node and counters go into the SelectionScreenDef, and
 * BuildSelectionScreen returns the mission controller that both the mission list and the menu's
 * button are wired to.
 */
#include "content/home/SelectionTestScene.h"

#include "channel/Fading.h"
#include "content/home/MissionPanel.h"
#include "content/home/SelectionPanel.h"
#include "content/ui/UiKit.h"
#include "home/DinoHome_GameController.h"
#include "home/DinoHome_MissionController.h"
#include "platform/core/Engine.h"
#include "platform/render/MeshBuilder.h"
#include "platform/ui/Button.h"
#include "platform/view/MeshRenderer.h"
#include "platform/view/SceneLighting.h"

#include <memory>

namespace content::home {

void BuildSelectionTestScene(fw::Engine& e) {
  fw::GameObject& controllerObject = e.CreateObject("GameController");
  DinoHome_GameController& controller = controllerObject.AddComponent<DinoHome_GameController>();
  Fading::Ensure(e);

  fw::GameObject& sun = e.CreateObject("Sun");
  sun.transform().LookAt(glm::vec3(-0.45f, -0.8f, 0.4f));
  fw::SceneLighting& light = sun.AddComponent<fw::SceneLighting>();
  // The stands are at x = 0 and x = 15.5, so a centre at x = 8 with radius 18 keeps both within
  // the shadowed area.
  light.sun.shadowCenter = glm::vec3(8.0f, 0.0f, 0.0f);
  light.sun.shadowRadius = 18.0f;

  fw::GameObject& ground = e.CreateObject("Ground");
  fw::MeshRenderer& r = ground.AddComponent<fw::MeshRenderer>();
  r.material.vertexColours = true;
  r.mesh = std::make_shared<const fw::MeshData>(fw::MeshBuilder::Faceted(fw::MeshBuilder::Plane(
      80.0f, 60.0f, 20, 15, {}, [](float x, float z, float) {
        // Checker of 4-unit tiles. The 200 keeps both values positive, since the integer cast
        // rounds towards zero and would otherwise make a double-width tile there. For x = -1, z =
        // 0: 199 / 4 = 49 and 200 / 4 = 50, the sum 99 is odd, so v = 1; even sums give 0.5.
        const float v = 0.5f + 0.5f * ((static_cast<int>(x + 200.0f) / 4 + static_cast<int>(z + 200.0f) / 4) % 2);
        return glm::vec4(0.38f + 0.04f * v, 0.56f + 0.05f * v, 0.28f, 1.0f);
      })));
  ground.transform().SetLocalPosition(glm::vec3(8.0f, 0.0f, 10.0f));

  fw::GameObject& canvas = ui::Canvas(e, "HomeCanvas");
  fw::GameObject& mainMenu = ui::Fill(e, canvas, "MainMenu");
  fw::Button& mission = ui::TextButton(e, mainMenu, "MainMenu_Mission", glm::vec2(1.0f, 1.0f),
                                       glm::vec2(260.0f, 96.0f), glm::vec2(-40.0f, -40.0f), "button_green",
                                       "任务 MISSION", 30.0f);
  fw::GameObject& gold = ui::Node(e, canvas, "show_Gold", glm::vec2(0.0f, 0.0f), glm::vec2(220.0f, 50.0f),
                                  glm::vec2(40.0f, 24.0f));
  ui::Label(e, gold, "0", 28.0f, ui::kGold);
  fw::GameObject& gem = ui::Node(e, canvas, "show_Gem", glm::vec2(0.0f, 0.0f), glm::vec2(220.0f, 50.0f),
                                 glm::vec2(280.0f, 24.0f));
  ui::Label(e, gem, "0", 28.0f, ui::kCream);

  SelectionScreenDef def;
  def.mainMenu = &mainMenu;
  def.show_Gold = &gold;
  def.show_Gem = &gem;
  SelectionScreen screen = BuildSelectionScreen(e, canvas, controller, def);
  BuildMissionPanel(e, canvas, *screen.buttons);
  mission.AddMessageListener(screen.buttons->gameObject().ref(), "MainMenu_Mission");
}

} // namespace content::home
