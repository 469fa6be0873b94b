/*
 * Steps a counter on each tap to pick the next texture.
 */
#include "behaviours/colorSwitch.h"

#include "platform/core/GameObject.h"
#include "platform/view/MeshRenderer.h"

void colorSwitch::Start() { i = 1; }

void colorSwitch::OnTap() {
  const int a = i;
  i = a + 1;
  switch (a) {
  case 0: Show(t1); break;
  case 1: Show(t2); break;
  case 2: Show(t3); break;
  case 3:
    Show(t1);
    // This tap showed t1, so the next one continues with t2, not t1 again.
    i = 1;
    break;
  default: break;
  }
}

void colorSwitch::Show(const std::string& texture) {
  const fw::GameObject* o = target.get();
  // Without a target or renderer nothing changes, though OnTap has already advanced the counter.
  if (fw::MeshRenderer* renderer = o ? o->GetComponent<fw::MeshRenderer>() : nullptr) renderer->texture = texture;
}
