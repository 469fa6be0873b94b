// The Home camera's glide between the main-menu view and the selection view.
//
// Each physics step while moving, the camera closes the fraction speed × 0.02 s (at most all) of the gap to
// `target`; once it is within 0.1 of it, the glide stops and the arrived view's interface is shown through
// `buttonController`: "ShowSelectChar" when target.x != 0, else "ShowMainMenu". So `target_MainMenu` must keep
// x = 0 and `target_SelectChar` x != 0.
#pragma once

#include "platform/core/Component.h"

#include <glm/vec3.hpp>

class DinoHome_CameraMove : public fw::Behaviour<DinoHome_CameraMove> {
public:
  fw::Ref<fw::Component> buttonController; // offers "ShowSelectChar" and "ShowMainMenu"
  glm::vec3 target_MainMenu{0.0f};          // world position, x = 0
  glm::vec3 target_SelectChar{1.0f, 0.0f, 0.0f}; // world position, x != 0
  float speed = 4.0f;                       // fraction of the gap per second
  bool isMove = false;
  glm::vec3 target{0.0f};

  static constexpr float kArriveDistance = 0.1f;

  void MoveToSelect();
  void MoveToMainMenu();
  // One physics step of the glide.
  void Move();

  void FixedUpdate() override {
    if (isMove) Move();
  }

  static void DeclareMessages(fw::MessageTableBuilder<DinoHome_CameraMove>& t);
};
