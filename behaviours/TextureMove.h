// Scrolls its object's texture: each physics step the texture offset of its mesh renderer's material is
// (t × scollSpeedX, t × scollSpeedY), t being the step's game time. The texture repeats, so the picture
// flows on without end (water, a waterfall, clouds).
#pragma once

#include "platform/core/Component.h"

namespace fw {
class MeshRenderer;
}

class TextureMove : public fw::Behaviour<TextureMove> {
public:
  float scollSpeedX = 0.0f; // texture widths per game second
  float scollSpeedY = 0.0f; // texture heights per game second

  void Start() override;
  void FixedUpdate() override;

private:
  fw::Ref<fw::MeshRenderer> renderer_; // its object's renderer, found at start
};
