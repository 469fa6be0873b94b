/*
 * Moves the camera by a fraction of the remaining gap per physics step, so it slows towards the
 * target. The two MoveTo operations only set target and isMove; Move clears the flag on arrival.
 */
#include "home/DinoHome_CameraMove.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <glm/geometric.hpp>

void DinoHome_CameraMove::DeclareMessages(fw::MessageTableBuilder<DinoHome_CameraMove>& t) {
  t.Add("MoveToSelect", &DinoHome_CameraMove::MoveToSelect);
  t.Add("MoveToMainMenu", &DinoHome_CameraMove::MoveToMainMenu);
  t.Add("Move", &DinoHome_CameraMove::Move);
}

void DinoHome_CameraMove::MoveToSelect() {
  target = target_SelectChar;
  isMove = true;
}

void DinoHome_CameraMove::MoveToMainMenu() {
  target = target_MainMenu;
  isMove = true;
}

void DinoHome_CameraMove::Move() {
  fw::Transform& t = transform();
  const glm::vec3 from = t.position();
  if (glm::distance(from, target) >= kArriveDistance) {
    // Speed 4 with a 0.02 s step gives 0.08, so a gap of 10 shrinks to 9.2. The upper limit
    // prevents overshooting.
    const float step = std::clamp(speed * fw::Time::fixedDeltaTime(), 0.0f, 1.0f);
    t.SetPosition(from + (target - from) * step);
    return;
  }
  isMove = false;
  if (fw::Component* buttons = buttonController.get())
    fw::Engine::CallOperation(*buttons, target.x != 0.0f ? "ShowSelectChar" : "ShowMainMenu", {});
}
