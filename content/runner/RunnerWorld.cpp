/*
 * Assembles the scene in dependency order: the camera first, because the light follower needs it,
 * then the sun, the base material and the theme, and last the start ledge and piece templates. One
 * shared material links the theme to the shaft. The returned struct shares that material but holds
 * only plain pointers to the objects.
 */
#include "content/runner/RunnerWorld.h"

#include "content/runner/RunnerLightFollow.h"
#include "content/runner/RunnerPieces.h"
#include "platform/view/Camera.h"
#include "platform/view/SceneLighting.h"
#include "runner/GamePlay_ThemeController.h"

namespace content::runner {

namespace {
fw::Material Level(glm::vec4 colour) {
  fw::Material m;
  m.colour = colour;
  m.vertexColours = true;
  return m;
}
} // namespace

RunnerWorld BuildRunnerWorld(fw::Engine& e, float cameraY) {
  RunnerWorld world;
  fw::GameObject& cam = e.CreateObject("MyCamera");
  cam.transform().SetLocalPosition({0.0f, cameraY, -kViewDistance});
  cam.transform().LookAt({0.0f, cameraY, 0.0f});
  fw::Camera& camera = cam.AddComponent<fw::Camera>();
  camera.fieldOfView = 60.0f;
  camera.clear = fw::ClearMode::Colour;
  camera.clearColour = glm::vec4(0.05f, 0.06f, 0.11f, 1.0f);
  camera.farClipPlane = 60.0f;
  world.camera = &cam;

  fw::GameObject& sun = e.CreateObject("Sun");
  sun.transform().LookAt(glm::vec3(0.45f, -0.75f, 0.5f));
  fw::SceneLighting& light = sun.AddComponent<fw::SceneLighting>();
  light.sun.shadowRadius = 9.0f;
  light.sun.shadowStrength = 0.6f;
  light.sun.colour = glm::vec3(1.0f, 0.96f, 0.9f);
  light.ambientSky = glm::vec3(0.55f, 0.58f, 0.70f);
  light.ambientGround = glm::vec3(0.30f, 0.28f, 0.32f);
  // The shaft's plane is 12 units from the camera, well short of the fog's start at 40.
  light.fog.start = 40.0f;
  light.fog.end = 80.0f;
  sun.AddComponent<RunnerLightFollow>().view = cam;

  // Pass on this same pointer, not a copy of the material: a recolour through the theme must reach
  // the ledge and the piece templates.
  world.blockBase = std::make_shared<fw::Material>(Level(glm::vec4(1.0f)));
  fw::GameObject& themeObject = e.CreateObject("ThemeController");
  GamePlay_ThemeController& theme = themeObject.AddComponent<GamePlay_ThemeController>();
  theme.Block_Base = world.blockBase;
  theme.Block_Lv = {Level({0.36f, 0.78f, 0.84f, 1.0f}), Level({0.66f, 0.50f, 0.95f, 1.0f}),
                    Level({0.98f, 0.66f, 0.30f, 1.0f}), Level({0.50f, 0.88f, 0.46f, 1.0f})};
  // The first frame already shows the first level's colour (Start sets it again).
  world.blockBase->colour = theme.Block_Lv[0].colour;
  world.theme = &themeObject;

  BuildStartLedge(e, kStartLedgeY, world.blockBase);
  // Push order fixes the indices: pieces[i] is built from PieceDefs()[i].
  for (const PieceDef& def : PieceDefs()) world.pieces.push_back(&BuildPieceTemplate(e, def, world.blockBase));
  return world;
}

} // namespace content::runner
