#include "platform/render/CameraMath.h"

#include <glm/gtc/matrix_transform.hpp>
#include <algorithm>
#include <cmath>

namespace fw {

glm::mat4 ProjectionMatrix(const CameraView& camera, float aspect) {
  aspect = aspect > 0.0f ? aspect : 1.0f;
  if (camera.orthographic) {
    const float h = camera.orthoHalfHeight, w = h * aspect;
    return glm::ortho(-w, w, -h, h, camera.nearPlane, camera.farPlane);
  }
  const float fov = std::clamp(camera.fovY, 1.0f, 179.0f);
  return glm::perspective(glm::radians(fov), aspect, camera.nearPlane, camera.farPlane);
}

glm::ivec4 ViewportPixels(const CameraView& camera, glm::ivec2 drawable) {
  const glm::vec4 r = glm::clamp(camera.viewport, glm::vec4(0.0f), glm::vec4(1.0f));
  const int x = int(std::lround(r.x * drawable.x)), y = int(std::lround(r.y * drawable.y));
  const int w = int(std::lround(std::min(r.z, 1.0f - r.x) * drawable.x));
  const int h = int(std::lround(std::min(r.w, 1.0f - r.y) * drawable.y));
  return {x, y, std::max(w, 0), std::max(h, 0)};
}

std::optional<glm::vec3> WorldToScreen(const CameraView& camera, glm::ivec2 drawable, glm::vec3 world) {
  const glm::ivec4 vp = ViewportPixels(camera, drawable);
  if (vp.z <= 0 || vp.w <= 0) return std::nullopt;
  const glm::vec4 clip = ProjectionMatrix(camera, float(vp.z) / float(vp.w)) * camera.view * glm::vec4(world, 1.0f);
  if (clip.w <= 1e-6f) return std::nullopt;
  const glm::vec3 ndc = glm::vec3(clip) / clip.w;
  const float px = vp.x + (ndc.x * 0.5f + 0.5f) * vp.z;
  const float pyUp = vp.y + (ndc.y * 0.5f + 0.5f) * vp.w;
  return glm::vec3(px, float(drawable.y) - pyUp, ndc.z * 0.5f + 0.5f);
}

glm::mat4 LookAtView(glm::vec3 eye, glm::vec3 target) {
  glm::vec3 up(0.0f, 1.0f, 0.0f);
  const glm::vec3 dir = target - eye;
  if (glm::length(glm::cross(dir, up)) < 1e-5f * std::max(glm::length(dir), 1e-6f)) up = glm::vec3(0, 0, -1);
  return glm::lookAt(eye, target, up);
}

} // namespace fw
