// A camera: draws the scene from its object's position, looking along the object's forward (+Z).
// Several cameras draw in ascending `order`; a disabled camera (component or object) draws nothing.
#pragma once

#include "platform/core/Component.h"
#include "platform/render/RenderFrame.h"

#include <glm/vec2.hpp>
#include <optional>

namespace fw {

class Camera : public Behaviour<Camera> {
public:
  float fieldOfView = 60.0f; // degrees, vertical
  // A 2D view: parallel projection, `orthographicSize` world units from the centre to the top edge.
  bool orthographic = false;
  float orthographicSize = 5.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 400.0f;
  int order = 0;
  glm::vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f}; // x, y, width, height in 0..1, origin bottom-left
  ClearMode clear = ClearMode::Sky;
  glm::vec4 clearColour{0.2f, 0.25f, 0.3f, 1.0f};
  glm::vec3 skyTop{0.32f, 0.55f, 0.86f};
  glm::vec3 skyHorizon{0.80f, 0.87f, 0.92f};
  glm::vec3 skyGround{0.55f, 0.60f, 0.58f};
  float skyLowestElevation = -90.0f; // degrees; see CameraView
  uint32_t cullingMask = 0xFFFFFFFFu;

  // The renderer's description of this camera as it stands now.
  CameraView View() const;
  // The lowest-order enabled camera of the scene, or nullptr.
  static Camera* main();
  // transform().eulerAngles(), worked out again only when the camera's transform chain has changed (every
  // world-space label turns to it each frame).
  glm::vec3 eulerAngles() const;

  // Screen position in pixels (origin top-left) of a world point for a `screen`-sized drawable; nullopt
  // behind the camera.
  std::optional<glm::vec2> WorldToScreenPoint(glm::vec3 world, glm::vec2 screen) const;
  // The ray through a screen point (pixels, origin top-left): origin and unit direction.
  void ScreenPointToRay(glm::vec2 point, glm::vec2 screen, glm::vec3* origin, glm::vec3* direction) const;
  // Where the ray through a screen point meets the plane z = `planeZ` (2D games on the plane z = 0); nullopt
  // when the ray runs parallel to it.
  std::optional<glm::vec3> ScreenPointToPlaneZ(glm::vec2 point, glm::vec2 screen, float planeZ = 0.0f) const;

private:
  // The angles and Transform::latestStamp() when they were worked out; a copy starts without them (its
  // transform is another one).
  struct EulerCache {
    bool known = false;
    uint64_t seen = 0;
    glm::vec3 degrees{0.0f};
    EulerCache() = default;
    EulerCache(const EulerCache&) {}
    EulerCache& operator=(const EulerCache&) {
      known = false;
      return *this;
    }
  };
  mutable EulerCache euler_;
};

} // namespace fw
