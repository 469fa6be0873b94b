/*
 * Turns the canvases into a flat list of nodes. Build picks the outermost enabled canvases, sorts
 * them, places each root rectangle and hands it to Visit, which walks down the tree and appends a
 * parent before its children, so list order is paint order. A Frame carries down what children
 * inherit: the drawn and hit rectangles, their unit scales, the tint and the nearest joystick.
 * Drawn and hit values run side by side because they differ by the press scale.
 */
#include "platform/ui/UiLayout.h"

#include "platform/core/Engine.h"
#include "platform/ui/AnimatedText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/PanelAnimation.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiRect.h"

#include <algorithm>

namespace fw {

namespace {

template <class T>
T* Enabled(const GameObject& o) {
  T* c = o.GetComponent<T>();
  return c && c->enabled() ? c : nullptr;
}

struct Frame {
  ScreenRect parentRect;
  ScreenRect parentHitRect;
  glm::vec2 unit{1.0f};
  glm::vec2 hitUnit{1.0f};
  glm::vec4 tint{1.0f};
  const Joystick* stick = nullptr; // the nearest joystick above, whose knob may be in this subtree
  ScreenRect stickArea;
};

// Moves `rect` by `offset` pixels, then scales it about its pivot, so a popping panel grows from where it is
// anchored.
ScreenRect Transformed(ScreenRect rect, glm::vec2 pivot, glm::vec2 offset, glm::vec2 scale) {
  rect.min += offset;
  rect.max += offset;
  // The pivot point stays put while the corners move towards it: 100..200 with pivot 0.5 and scale
  // 0.6 becomes 120..180. A negative scale swaps the corners, hence the min and max below.
  const glm::vec2 at = rect.min + rect.size() * pivot;
  const glm::vec2 a = at + (rect.min - at) * scale;
  const glm::vec2 b = at + (rect.max - at) * scale;
  return {glm::min(a, b), glm::max(a, b)};
}

void Visit(GameObject& o, const Frame& f, const ScreenRect* placed, std::vector<UiNode>& out) {
  if (!o.activeInHierarchy()) return;
  UiRect* r = o.GetComponent<UiRect>();
  // A canvas root comes with its rectangle already placed, so its own UiRect supplies only the
  // pivot here.
  ScreenRect rect = placed ? *placed : (r ? r->Compute(f.parentRect, f.unit) : f.parentRect);
  ScreenRect hitRect = placed ? *placed : (r ? r->Compute(f.parentHitRect, f.hitUnit) : f.parentHitRect);
  const glm::vec2 pivot = r ? r->pivot : glm::vec2(0.5f);

  glm::vec2 scale(o.transform().localScale().x, o.transform().localScale().y);
  glm::vec2 offset(0.0f); // reference units
  glm::vec2 pixelOffset(0.0f);
  float pressScale = 1.0f;
  glm::vec4 tint = f.tint;
  if (auto* p = Enabled<PanelAnimation>(o)) {
    scale *= p->CurrentScale();
    offset += p->CurrentOffset();
    tint.a *= p->CurrentAlpha();
  }
  if (auto* t = Enabled<AnimatedText>(o)) scale *= t->CurrentScale();
  if (auto* b = Enabled<Button>(o)) {
    pressScale = b->CurrentScale();
    tint *= b->CurrentTint();
  }
  if (auto* t = Enabled<Toggle>(o)) tint *= t->CurrentTint();
  if (f.stick && f.stick->handle.get() == &o) pixelOffset += f.stick->HandleOffset(f.stickArea);

  // The animation's offset is in the parent's units and the knob's is in pixels, so only the
  // former is multiplied.
  rect = Transformed(rect, pivot, offset * f.unit + pixelOffset, scale * pressScale);
  hitRect = Transformed(hitRect, pivot, offset * f.hitUnit + pixelOffset, scale);
  if (r) r->SetScreenRect(rect);

  // The absolute value keeps content sizes positive when a negative scale mirrors the widget.
  const glm::vec2 unit = f.unit * glm::abs(scale * pressScale);
  const glm::vec2 hitUnit = f.hitUnit * glm::abs(scale);
  out.push_back({&o, rect, hitRect, unit, tint});

  Frame child{rect, hitRect, unit, hitUnit, tint, f.stick, f.stickArea};
  if (auto* stick = Enabled<Joystick>(o)) {
    child.stick = stick;
    child.stickArea = rect;
  }
  for (GameObject* c : o.children()) Visit(*c, child, nullptr, out);
}

bool UnderAnotherCanvas(const GameObject& o) {
  // A nested canvas is reached by the walk from the outer one; starting from it as well would list
  // its widgets twice.
  for (const GameObject* p = o.parent(); p; p = p->parent())
    if (Enabled<Canvas>(*p)) return true;
  return false;
}

} // namespace

std::vector<UiNode> UiLayout::Build(const Engine& engine, glm::vec2 screenSize, const WorldToScreen& project) {
  std::vector<Canvas*> canvases;
  for (Canvas* c : engine.FindObjectsOfType<Canvas>())
    if (c->enabled() && !c->gameObject().IsTemplate() && !UnderAnotherCanvas(c->gameObject()))
      canvases.push_back(c);
  std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    const bool aWorld = a->mode == CanvasMode::WorldSpace, bWorld = b->mode == CanvasMode::WorldSpace;
    // World-space canvases come first and so lie under the screen ones. Two of them compare equal,
    // which leaves them in the order found, as do equal sort orders.
    if (aWorld != bWorld) return aWorld;
    return !aWorld && a->sortOrder < b->sortOrder;
  });

  std::vector<UiNode> out;
  const ScreenRect screen{glm::vec2(0.0f), screenSize};
  for (Canvas* c : canvases) {
    GameObject& o = c->gameObject();
    Frame f;
    f.parentRect = f.parentHitRect = screen;
    f.unit = f.hitUnit = glm::vec2(c->ScaleFactor(screenSize));
    ScreenRect placed = screen;
    if (c->mode == CanvasMode::WorldSpace) {
      if (!project) continue;
      const std::optional<glm::vec2> at = project(o.transform().position() + c->worldOffset);
      if (!at) continue;
      const UiRect* r = o.GetComponent<UiRect>();
      const glm::vec2 size = r ? r->sizeDelta * f.unit : glm::vec2(0.0f);
      const glm::vec2 pivot = r ? r->pivot : glm::vec2(0.5f);
      const glm::vec2 shift = r ? r->anchoredPosition * f.unit : glm::vec2(0.0f);
      // With the point at x = 400, a width of 200 and pivot 0.5, the canvas spans 300..500.
      placed.min = *at + shift - size * pivot;
      placed.max = placed.min + size;
    }
    Visit(o, f, &placed, out);
  }
  return out;
}

} // namespace fw
