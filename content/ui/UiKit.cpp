/*
 * Builds interface widgets as small trees of game objects. Node and Fill make a child with a
 * placed or a stretched rectangle, Picture and Label put a graphic on such a node, and the button,
 * toggle and bar builders combine these. Label text is fixed until Keyed ties it to a language
 * key, which also fills in the current text at once. The builders find no existing widgets, so
 * each call adds new objects or components.
 */
#include "content/ui/UiKit.h"

#include "channel/Constant.h"
#include "channel/LocalizationManager.h"
#include "channel/LocalizationText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiRect.h"
#include "platform/view/WorldLabel.h"

#include <algorithm>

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

fw::Text& Label(fw::Engine& engine, fw::GameObject& node, const std::string& text, float size, glm::vec4 colour,
                fw::TextAnchor alignment, bool outline) {
  (void)engine;
  // The text goes on `node` itself, so builders that already have a picture there pass a stretched
  // child instead.
  fw::Text& label = node.AddComponent<fw::Text>();
  label.text = text;
  label.fontSize = size;
  label.color = colour;
  label.alignment = alignment;
  // Without an outline the effect fields keep the component's defaults.
  if (outline) {
    label.effect = fw::TextEffect::Outline;
    label.effectColor = kOutline;
    label.effectSize = 2.0f;
  }
  return label;
}

// Call this after the font size is set: the lower limit for shrinking is worked out from it once,
// here.
fw::Text& Keyed(fw::Text& label, const std::string& key) {
  label.gameObject().AddComponent<LocalizationText>().key = key;
  LocalizationManager& languages = LocalizationManager::GetInstance();
  // The sync comes before the lookup, so that the first text is already in the stored language.
  languages.SyncWithStore();
  // A key without a value leaves the label empty rather than showing the key.
  label.text = languages.GetValue(key).value_or("");
  label.shrinkToFit = true;
  // Half the size, but not below 12 and never above the size itself: 26 gives 13, 20 gives 12, 10
  // stays 10.
  label.minFontSize = std::min(label.fontSize, std::max(12.0f, label.fontSize * 0.5f));
  return label;
}

// Unlike the interface label, this one gets no shrinking, so a long translation keeps its size.
fw::WorldLabel& Keyed(fw::WorldLabel& label, const std::string& key) {
  label.gameObject().AddComponent<LocalizationText>().key = key;
  LocalizationManager& languages = LocalizationManager::GetInstance();
  languages.SyncWithStore();
  label.text = languages.GetValue(key).value_or("");
  return label;
}

// Looks only at direct children, by the name TextButton gives its caption; a button without such a
// child comes back unchanged.
fw::Button& Keyed(fw::Button& button, const std::string& key) {
  for (fw::GameObject* child : button.gameObject().children())
    if (child->name == "Text")
      if (fw::Text* caption = child->GetComponent<fw::Text>()) Keyed(*caption, key);
  return button;
}

// An exact match: every other channel name gives false. LanguageSwitch doesn't ask this itself, so
// the caller has to.
bool ShowsLanguageSwitch() {
  const std::string channel = Constant::getChannel();
  return channel == "none" || channel == "overseas";
}

fw::Button& LanguageSwitch(fw::Engine& engine, fw::GameObject& parent, glm::vec2 anchor, glm::vec2 size,
                           glm::vec2 offset, float captionSize) {
  // The caption starts empty because Keyed fills it before the button is returned.
  fw::Button& button = Keyed(TextButton(engine, parent, "LanguageSwitch", anchor, size, offset, "button_blue", "",
                                        captionSize),
                             "settings.languageValue");
  button.AddListener([] { LocalizationManager::ToggleLanguage(); });
  return button;
}

fw::GameObject& LanguageIcon(fw::Engine& engine, fw::GameObject& parent, glm::vec2 anchor, float size,
                             glm::vec2 offset) {
  fw::GameObject& o = Node(engine, parent, "Icon", anchor, glm::vec2(size), offset);
  Picture(o, "button_round").raycastTarget = false;
  // Inset and font follow the plate's size: at 50 the inset is 6 and the font 18.
  Label(engine, Fill(engine, o, "Glyphs", size * 0.12f), "文A", size * 0.36f, kCream);
  return o;
}

fw::Button& TextButton(fw::Engine& engine, fw::GameObject& parent, const std::string& name, glm::vec2 anchor,
                       glm::vec2 size, glm::vec2 offset, const std::string& sprite, const std::string& caption,
                       float captionSize) {
  fw::GameObject& o = Node(engine, parent, name, anchor, size, offset);
  Picture(o, sprite);
  fw::Button& button = o.AddComponent<fw::Button>();
  Label(engine, Fill(engine, o, "Text", 6.0f), caption, captionSize);
  return button;
}

fw::Button& IconButton(fw::Engine& engine, fw::GameObject& parent, const std::string& name, glm::vec2 anchor,
                       float size, glm::vec2 offset, const std::string& icon, const std::string& base) {
  fw::GameObject& o = Node(engine, parent, name, anchor, glm::vec2(size), offset);
  Picture(o, base);
  fw::Button& button = o.AddComponent<fw::Button>();
  // The inset is a fifth of the size on every side, so a 60 unit button shows a 36 unit icon. The
  // icon is no raycast target, which leaves the pointer to the base picture.
  Picture(Fill(engine, o, "Icon", size * 0.2f), icon).raycastTarget = false;
  return button;
}

fw::Toggle& IconToggle(fw::Engine& engine, fw::GameObject& parent, const std::string& name, glm::vec2 anchor,
                       float size, glm::vec2 offset, const std::string& onIcon, const std::string& offIcon) {
  fw::GameObject& o = Node(engine, parent, name, anchor, glm::vec2(size), offset);
  Picture(o, "button_round");
  fw::Toggle& toggle = o.AddComponent<fw::Toggle>();
  fw::GameObject& on = Fill(engine, o, "On", size * 0.2f);
  Picture(on, onIcon).raycastTarget = false;
  fw::GameObject& off = Fill(engine, o, "Off", size * 0.2f);
  Picture(off, offIcon).raycastTarget = false;
  toggle.graphic = on;
  toggle.offGraphic = off;
  // Starts as on without calling listeners; a caller whose stored setting is off must set that
  // afterwards.
  toggle.SetIsOnWithoutNotify(true);
  // Hides the off icon to match the starting state, or both icons could show on top of each other.
  off.SetActive(false);
  return toggle;
}

fw::Image& Bar(fw::Engine& engine, fw::GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 size,
               glm::vec2 offset, const std::string& fillSprite) {
  fw::GameObject& o = Node(engine, parent, name, anchor, size, offset);
  Picture(o, "bar_back").raycastTarget = false;
  // An inset of 3 leaves a rim of the background visible: a 200 by 20 bar has a 194 by 14 fill.
  fw::Image& fill = Picture(Fill(engine, o, "Fill", 3.0f), fillSprite);
  fill.fillMethod = fw::ImageFill::Horizontal;
  fill.raycastTarget = false;
  return fill;
}

} // namespace content::ui
