// The boost button's display: each frame, with x = Powerful::Timer / 10, the button accepts presses only
// while no boost runs (x exactly 0) and `image` is filled 1 - x (empty when a boost starts, full when it has
// run out).
//
// `button` is the fw::Button on this object, taken when the scene starts; `image` is set in the scene.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

class ShowCountDown : public fw::Behaviour<ShowCountDown> {
public:
  fw::Ref<fw::Button> button;
  fw::Ref<fw::Image> image;

  void Start() override;
  void Update() override;
};
