// "Fenwold_Play_1" until the battle is built: a camera over a patch of ground and a line of text; Escape goes
// back to "Fenwold_Home" through the fade.
#pragma once

namespace fw {
class Engine;
}

namespace content {

void BuildPlaceholderBattleScene(fw::Engine& engine);

} // namespace content
