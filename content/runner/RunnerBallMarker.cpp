/*
 * Compares the heights of ball and view each frame, switches the marker on past `visibleBelow`,
 * then slides it sideways and writes the distance. Start resolves the camera LateUpdate relies on;
 * without one the marker stays hidden.
 */
#include "content/runner/RunnerBallMarker.h"

#include "platform/core/GameObject.h"
#include "platform/ui/UiRect.h"
#include "platform/view/Camera.h"

#include <cmath>
#include <string>

namespace content::runner {

void RunnerBallMarker::Start() {
  if (const fw::GameObject* v = view.get()) camera_ = v->GetComponent<fw::Camera>();
  if (const fw::GameObject* w = marker.get()) rect_ = w->GetComponent<fw::UiRect>();
}

void RunnerBallMarker::LateUpdate() {
  fw::GameObject* widget = marker.get();
  if (!widget) return;
  const fw::GameObject* b = ball.get();
  const fw::Camera* camera = camera_.get();
  const float viewY = camera ? camera->transform().position().y : 0.0f;
  // No ball, or one being destroyed, gives 0, so while `visibleBelow` is not negative `b` is
  // non-null after the early return.
  const float below = (b && camera && !b->IsPendingDestroy()) ? viewY - b->transform().position().y : 0.0f;
  const bool show = camera && below > visibleBelow;
  if (widget->activeSelf() != show) widget->SetActive(show);
  if (!show) return;
  // Where the ball would be on screen if it were at the view's lower edge.
  glm::vec3 edge = b->transform().position();
  edge.y = viewY - visibleBelow;
  if (auto at = camera->WorldToScreenPoint(edge, {1280.0f, 720.0f}))
    if (fw::UiRect* rect = rect_.get()) rect->anchoredPosition.x = at->x - 640.0f;
  // View at y 10, ball at 1: 9 - 6.4 = 2.6, shown as "3 m".
  if (fw::Text* t = label.get()) t->text = std::to_string(static_cast<int>(std::lround(below - visibleBelow))) + " m";
}

} // namespace content::runner
