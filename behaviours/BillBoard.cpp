/*
 * Copies the main camera's rotation onto the object each frame, roll included.
 */
#include "behaviours/BillBoard.h"

#include "platform/core/GameObject.h"
#include "platform/view/Camera.h"

void BillBoard::Update() {
  if (const fw::Camera* camera = fw::Camera::main()) transform().SetRotation(camera->transform().rotation());
}
