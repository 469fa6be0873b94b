// Keeps a fixed-size window of the interface inside its parent on any window shape: the window shrinks
// (never grows) to fit the parent's rectangle less the margins, and stays centred in what is left.
//
// `size` is the window's whole extent in reference units, decorations sticking out included; `overhang` is how
// far those decorations reach above its own top edge (a title ribbon), so the window is placed that much
// lower. The window must be anchored at its parent's centre with a centred pivot. The fit follows the last
// layout, so a resized window settles one frame later.
#pragma once

#include "platform/core/Component.h"

#include <glm/vec2.hpp>

namespace content::home {

class ScreenFit : public fw::Behaviour<ScreenFit> {
public:
  glm::vec2 size{1000.0f, 600.0f};
  float overhang = 0.0f;
  float marginTop = 0.0f, marginBottom = 0.0f, marginSide = 0.0f; // reference units
  float minimumScale = 0.5f; // below this the text would no longer read

  void LateUpdate() override;
  // The scale for a parent of `available` reference units (exposed for tests).
  float ScaleFor(glm::vec2 available) const;
};

} // namespace content::home
