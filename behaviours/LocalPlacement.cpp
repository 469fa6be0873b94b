/*
 * PlacingRect decides once what places an object; Get and Set then follow the reference they are
 * handed, so callers must keep it.
 */
#include "behaviours/LocalPlacement.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"

namespace LocalPlacement {

fw::Ref<fw::UiRect> PlacingRect(const fw::GameObject& object) {
  const fw::Canvas* canvas = object.GetComponent<fw::Canvas>();
  // Such a canvas stands in the scene by its transform, even when it also carries a rectangle.
  if (canvas && canvas->mode == fw::CanvasMode::WorldSpace) return nullptr;
  return object.GetComponent<fw::UiRect>();
}

glm::vec3 Get(const fw::GameObject& object, const fw::Ref<fw::UiRect>& rect) {
  // A rectangle has no depth, so z reads as 0.
  if (const fw::UiRect* r = rect.get()) return {r->anchoredPosition, 0.0f};
  return object.transform().localPosition();
}

void Set(fw::GameObject& object, const fw::Ref<fw::UiRect>& rect, const glm::vec3& position) {
  // Writing to a rectangle drops z.
  if (fw::UiRect* r = rect.get())
    r->anchoredPosition = glm::vec2(position);
  else
    object.transform().SetLocalPosition(position);
}

} // namespace LocalPlacement
