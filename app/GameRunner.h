// Runs the game: opens the store, reads the settings, builds the engine and its systems, opens the first
// scene and plays frames until the game, the script or a signal ends the run.
#pragma once

#include "app/CommandLine.h"

namespace app {

// Returns the process exit status: 0 normal end, 2 bad start-up (store, settings, scene, no display),
// 3 a script command that could not be carried out.
int RunGame(const Options& options);

// `fenwold store ...`: returns the exit status of the store tool.
int RunStoreCommand(const std::vector<std::string>& argsAfterStore);

} // namespace app
