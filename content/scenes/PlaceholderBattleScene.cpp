/*
 * Sets up a camera, a sun, a chequered ground and a notice, then adds one component that waits for
 * the way out. That component polls the keyboard each frame and hands the scene change to the
 * shared Fading object, which the builder also ensures at the start.
 */
#include "content/scenes/PlaceholderBattleScene.h"

#include "channel/Fading.h"
#include "content/ui/UiKit.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/MeshBuilder.h"
#include "platform/view/Camera.h"
#include "platform/view/MeshRenderer.h"
#include "platform/view/SceneLighting.h"

#include <memory>

namespace content {

namespace {

// Escape: back to the Home screen, once, through the run's fade.
class PlaceholderBattleExit : public fw::Behaviour<PlaceholderBattleExit> {
public:
  // Set by the first press and not cleared again, so pressing Escape during the fade cannot start
  // a second load.
  bool isLeaving = false;
  void Update() override {
    if (isLeaving || !fw::Input::GetKeyDown("Escape")) return;
    isLeaving = true;
    Fading& fading = Fading::Ensure(gameObject().engine());
    // The routine is started on the Fading object, which survives the scene change, and not on
    // this component, which belongs to the scene being left.
    fading.StartRoutine(fading.LoadScene("Fenwold_Home"));
  }
};

} // namespace

void BuildPlaceholderBattleScene(fw::Engine& e) {
  Fading::Ensure(e);

  fw::GameObject& camera = e.CreateObject("Main Camera");
  camera.transform().localPosition = glm::vec3(0.0f, 9.0f, -14.0f);
  camera.transform().LookAt(glm::vec3(0.0f, 0.0f, 0.0f));
  camera.AddComponent<fw::Camera>().fieldOfView = 50.0f;

  fw::GameObject& sun = e.CreateObject("Sun");
  sun.transform().LookAt(glm::vec3(-0.4f, -0.8f, 0.45f));
  sun.AddComponent<fw::SceneLighting>();

  fw::GameObject& ground = e.CreateObject("Ground");
  ground.layer = 9;
  fw::MeshRenderer& r = ground.AddComponent<fw::MeshRenderer>();
  // Without this the colours computed per vertex below would not show.
  r.material.vertexColours = true;
  r.mesh = std::make_shared<const fw::MeshData>(fw::MeshBuilder::Faceted(
      fw::MeshBuilder::Plane(240.0f, 240.0f, 48, 48, {}, [](float x, float z, float) {
        // Chequers by parity: at (10, 10) the sum is 220, so v = 0.5; at (15, 10) it is 225, so v
        // = 0.75 and the green is slightly brighter.
        const float v = 0.5f + 0.25f * ((static_cast<int>(x + 100.0f) + static_cast<int>(z + 100.0f)) % 2);
        return glm::vec4(0.34f + 0.05f * v, 0.52f + 0.06f * v, 0.26f, 1.0f);
      })));

  fw::GameObject& canvas = ui::Canvas(e, "BattleCanvas");
  fw::GameObject& banner = ui::Node(e, canvas, "Notice", glm::vec2(0.5f, 0.5f), glm::vec2(760.0f, 120.0f));
  ui::Picture(banner, "panel_dark");
  ui::Label(e, ui::Fill(e, banner, "Text", 12.0f), "Battle — press Escape to return", 34.0f);

  e.CreateObject("BattleExit").AddComponent<PlaceholderBattleExit>();
}

} // namespace content
