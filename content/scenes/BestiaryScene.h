// "Bestiary": the model viewer. Every dinosaur (the two player characters and the thirteen opponent species)
// stands on the battle island's central clearing with its name above it, playing its clips in turn; after a
// full round each one swaps to its boss variant and back.
#pragma once

namespace fw {
class Engine;
}

namespace content {

inline constexpr const char* kBestiaryScene = "Bestiary";

void BuildBestiaryScene(fw::Engine& engine);

} // namespace content
