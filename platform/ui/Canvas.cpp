#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace fw {

float Canvas::ScaleFactor(glm::vec2 screen) const {
  if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f)
    return 1.0f;
  // Blending the ratios in log space makes the factor symmetric: a window twice as wide and half as high as
  // the reference keeps factor 1 at match 0.5, where a linear blend would grow it to 1.25.
  const float t = std::clamp(match, 0.0f, 1.0f);
  const float logWidth = std::log2(screen.x / referenceResolution.x);
  const float logHeight = std::log2(screen.y / referenceResolution.y);
  return std::exp2(logWidth + (logHeight - logWidth) * t);
}

} // namespace fw
