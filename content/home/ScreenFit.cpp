/*
 * Each frame, after the ordinary updates, measures the parent's rectangle, turns it into reference
 * units and sets the scale and height of its own object from it. The result is computed afresh
 * each time and nothing is kept between frames.
 */
#include "content/home/ScreenFit.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"

#include <algorithm>

namespace content::home {

float ScreenFit::ScaleFor(glm::vec2 available) const {
  const glm::vec2 room(available.x - 2.0f * marginSide, available.y - marginTop - marginBottom);
  if (size.x <= 0.0f || size.y <= 0.0f) return 1.0f;
  // The tighter direction decides: a 1000 x 600 window in 800 x 540 of room gets min(0.8, 0.9) =
  // 0.8. Margins larger than the parent make the room negative, which ends at minimumScale.
  return std::clamp(std::min(room.x / size.x, room.y / size.y), minimumScale, 1.0f);
}

void ScreenFit::LateUpdate() {
  fw::GameObject* parent = gameObject().parent();
  auto* rect = gameObject().GetComponent<fw::UiRect>();
  auto* canvas = gameObject().GetComponentInParent<fw::Canvas>();
  if (!parent || !rect || !canvas) return;
  auto* parentRect = parent->GetComponent<fw::UiRect>();
  auto* canvasRect = canvas->gameObject().GetComponent<fw::UiRect>();
  if (!parentRect || !canvasRect) return;
  const glm::vec2 screen = canvasRect->screenRect().size();
  if (screen.x <= 0.0f || screen.y <= 0.0f) return; // not laid out yet
  // screenRect is in screen pixels while the margins and `size` are in reference units, hence the
  // division.
  const glm::vec2 available = parentRect->screenRect().size() / canvas->ScaleFactor(screen);
  const float scale = ScaleFor(available);
  gameObject().transform().SetLocalScale(glm::vec3(scale, scale, 1.0f));
  // Centre the whole extent in the room between the margins; the window itself sits half the overhang lower.
  rect->anchoredPosition.y = 0.5f * (marginTop - marginBottom) + 0.5f * overhang * scale;
}

} // namespace content::home
