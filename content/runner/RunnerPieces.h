// The ball-runner's 3D content: the obstacle pieces of the shaft, the start ledge, the ball and its effects.
//
// The shaft runs down the world's Y axis in the plane z = 0, 8 units wide (x -4..4) between two walls, with a
// back wall at z = +0.7 that catches the shadows and the view looking along +Z from in front. Every piece is a
// 2-unit slice centred on its object (y -1..1): a floor whose top lies at y = -0.7, with gaps the ball (0.3
// in radius) falls through, and per kind ledges, bumpers, spikes or lava (triggers tagged "Dead") and sets of
// items (triggers tagged "ItemLevel1" under "AllBallLevel"). The left wall's collider carries the tag
// "Block", so the remover finds the piece as its parent. Floors and walls draw with `themeMaterial`, the one
// material the theme recolours.
//
// Every piece can be passed: each floor has a gap at least 1.4 wide (more than twice the ball), every gap
// can be reached from every landing spot, and no spike or lava strip covers a whole floor between gaps.
#pragma once

#include "platform/core/Engine.h"
#include "platform/render/RenderFrame.h"

#include <memory>
#include <string>
#include <vector>

namespace content::runner {

inline constexpr float kShaftHalfWidth = 4.0f;
inline constexpr float kPieceHeight = 2.0f;
inline constexpr float kFloorTop = -0.7f;   // local y of the floor's top
inline constexpr float kBallRadius = 0.3f;

// One kind of piece, as data: segments are [x0, x1] along the shaft.
struct PieceDef {
  std::string name{};
  std::vector<glm::vec2> floors{};  // solid floor segments
  std::vector<glm::vec2> spikes{};  // deadly spikes standing on the floor over these spans
  std::vector<glm::vec2> lava{};    // deadly lava set into the floor over these spans
  std::vector<glm::vec3> ledges{};  // x0, x1, y of a thin ledge above the floor
  std::vector<glm::vec2> bumpers{}; // round pegs (x, y)
  std::vector<glm::vec2> items{};   // collectable items (x, y)
};

// The pieces the generator draws from (ten kinds).
const std::vector<PieceDef>& PieceDefs();

// A template of one piece.
fw::GameObject& BuildPieceTemplate(fw::Engine& engine, const PieceDef& def, std::shared_ptr<fw::Material> themeMaterial);
// The start ledge under the ball's first position (a scene object, removed like a piece).
fw::GameObject& BuildStartLedge(fw::Engine& engine, float y, std::shared_ptr<fw::Material> themeMaterial);
// The ball's look (mesh children of `ball`).
void DressBall(fw::Engine& engine, fw::GameObject& ball);
// Templates of the hit spark and the ball's burst at death.
fw::GameObject& BuildHitSparkTemplate(fw::Engine& engine);
fw::GameObject& BuildDeadEffectTemplate(fw::Engine& engine);

} // namespace content::runner
