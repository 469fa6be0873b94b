// The dump's "runner" object while a ball-runner scene is open: scene, score, bestScore, speed, themeLevel,
// isGameOver, isQuitGame, runCount, ballPosition ([x, y, z], null once the ball is gone), pieces (alive),
// isMute, advertShown (house adverts shown since the program started).
#pragma once

#include <nlohmann/json.hpp>

namespace app {

void DumpRunner(nlohmann::json& dump);

} // namespace app
