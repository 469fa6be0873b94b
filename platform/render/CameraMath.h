// Camera helpers shared by the renderer and by code that places things on screen (labels, markers, taps).
#pragma once

#include "platform/render/RenderFrame.h"

#include <glm/vec2.hpp>
#include <optional>

namespace fw {

// The camera's projection for a viewport of the given aspect (width / height).
glm::mat4 ProjectionMatrix(const CameraView& camera, float aspect);
// The camera's viewport in drawable pixels: x, y (bottom-left origin, as GL), width, height.
glm::ivec4 ViewportPixels(const CameraView& camera, glm::ivec2 drawable);
// A world point in drawable pixels (top-left origin) and its depth 0..1; nothing when behind the camera.
std::optional<glm::vec3> WorldToScreen(const CameraView& camera, glm::ivec2 drawable, glm::vec3 world);
// A camera's view matrix from its position and a point it looks at (+Y up).
glm::mat4 LookAtView(glm::vec3 eye, glm::vec3 target);

} // namespace fw
