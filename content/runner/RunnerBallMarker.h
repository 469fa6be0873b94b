// A marker at the bottom edge of the screen while the ball has fallen ahead of the view: it stands under the
// ball and tells how far below the view it is, so a player who dropped through several gaps in a row still
// knows where the ball is until the view catches up.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace fw {
class Camera;
class UiRect;
} // namespace fw

namespace content::runner {

class RunnerBallMarker : public fw::Behaviour<RunnerBallMarker> {
public:
  fw::ObjectRef ball;
  fw::ObjectRef view;   // the camera
  fw::ObjectRef marker; // the widget moved along the bottom edge (anchored at the bottom centre)
  fw::Ref<fw::Text> label;
  float visibleBelow = 6.4f; // how far under the view's centre the ball is still seen (the shaft's plane)

  void Start() override;
  void LateUpdate() override;

private:
  // The view's camera and the widget's rectangle, found at start.
  fw::Ref<fw::Camera> camera_;
  fw::Ref<fw::UiRect> rect_;
};

} // namespace content::runner
