/*
 * Resolves anchors, pivot and offsets into window pixels; Stretch and Place only set the fields
 * that Compute reads.
 */
#include "platform/ui/UiRect.h"

namespace fw {

void UiRect::Stretch(float inset) {
  anchorMin = glm::vec2(0.0f);
  anchorMax = glm::vec2(1.0f);
  pivot = glm::vec2(0.5f);
  anchoredPosition = glm::vec2(0.0f);
  sizeDelta = glm::vec2(-2.0f * inset);
}

void UiRect::Place(glm::vec2 anchor, glm::vec2 size, glm::vec2 offset) {
  anchorMin = anchorMax = pivot = anchor;
  anchoredPosition = offset;
  sizeDelta = size;
}

ScreenRect UiRect::Compute(const ScreenRect& parent, glm::vec2 unitScale) const {
  const glm::vec2 parentSize = parent.size();
  const glm::vec2 lo = parent.min + anchorMin * parentSize;
  const glm::vec2 hi = parent.min + anchorMax * parentSize;
  // Stretched over a parent 1280 wide with inset 10 at scale 1, the width is 1280 - 20 = 1260 and
  // the left edge 640 - 630 = 10.
  const glm::vec2 size = (hi - lo) + sizeDelta * unitScale;
  const glm::vec2 pivotAt = lo + (hi - lo) * pivot + anchoredPosition * unitScale;
  ScreenRect r;
  r.min = pivotAt - size * pivot;
  r.max = r.min + size;
  return r;
}

} // namespace fw
