#include "content/home/HoldStillUnderOverlays.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"

namespace content::home {

namespace {

// A widget over the whole of its parent: stretched anchors, or no rectangle of its own (it takes its parent's).
bool Stretched(const fw::GameObject& o) {
  const fw::UiRect* rect = o.GetComponent<fw::UiRect>();
  return !rect || (rect->anchorMin == glm::vec2(0.0f) && rect->anchorMax == glm::vec2(1.0f));
}

// A shown widget over the whole screen with a picture over all of it: its own, or that of a stretched widget
// within it (the panels dim the screen with a child, or with a part of their frame).
bool CoversTheScreen(const fw::GameObject& o, int depth = 0) {
  if (!o.activeInHierarchy() || !Stretched(o)) return false;
  if (o.GetComponent<fw::Image>()) return true;
  if (depth < 3)
    for (const fw::GameObject* c : o.children())
      if (CoversTheScreen(*c, depth + 1)) return true;
  return false;
}

} // namespace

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
    if (o == branch) after = true;
    else if (after && o->GetComponent<fw::UiRect>() && CoversTheScreen(*o)) return true;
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
