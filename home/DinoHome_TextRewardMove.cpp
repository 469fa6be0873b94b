/*
 * Starting sets the text and the flag and books the removal at once, so the frame update only has
 * to move the object.
 */
#include "home/DinoHome_TextRewardMove.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

#include <glm/gtc/quaternion.hpp>

void DinoHome_TextRewardMove::SetStartMove(std::string text) {
  if (fw::Text* label = gameObject().GetComponent<fw::Text>()) label->SetText("+" + text);
  isMove = true;
  gameObject().engine().Destroy(gameObject(), kLifetime);
}

void DinoHome_TextRewardMove::Update() {
  if (!isMove) return;
  const glm::vec3 step = direction * speed * fw::Time::deltaTime();
  if (fw::UiRect* rect = gameObject().GetComponent<fw::UiRect>()) {
    rect->anchoredPosition += glm::vec2(step.x, step.y);
  } else {
    fw::Transform& t = transform();
    // The step is turned by the object's rotation but not multiplied by its scale.
    t.SetLocalPosition(t.localPosition() + t.localRotation() * step);
  }
}
