/*
 * Hands its transform to FixRotateUIWorldSpace::FaceCamera each frame and keeps no state.
 */
#include "behaviours/RotateUI_Test.h"

#include "behaviours/FixRotateUIWorldSpace.h"
#include "platform/core/GameObject.h"

void RotateUI_Test::Update() { FixRotateUIWorldSpace::FaceCamera(transform()); }
