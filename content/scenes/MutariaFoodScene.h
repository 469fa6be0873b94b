// "Mutaria_Food": the pet game's DNA farm, where the player taps foods for DNA and upgrades the farm.
#pragma once
namespace fw {
class Engine;
}
namespace content {
void BuildMutariaFoodScene(fw::Engine& engine);
}
