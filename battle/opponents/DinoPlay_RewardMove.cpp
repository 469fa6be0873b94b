/*
 * Adds one frame's step to either the widget's anchored position or the transform's local
 * position, choosing between them on each update.
 */
#include "battle/opponents/DinoPlay_RewardMove.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"

#include <glm/gtc/quaternion.hpp>

void DinoPlay_RewardMove::Update() {
  const glm::vec3 step = direction * speed * fw::Time::deltaTime();
  fw::UiRect* rect = gameObject().GetComponent<fw::UiRect>();
  const fw::Canvas* canvas = gameObject().GetComponent<fw::Canvas>();
  if (rect && !(canvas && canvas->mode == fw::CanvasMode::WorldSpace)) {
    // The interface's y runs down the screen.
    rect->anchoredPosition += glm::vec2(step.x, -step.y);
    return;
  }
  fw::Transform& t = transform();
  // The step is turned by the local rotation: rotated 90° about z, the default upward direction
  // moves the object towards −x in its parent's space.
  t.SetLocalPosition(t.localPosition() + t.localRotation() * step);
}
