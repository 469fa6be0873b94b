/*
 * Computes the texture offset from total game time instead of adding to the last one, so no step
 * depends on an earlier one.
 */
#include "behaviours/TextureMove.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/view/MeshRenderer.h"

void TextureMove::Start() { renderer_ = gameObject().GetComponent<fw::MeshRenderer>(); }

void TextureMove::FixedUpdate() {
  fw::MeshRenderer* renderer = renderer_.get();
  // Without a mesh renderer nothing scrolls.
  if (!renderer) return;
  const float t = static_cast<float>(fw::Time::time());
  renderer->material.textureOffset = glm::vec2(t * scollSpeedX, t * scollSpeedY);
}
