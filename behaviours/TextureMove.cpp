#include "behaviours/TextureMove.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/view/MeshRenderer.h"

void TextureMove::FixedUpdate() {
  fw::MeshRenderer* renderer = gameObject().GetComponent<fw::MeshRenderer>();
  if (!renderer) return;
  const float t = static_cast<float>(fw::Time::time());
  renderer->material.textureOffset = glm::vec2(t * scollSpeedX, t * scollSpeedY);
}
