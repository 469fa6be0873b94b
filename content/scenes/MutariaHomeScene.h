// "Mutaria_Home": the pet game's home, where the pet wanders, is fed DNA and evolves.
#pragma once
namespace fw {
class Engine;
}
namespace content {
void BuildMutariaHomeScene(fw::Engine& engine);
}
