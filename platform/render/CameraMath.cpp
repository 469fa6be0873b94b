/*
 * Turns a camera's settings into matrices and pixel rectangles, projects world points through
 * them, and picks the sky cells worth drawing. The functions share no state. WorldToScreen takes
 * its aspect from the rounded rectangle of ViewportPixels, not from the drawable, so its points
 * match a projection built for that same rectangle; it works with y up and flips only its result.
 */
#include "platform/render/CameraMath.h"

#include <glm/gtc/matrix_transform.hpp>
#include <algorithm>
#include <cmath>

namespace fw {

glm::mat4 ProjectionMatrix(const CameraView& camera, float aspect) {
  // A zero, negative or NaN aspect becomes 1, since both projections would otherwise divide by a
  // zero or meaningless width.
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
  // The width is cut to what is left beside x: a viewport starting at 0.75 and 0.5 wide on 800
  // pixels gives x 600 and width 200.
  const int w = int(std::lround(std::min(r.z, 1.0f - r.x) * drawable.x));
  const int h = int(std::lround(std::min(r.w, 1.0f - r.y) * drawable.y));
  return {x, y, std::max(w, 0), std::max(h, 0)};
}

std::optional<glm::vec3> WorldToScreen(const CameraView& camera, glm::ivec2 drawable, glm::vec3 world) {
  const glm::ivec4 vp = ViewportPixels(camera, drawable);
  if (vp.z <= 0 || vp.w <= 0) return std::nullopt;
  const glm::vec4 clip = ProjectionMatrix(camera, float(vp.z) / float(vp.w)) * camera.view * glm::vec4(world, 1.0f);
  // In perspective, w is the distance ahead of the eye, so this must come before the divide.
  // Points outside the viewport's sides still get a position.
  if (clip.w <= 1e-6f) return std::nullopt;
  const glm::vec3 ndc = glm::vec3(clip) / clip.w;
  const float px = vp.x + (ndc.x * 0.5f + 0.5f) * vp.z;
  const float pyUp = vp.y + (ndc.y * 0.5f + 0.5f) * vp.w;
  return glm::vec3(px, float(drawable.y) - pyUp, ndc.z * 0.5f + 0.5f);
}

glm::mat4 LookAtView(glm::vec3 eye, glm::vec3 target) {
  glm::vec3 up(0.0f, 1.0f, 0.0f);
  const glm::vec3 dir = target - eye;
  // The cross product's length shrinks with the angle to vertical, and scaling the limit by the
  // distance makes the test depend on the angle alone. Looking straight down then puts -Z at the
  // top of the view.
  if (glm::length(glm::cross(dir, up)) < 1e-5f * std::max(glm::length(dir), 1e-6f)) up = glm::vec3(0, 0, -1);
  return glm::lookAt(eye, target, up);
}

std::vector<glm::ivec2> SkyCellRuns(const glm::mat4& invViewProj, int columns, int rows, float lowestElevation) {
  std::vector<glm::ivec2> runs;
  if (columns <= 0 || rows <= 0) return runs;
  if (!(lowestElevation > -90.0f)) {
    runs.push_back({0, columns * rows});
    return runs;
  }
  // Elevation of the view ray through each grid corner, found as the shader finds the direction.
  const float lowestSin = std::sin(glm::radians(std::min(lowestElevation, 90.0f)));
  std::vector<float> up(size_t(columns + 1) * size_t(rows + 1));
  for (int j = 0; j <= rows; ++j)
    for (int i = 0; i <= columns; ++i) {
      const glm::vec2 p = glm::vec2(float(i) / float(columns), float(j) / float(rows)) * 2.0f - 1.0f;
      const glm::vec4 a = invViewProj * glm::vec4(p, -1.0f, 1.0f), b = invViewProj * glm::vec4(p, 1.0f, 1.0f);
      const glm::vec3 d = glm::vec3(b) / b.w - glm::vec3(a) / a.w;
      // A ray of no length counts as pointing straight up, which keeps its cells.
      up[size_t(j) * size_t(columns + 1) + size_t(i)] = glm::length(d) > 0.0f ? glm::normalize(d).y : 1.0f;
    }
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < columns; ++i) {
      const size_t c = size_t(j) * size_t(columns + 1) + size_t(i), above = c + size_t(columns + 1);
      // Sines rise with elevation from -90 to 90 degrees, so they compare directly without an
      // arcsine.
      if (std::max({up[c], up[c + 1], up[above], up[above + 1]}) < lowestSin) continue;
      const int cell = j * columns + i;
      // Runs may continue over a row's end: with 4 columns, cells 3 and 4 join as (3, 2).
      if (!runs.empty() && runs.back().x + runs.back().y == cell)
        ++runs.back().y;
      else
        runs.push_back({cell, 1});
    }
  return runs;
}

} // namespace fw
