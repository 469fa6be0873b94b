#include "content/runner/RunnerBallMarker.h"

#include "platform/core/GameObject.h"
#include "platform/ui/UiRect.h"
#include "platform/view/Camera.h"

#include <cmath>
#include <string>

namespace content::runner {

void RunnerBallMarker::LateUpdate() {
  fw::GameObject* widget = marker.get();
  if (!widget) return;
  const fw::GameObject* b = ball.get();
  const fw::GameObject* v = view.get();
  const fw::Camera* camera = v ? v->GetComponent<fw::Camera>() : nullptr;
  const float below = (b && v && !b->IsPendingDestroy()) ? v->transform().position().y - b->transform().position().y : 0.0f;
  const bool show = camera && below > visibleBelow;
  if (widget->activeSelf() != show) widget->SetActive(show);
  if (!show) return;
  // Where the ball would be on screen if it were at the view's lower edge.
  glm::vec3 edge = b->transform().position();
  edge.y = v->transform().position().y - visibleBelow;
  if (auto at = camera->WorldToScreenPoint(edge, {1280.0f, 720.0f}))
    if (auto* rect = widget->GetComponent<fw::UiRect>()) rect->anchoredPosition.x = at->x - 640.0f;
  if (fw::Text* t = label.get()) t->text = std::to_string(static_cast<int>(std::lround(below - visibleBelow))) + " m";
}

} // namespace content::runner
