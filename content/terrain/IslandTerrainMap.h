// The component on the battle island's root: keeps the island's data (heights, obstacles, markers, the
// walkable geometry for navigation) for whoever builds on the terrain after it was made.
#pragma once

#include "content/terrain/IslandTerrain.h"
#include "platform/core/Component.h"

#include <memory>

namespace content {

class IslandTerrainMap : public fw::Behaviour<IslandTerrainMap> {
public:
  std::shared_ptr<const IslandTerrain> terrain;
};

} // namespace content
