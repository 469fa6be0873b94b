/*
 * Builds widgets as small object trees: each function creates or extends a GameObject, attaches
 * the components it needs and returns a reference, so the caller can go on wiring it. Node and
 * Fill make the rectangles, Picture and Label put something visible on an existing object, and the
 * button, toggle and bar functions combine them. Canvas makes the parentless root that the other
 * widgets hang below.
 */
#include "content/ui/UiKit.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiRect.h"

namespace content::ui {

fw::GameObject& Canvas(fw::Engine& engine, const std::string& name, int sortOrder) {
  fw::GameObject& o = engine.CreateObject(name);
  o.AddComponent<fw::Canvas>().sortOrder = sortOrder;
  o.AddComponent<fw::UiRect>().Stretch();
  return o;
}

fw::GameObject& Node(fw::Engine& engine, fw::GameObject& parent, const std::string& name, glm::vec2 anchor,
                     glm::vec2 size, glm::vec2 offset) {
  fw::GameObject& o = engine.CreateObject(name, &parent);
  o.AddComponent<fw::UiRect>().Place(anchor, size, offset);
  return o;
}

fw::GameObject& Fill(fw::Engine& engine, fw::GameObject& parent, const std::string& name, float inset) {
  fw::GameObject& o = engine.CreateObject(name, &parent);
  o.AddComponent<fw::UiRect>().Stretch(inset);
  return o;
}

fw::Image& Picture(fw::GameObject& node, const std::string& sprite, glm::vec4 tint) {
  fw::Image& image = node.AddComponent<fw::Image>();
  image.sprite = sprite;
  image.color = tint;
  return image;
}

// The text goes on the given object, not on a new child. A caller that wants text over a picture
// passes a Fill child of it, as TextButton does.
fw::Text& Label(fw::Engine& engine, fw::GameObject& node, const std::string& text, float size, glm::vec4 colour,
                fw::TextAnchor alignment, bool outline) {
  (void)engine;
  fw::Text& label = node.AddComponent<fw::Text>();
  label.text = text;
  label.fontSize = size;
  label.color = colour;
  label.alignment = alignment;
  if (outline) {
    label.effect = fw::TextEffect::Outline;
    label.effectColor = kOutline;
    label.effectSize = 2.0f;
  }
  return label;
}

fw::Button& TextButton(fw::Engine& engine, fw::GameObject& parent, const std::string& name, glm::vec2 anchor,
                       glm::vec2 size, glm::vec2 offset, const std::string& sprite, const std::string& caption,
                       float captionSize) {
  fw::GameObject& o = Node(engine, parent, name, anchor, size, offset);
  Picture(o, sprite);
  fw::Button& button = o.AddComponent<fw::Button>();
  // The caption gets its own child, inset by 6 units per side: a 200x60 button leaves 188x48 for
  // the text.
  Label(engine, Fill(engine, o, "Text", 6.0f), caption, captionSize);
  return button;
}

fw::Button& IconButton(fw::Engine& engine, fw::GameObject& parent, const std::string& name, glm::vec2 anchor,
                       float size, glm::vec2 offset, const std::string& icon, const std::string& base) {
  fw::GameObject& o = Node(engine, parent, name, anchor, glm::vec2(size), offset);
  Picture(o, base);
  fw::Button& button = o.AddComponent<fw::Button>();
  // The inset is a fifth of the size on each side, so a 100-unit button shows a 60-unit icon. The
  // icon is no raycast target, which keeps it from catching presses meant for the button beneath.
  Picture(Fill(engine, o, "Icon", size * 0.2f), icon).raycastTarget = false;
  return button;
}

fw::Toggle& IconToggle(fw::Engine& engine, fw::GameObject& parent, const std::string& name, glm::vec2 anchor,
                       float size, glm::vec2 offset, const std::string& onIcon, const std::string& offIcon) {
  fw::GameObject& o = Node(engine, parent, name, anchor, glm::vec2(size), offset);
  Picture(o, "button_round");
  fw::Toggle& toggle = o.AddComponent<fw::Toggle>();
  // Both icons fill the same rectangle, so just one of them may be active at a time.
  fw::GameObject& on = Fill(engine, o, "On", size * 0.2f);
  Picture(on, onIcon).raycastTarget = false;
  fw::GameObject& off = Fill(engine, o, "Off", size * 0.2f);
  Picture(off, offIcon).raycastTarget = false;
  toggle.graphic = on;
  toggle.offGraphic = off;
  // The toggle starts on, set without notification so that building it does not pass for a user's
  // change. The off icon is hidden explicitly to agree with that state.
  toggle.SetIsOnWithoutNotify(true);
  off.SetActive(false);
  return toggle;
}

fw::Image& Bar(fw::Engine& engine, fw::GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 size,
               glm::vec2 offset, const std::string& fillSprite) {
  fw::GameObject& o = Node(engine, parent, name, anchor, size, offset);
  Picture(o, "bar_back").raycastTarget = false;
  fw::Image& fill = Picture(Fill(engine, o, "Fill", 3.0f), fillSprite);
  // The fill keeps its full rectangle; the returned image's fill setting decides how much of it is
  // drawn.
  fill.fillMethod = fw::ImageFill::Horizontal;
  fill.raycastTarget = false;
  return fill;
}

} // namespace content::ui
