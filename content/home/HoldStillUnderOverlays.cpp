#include "content/home/HoldStillUnderOverlays.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"

namespace content::home {

bool HoldStillUnderOverlays::Covered() const {
  // The widget's branch directly under its canvas, and the canvas.
  const fw::GameObject* branch = &gameObject();
  const fw::GameObject* canvas = branch->parent();
  while (canvas && !canvas->GetComponent<fw::Canvas>()) {
    branch = canvas;
    canvas = canvas->parent();
  }
  if (!canvas) return false;
  bool after = false;
  for (const fw::GameObject* o : canvas->children()) {
    if (o == branch) {
      after = true;
      continue;
    }
    if (!after || !o->activeInHierarchy()) continue;
    const fw::UiRect* rect = o->GetComponent<fw::UiRect>();
    if (rect && rect->anchorMin == glm::vec2(0.0f) && rect->anchorMax == glm::vec2(1.0f) &&
        o->GetComponent<fw::Image>())
      return true;
  }
  return false;
}

void HoldStillUnderOverlays::Update() {
  const bool covered = Covered();
  if (covered == held_) return;
  held_ = covered;
  for (const fw::Ref<fw::Component>& m : motions)
    if (fw::Component* c = m.get()) c->SetEnabled(!covered);
}

} // namespace content::home
