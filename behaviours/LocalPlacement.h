// Where a behaviour reads and writes its object's local position. An interface widget is placed by its
// rectangle (UiRect::anchoredPosition, reference units, y down the screen), as the other interface movers do,
// so a widget's "local position" is (anchoredPosition, 0); every other object (a world-space canvas's root
// too) uses its transform.
#pragma once

#include <glm/vec3.hpp>

namespace fw {
class GameObject;
}

namespace LocalPlacement {

glm::vec3 Get(const fw::GameObject& object);
void Set(fw::GameObject& object, const glm::vec3& position);

} // namespace LocalPlacement
