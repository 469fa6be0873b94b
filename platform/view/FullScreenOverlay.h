// A full-screen tint drawn over the world (and, by default, over the interface): the scene fade, a flash,
// the blood vignette. Alpha 0 draws nothing.
#pragma once

#include "platform/core/Component.h"

#include <glm/vec4.hpp>
#include <string>

namespace fw {

class FullScreenOverlay : public Behaviour<FullScreenOverlay> {
public:
  glm::vec4 colour{0.0f, 0.0f, 0.0f, 0.0f};
  std::string sprite; // empty: plain colour; else a sprite of the sprite library (e.g. a vignette)
  bool aboveInterface = true;
  int order = 0;      // overlays draw in ascending order
};

} // namespace fw
