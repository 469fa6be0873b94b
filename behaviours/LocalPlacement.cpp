#include "behaviours/LocalPlacement.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"

namespace LocalPlacement {

namespace {
fw::UiRect* PlacingRect(const fw::GameObject& object) {
  fw::UiRect* rect = object.GetComponent<fw::UiRect>();
  const fw::Canvas* canvas = object.GetComponent<fw::Canvas>();
  if (canvas && canvas->mode == fw::CanvasMode::WorldSpace) return nullptr;
  return rect;
}
} // namespace

glm::vec3 Get(const fw::GameObject& object) {
  if (const fw::UiRect* rect = PlacingRect(object)) return {rect->anchoredPosition, 0.0f};
  return object.transform().localPosition();
}

void Set(fw::GameObject& object, const glm::vec3& position) {
  if (fw::UiRect* rect = PlacingRect(object))
    rect->anchoredPosition = glm::vec2(position);
  else
    object.transform().SetLocalPosition(position);
}

} // namespace LocalPlacement
