#include "platform/view/MiniMap.h"

#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"

#include <algorithm>

namespace fw {

namespace {
uint64_t Key(const Component& c) {
  return (static_cast<uint64_t>(c.handle().generation) << 32) | c.handle().index;
}

GameObject& MakeDot(Engine& engine, GameObject& parent, const std::string& name, const std::string& sprite) {
  GameObject& o = engine.CreateObject(name, &parent);
  o.AddComponent<UiRect>();
  Image& image = o.AddComponent<Image>();
  image.sprite = sprite;
  image.raycastTarget = false;
  return o;
}
} // namespace

void MiniMap::LateUpdate() {
  Engine& engine = gameObject().engine();
  const UiRect* area = gameObject().GetComponent<UiRect>();
  const float mapRadius = area ? 0.5f * std::min(area->sizeDelta.x, area->sizeDelta.y) : 80.0f;
  const glm::vec3 origin = centre ? centre.get()->transform().position() : glm::vec3(0.0f);
  const float scale = mapRadius / std::max(1.0f, worldRadius);

  const uint64_t frame = ++pass_;
  std::vector<MiniMapMarker*>& markers = markers_;
  engine.FindObjectsOfType(&markers);
  // By drawing order, keeping creation order within one: an insertion sort, as the list is short and mostly in
  // order already, and it needs no buffer (std::stable_sort takes one on every call).
  for (size_t i = 1; i < markers.size(); ++i) {
    MiniMapMarker* m = markers[i];
    size_t j = i;
    for (; j > 0 && markers[j - 1]->order > m->order; --j) markers[j] = markers[j - 1];
    markers[j] = m;
  }
  for (MiniMapMarker* m : markers) {
    if (m->removed() || !m->enabled()) continue;
    Shown& s = shown_[Key(*m)];
    s.pass = frame;
    if (!s.widget) {
      GameObject& circle = MakeDot(engine, gameObject(), "MarkerArea", "ring");
      GameObject& widget = MakeDot(engine, gameObject(), "Marker", m->sprite);
      s = {widget, circle, widget.GetComponent<UiRect>(), circle.GetComponent<UiRect>(),
           widget.GetComponent<Image>(), circle.GetComponent<Image>(), frame};
    }
    // The world's east (-X) is the map's right, north (+Z) its top.
    const glm::vec3 d = m->transform().position() - origin;
    glm::vec2 at(-d.x * scale, -d.z * scale);
    if (clampToEdge && glm::length(at) > mapRadius) at = glm::normalize(at) * mapRadius;
    UiRect* rect = s.widgetRect.get();
    Image* image = s.widgetImage.get();
    if (rect && image) {
      rect->Place({0.5f, 0.5f}, glm::vec2(m->size), at);
      image->color = m->colour;
      if (image->sprite != m->sprite) image->sprite = m->sprite;
    }
    if (GameObject* c = s.circle.get()) {
      c->SetActive(m->showCircle);
      UiRect* circleRect = s.circleRect.get();
      Image* circleImage = s.circleImage.get();
      if (m->showCircle && circleRect && circleImage) {
        circleRect->Place({0.5f, 0.5f}, glm::vec2(2.0f * m->circleRadius * scale), at);
        circleImage->color = m->circleColour;
      }
    }
  }
  for (auto it = shown_.begin(); it != shown_.end();) {
    if (it->second.pass == frame) {
      ++it;
      continue;
    }
    // Hidden now, so this very frame no longer draws it; removed at the end of the frame.
    for (GameObject* o : {it->second.widget.get(), it->second.circle.get()})
      if (o) {
        o->SetActive(false);
        engine.Destroy(*o);
      }
    it = shown_.erase(it);
  }
}

void MiniMap::OnDestroy() { shown_.clear(); }

} // namespace fw
