/*
 * Turns a camera component and its object's transform into a CameraView for the renderer and into
 * conversions between world points and window pixels. Both directions of conversion start from
 * View(), so picking and drawing share one projection and viewport. Window points count from the
 * top left while viewports count from the bottom left, so building a ray flips y first.
 */
#include "platform/view/Camera.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/CameraMath.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <vector>

namespace fw {

CameraView Camera::View() const {
  CameraView v;
  v.enabled = isActiveAndEnabled();
  v.order = order;
  // The object looks along +Z; the renderer's cameras look down -Z: turn half around the up axis.
  const glm::mat4 world = transform().WorldMatrix() * glm::rotate(glm::mat4(1.0f), glm::pi<float>(), {0, 1, 0});
  v.view = glm::inverse(world);
  v.fovY = fieldOfView;
  v.orthographic = orthographic;
  v.orthoHalfHeight = orthographicSize;
  v.nearPlane = nearClipPlane;
  v.farPlane = farClipPlane;
  v.viewport = viewport;
  v.clear = clear;
  v.clearColour = clearColour;
  v.skyTop = skyTop;
  v.skyHorizon = skyHorizon;
  v.skyGround = skyGround;
  v.skyLowestElevation = skyLowestElevation;
  v.cullingMask = cullingMask;
  return v;
}

Camera* Camera::main() {
  // Asked by every world-space label each frame: the list is kept rather than made anew on every call.
  static std::vector<Camera*> cameras;
  Engine::Current().FindObjectsOfType(&cameras);
  Camera* best = nullptr;
  // The strict comparison keeps the first camera found among equal orders: with orders 0, -1, -1
  // the second one wins.
  for (Camera* c : cameras)
    if (c->enabled() && (!best || c->order < best->order)) best = c;
  return best;
}

glm::vec3 Camera::eulerAngles() const {
  const Transform& t = transform();
  // The stored stamp is the latest of any transform at that moment, so only a later change in this
  // camera's own chain exceeds it.
  if (!euler_.known || t.chainStamp() > euler_.seen) {
    euler_.degrees = t.eulerAngles();
    euler_.seen = Transform::latestStamp();
    euler_.known = true;
  }
  return euler_.degrees;
}

std::optional<glm::vec2> Camera::WorldToScreenPoint(glm::vec3 world, glm::vec2 screen) const {
  auto p = WorldToScreen(View(), glm::ivec2(screen), world);
  if (!p) return std::nullopt;
  return glm::vec2(p->x, p->y);
}

void Camera::ScreenPointToRay(glm::vec2 point, glm::vec2 screen, glm::vec3* origin, glm::vec3* direction) const {
  const CameraView v = View();
  const glm::ivec4 vp = ViewportPixels(v, glm::ivec2(screen));
  const float aspect = vp.w > 0 ? static_cast<float>(vp.z) / static_cast<float>(vp.w) : 1.0f;
  const glm::mat4 inv = glm::inverse(ProjectionMatrix(v, aspect) * v.view);
  // Window pixels (top-left origin) to normalised device coordinates of the viewport.
  const float x = ((point.x - static_cast<float>(vp.x)) / static_cast<float>(vp.z)) * 2.0f - 1.0f;
  // In a window 720 pixels high with a full viewport, point.y = 0 gives 720 from the bottom and so
  // y = 1, the top edge.
  const float yFromBottom = screen.y - point.y;
  const float y = ((yFromBottom - static_cast<float>(vp.y)) / static_cast<float>(vp.w)) * 2.0f - 1.0f;
  glm::vec4 nearPoint = inv * glm::vec4(x, y, -1.0f, 1.0f);
  glm::vec4 farPoint = inv * glm::vec4(x, y, 1.0f, 1.0f);
  nearPoint /= nearPoint.w;
  farPoint /= farPoint.w;
  *origin = glm::vec3(nearPoint);
  *direction = glm::normalize(glm::vec3(farPoint - nearPoint));
}

std::optional<glm::vec3> Camera::ScreenPointToPlaneZ(glm::vec2 point, glm::vec2 screen, float planeZ) const {
  glm::vec3 origin, direction;
  ScreenPointToRay(point, screen, &origin, &direction);
  if (std::abs(direction.z) < 1e-6f) return std::nullopt;
  // t may be negative: a plane behind the ray's origin still yields a point.
  const float t = (planeZ - origin.z) / direction.z;
  glm::vec3 hit = origin + direction * t;
  // Rounding in the step along the ray can leave z slightly off, so the plane's value is set
  // exactly.
  hit.z = planeZ;
  return hit;
}

} // namespace fw
