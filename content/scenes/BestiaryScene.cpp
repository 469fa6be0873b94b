/*
 * Builds the terrain first, because the shadow centre, the camera and each stand take their height
 * from it. The stands then come from the name table, where row and column decide the place on the
 * clearing. A stand receives a model, two labels and a cycler, and the cycler is handed both
 * labels along with the species name.
 */
#include "content/scenes/BestiaryScene.h"

#include "content/models/DinoAnimationCycler.h"
#include "content/models/DinoModelBuilder.h"
#include "content/models/DinoSpecies.h"
#include "content/terrain/IslandScenery.h"
#include "content/terrain/IslandTerrainMap.h"
#include "platform/core/Engine.h"
#include "platform/view/Camera.h"
#include "platform/view/SceneLighting.h"
#include "platform/view/WorldLabel.h"

#include <array>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

namespace content {

namespace {

// Three rows, small ones in front so the giants behind them stay in view.
const std::array<std::vector<const char*>, 3> kRows = {{
    {"COMPSOGNATHUS", "OVIRAPTOR", "RAPTOR", "DILOPHOSAURUS", kPlayerAllosaurus},
    {"CARNOTAURUS", "DIMETRODON", "TRICERATOPS", "PERASAUROLOPHUS", "ANKYLOSAURUS"},
    {kPlayerMountainDragon, "STEGOSAURUS", "T-REX", "SPINOSAURUS", "BRACHIOSAURUS"},
}};
// Indexed by the same row number as kRows, like kRowSpacing below, so a new row needs an entry in
// all three tables. The camera stands at z = 25, which makes the largest z the front row.
const std::array<float, 3> kRowZ = {9.0f, 0.5f, -9.5f};
const std::array<float, 3> kRowSpacing = {5.2f, 6.4f, 7.6f};

} // namespace

void BuildBestiaryScene(fw::Engine& engine) {
  fw::GameObject& island = BuildIslandTerrain(engine);
  const IslandTerrain& terrain = *island.GetComponent<IslandTerrainMap>()->terrain;

  fw::GameObject& sun = engine.CreateObject("Sun");
  auto& lighting = sun.AddComponent<fw::SceneLighting>();
  sun.transform().LookAt(glm::normalize(glm::vec3(-0.45f, -0.8f, -0.4f)));
  // The farthest stand is about 19 units from the origin, so this radius takes in all three rows.
  lighting.sun.shadowRadius = 32.0f;
  lighting.sun.shadowCenter = glm::vec3(0.0f, terrain.Height(0.0f, 0.0f), 0.0f);
  lighting.fog.start = 60.0f;
  lighting.fog.end = 220.0f;

  fw::GameObject& cameraObject = engine.CreateObject("Main Camera");
  auto& camera = cameraObject.AddComponent<fw::Camera>();
  camera.fieldOfView = 50.0f;
  camera.farClipPlane = 500.0f;
  camera.skyLowestElevation = -8.0f;  // the island and the sea fill the view below this
  const float groundY = terrain.Height(0.0f, 0.0f);
  cameraObject.transform().SetLocalPosition({0.0f, groundY + 10.0f, 25.0f});
  cameraObject.transform().LookAt({0.0f, groundY + 1.5f, -1.0f});

  // Every model turned three-quarters to the camera so its profile shows.
  const glm::quat facing = glm::angleAxis(glm::radians(58.0f), glm::vec3(0, 1, 0));
  fw::GameObject& stands = engine.CreateObject("Bestiary");
  int index = 0;
  for (size_t row = 0; row < kRows.size(); ++row) {
    const auto& names = kRows[row];
    for (size_t k = 0; k < names.size(); ++k) {
      // Centres the row on x = -1: five names 5.2 apart stand at -11.4, -6.2, -1, 4.2 and 9.4.
      const float x = (float(k) - 0.5f * float(names.size() - 1)) * kRowSpacing[row] - 1.0f;
      const float z = kRowZ[row];
      fw::GameObject& stand = engine.CreateObject(std::string("Stand_") + names[k], &stands);
      stand.transform().SetLocalPosition({x, terrain.Height(x, z), z});
      stand.transform().SetLocalRotation(facing);
      BuildDinosaurModel(engine, names[k], &stand, false);

      auto& name = stand.AddComponent<fw::WorldLabel>();
      name.text = names[k];
      name.size = 20.0f;
      name.maxDistance = 120.0f;
      auto& state = stand.AddComponent<fw::WorldLabel>();
      state.size = 15.0f;
      state.colour = {1.0f, 0.9f, 0.55f, 1.0f};
      state.maxDistance = 120.0f;
      auto& cycler = stand.AddComponent<DinoAnimationCycler>();
      cycler.species = names[k];
      cycler.secondsPerState = 3.0f;
      // The index runs on across the rows, so the delays go 0, 0.25, 0.5, 0.75 and start over,
      // which keeps side-by-side models from changing clips in step.
      cycler.startDelay = 0.25f * float(index % 4);
      // This address was taken before two more components were added to the stand, so it relies on
      // AddComponent leaving earlier components where they are.
      cycler.nameLabel = &name;
      cycler.stateLabel = &state;
      ++index;
    }
  }
}

} // namespace content
