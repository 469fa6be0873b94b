// Where a behaviour reads and writes its object's local position. An interface widget is placed by its
// rectangle (UiRect::anchoredPosition, reference units, y down the screen), as the other interface movers do,
// so a widget's "local position" is (anchoredPosition, 0); every other object (a world-space canvas's root
// too) uses its transform. A mover finds the placing rectangle once, at its start, and moves by it every frame.
#pragma once

#include "platform/core/Ref.h"

#include <glm/vec3.hpp>

namespace fw {
class GameObject;
class UiRect;
} // namespace fw

namespace LocalPlacement {

// The rectangle that places `object`, or none when its transform does.
fw::Ref<fw::UiRect> PlacingRect(const fw::GameObject& object);

glm::vec3 Get(const fw::GameObject& object, const fw::Ref<fw::UiRect>& rect);
void Set(fw::GameObject& object, const fw::Ref<fw::UiRect>& rect, const glm::vec3& position);

} // namespace LocalPlacement
