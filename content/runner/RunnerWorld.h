// What both ball-runner scenes put in the world: the view, the sun, the theme and the shaft's first slices.
#pragma once

#include "platform/core/Engine.h"
#include "platform/render/RenderFrame.h"

#include <memory>
#include <vector>

namespace content::runner {

inline constexpr float kViewDistance = 12.0f; // from the camera to the shaft's plane
inline constexpr float kStartLedgeY = 2.6f;
inline constexpr glm::vec3 kBallStart{1.0f, 2.3f, 0.0f};
inline constexpr float kFirstPieceY = 0.6f;

struct RunnerWorld {
  fw::GameObject* camera = nullptr;
  fw::GameObject* theme = nullptr;       // GamePlay_ThemeController
  std::shared_ptr<fw::Material> blockBase;
  std::vector<fw::GameObject*> pieces;   // the piece templates, in PieceDefs order
};

// The camera at `cameraY` looking at the shaft, the sun following it, the theme with its four colours, the
// start ledge, and the templates of every piece.
RunnerWorld BuildRunnerWorld(fw::Engine& engine, float cameraY);

} // namespace content::runner
