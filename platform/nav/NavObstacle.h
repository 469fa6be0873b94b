// NavObstacle: a solid box that the navigation mesh leaves out (rocks, trunks, buildings).
//
// The box is `size` (full edge lengths) around `center`, both in the object's local frame, so it turns and
// scales with the object. It blocks from its bottom to its top; an obstacle lower than the mesh's step height
// is walked over. Like NavSurface it is read when the mesh is built (scene loaded, or
// NavigationSystem::Rebuild): moving it later does not open or close paths. A box tilted out of the upright is
// blocked by the smallest upright box around it.
#pragma once

#include "platform/core/Component.h"

#include <glm/vec3.hpp>

namespace fw {

class NavObstacle : public Behaviour<NavObstacle> {
public:
  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};
};

} // namespace fw
