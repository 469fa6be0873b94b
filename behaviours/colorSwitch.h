// Changes a renderer's texture on each tap of its object's collider, cycling t1, t2, t3 from the second: the
// taps show t2, t3, t1, t2, … The textures are sprites of the sprite library; the chosen one becomes the
// texture of `target`'s mesh renderer.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>

class colorSwitch : public fw::Behaviour<colorSwitch> {
public:
  std::string t1, t2, t3;
  fw::ObjectRef target; // an object with a MeshRenderer
  int i = 0;            // the next step of the cycle; 1 at start

  void Start() override;
  void OnTap() override;

private:
  void Show(const std::string& texture);
};
