/*
 * Bounds the fill fraction; NaN becomes 0 because std::clamp would pass it through.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace fw {

void Image::SetFillAmount(float amount) { fillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f); }

} // namespace fw
