#include "content/home/RisingText.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

#include <algorithm>

namespace content::home {

namespace {

// Calls `f` on the colour of every Text and Image of the subtree, in a fixed order.
template <class F>
void ForEachColour(fw::GameObject& object, F&& f) {
  for (auto* text : object.GetComponents<fw::Text>()) {
    f(text->color);
    f(text->effectColor); // the outline fades with its letters
  }
  for (auto* image : object.GetComponents<fw::Image>()) f(image->color);
  for (fw::GameObject* child : object.children()) ForEachColour(*child, f);
}

} // namespace

void RisingText::OnEnable() {
  elapsed_ = 0.0f;
  if (auto* rect = gameObject().GetComponent<fw::UiRect>()) start_ = rect->anchoredPosition;
  colours_.clear();
  ForEachColour(gameObject(), [this](glm::vec4& c) { colours_.push_back(c); });
  Apply(0.0f);
}

void RisingText::Update() {
  elapsed_ += fw::Time::deltaTime();
  Apply(lifetime > 0.0f ? std::min(elapsed_ / lifetime, 1.0f) : 1.0f);
}

void RisingText::Apply(float t) {
  // Rise fast, then slow down (ease out), so the text reads while it is still near its row.
  const float eased = 1.0f - (1.0f - t) * (1.0f - t);
  if (auto* rect = gameObject().GetComponent<fw::UiRect>())
    rect->anchoredPosition = start_ - glm::vec2(0.0f, riseDistance * eased);

  const float popT = popSeconds > 0.0f ? std::min(elapsed_ / popSeconds, 1.0f) : 1.0f;
  const float scale = popScale + (1.0f - popScale) * popT;
  gameObject().transform().SetLocalScale(glm::vec3(scale, scale, 1.0f));

  const float alpha = t <= fadeFrom ? 1.0f : std::max(0.0f, 1.0f - (t - fadeFrom) / (1.0f - fadeFrom));
  size_t i = 0;
  ForEachColour(gameObject(), [&](glm::vec4& c) {
    if (i < colours_.size()) c.a = colours_[i].a * alpha;
    ++i;
  });
}

} // namespace content::home
