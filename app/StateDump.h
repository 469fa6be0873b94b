// The game's sections of the automation dump: the game-wide records under the design's own field names.
#pragma once

namespace app {

// Adds the sections "game", "player", "abilities", "result", "mission" and "home" to the dump.
void RegisterStateDump();

} // namespace app
