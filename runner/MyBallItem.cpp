/*
 * Flies an item to a fixed point: the message stores the target and raises the flag that Update
 * waits for.
 */
#include "runner/MyBallItem.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

#include <glm/geometric.hpp>

void MyBallItem::DeclareMessages(fw::MessageTableBuilder<MyBallItem>& t) {
  t.Add("SetActive", &MyBallItem::SetActive);
}

void MyBallItem::SetActive(glm::vec3 position) {
  isActive = true;
  target = position;
}

void MyBallItem::Update() {
  if (!isActive || gameObject().IsPendingDestroy()) return;
  const glm::vec3 at = transform().position();
  if (glm::distance(at, target) < kArriveDistance) {
    gameObject().engine().Destroy(gameObject());
    return;
  }
  // Each frame covers a share of what is left, 6% at 0.02 s, so the flight ends by nearness.
  transform().SetPosition(glm::mix(at, target, kFlightRate * fw::Time::deltaTime()));
}
