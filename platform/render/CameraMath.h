// Camera helpers shared by the renderer and by code that places things on screen (labels, markers, taps).
#pragma once

#include "platform/render/RenderFrame.h"

#include <glm/vec2.hpp>
#include <optional>
#include <vector>

namespace fw {

// The camera's projection for a viewport of the given aspect (width / height).
glm::mat4 ProjectionMatrix(const CameraView& camera, float aspect);
// The camera's viewport in drawable pixels: x, y (bottom-left origin, as GL), width, height.
glm::ivec4 ViewportPixels(const CameraView& camera, glm::ivec2 drawable);
// A world point in drawable pixels (top-left origin) and its depth 0..1; nothing when behind the camera.
std::optional<glm::vec3> WorldToScreen(const CameraView& camera, glm::ivec2 drawable, glm::vec3 world);
// A camera's view matrix from its position and a point it looks at (+Y up).
glm::mat4 LookAtView(glm::vec3 eye, glm::vec3 target);
// The sky's screen grid (`columns` x `rows` cells, numbered row by row from the bottom-left, as the sky's
// vertex shader lays them out) cut to the cells some corner of which looks at least `lowestElevation` degrees
// above the horizon: runs of consecutive cells, as (first, count). At -90 or below, every cell in one run.
std::vector<glm::ivec2> SkyCellRuns(const glm::mat4& invViewProj, int columns, int rows, float lowestElevation);

} // namespace fw
