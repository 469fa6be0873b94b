// Follows the pointer on the plane z = 0 while it is held (a glow under the player's finger); its picture
// shows only while the pointer is held.
#pragma once
#include "platform/core/Component.h"

namespace fw {
class SpriteRenderer;
}

class DNA_Finger : public fw::Behaviour<DNA_Finger> {
public:
  fw::Ref<fw::SpriteRenderer> glow;
  void FixedUpdate() override;
  void Update() override;
};
