#include "content/channel/PrivacyPanel.h"

#include "channel/OpenYszc.h"
#include "channel/OtherPP.h"
#include "content/ui/UiKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace content::channel {

namespace {

using glm::vec2;
using glm::vec4;
namespace kit = content::ui;

constexpr vec4 kBackdrop{0.02f, 0.03f, 0.02f, 0.72f};
constexpr vec4 kLink{0.10f, 0.42f, 0.78f, 1.0f};

// The texts of the consent, by their keys in the language table. A policy window's text is a list of items,
// one label each (a text of the table holds no line break), each with room for the lines its longer language
// needs.
struct Item {
  const char* key;
  int lines;
};
using Items = Item[4];
constexpr const char* kConsentTitle = "consent.title";
constexpr const char* kConsentText = "consent.text";
constexpr const char* kPolicyTitle = "policy.title";
constexpr Items kPolicyItems = {{"policy.1", 3}, {"policy.2", 2}, {"policy.3", 2}, {"policy.4", 2}};
constexpr const char* kNoticeTitle = "permissions.title";
constexpr Items kNoticeItems = {{"permissions.1", 1}, {"permissions.2", 1}, {"permissions.3", 2}, {"permissions.4", 2}};
constexpr float kItemFont = 22.0f;
constexpr float kItemLine = 27.0f; // one line of kItemFont
constexpr float kItemGap = 12.0f;

// A wrapped text of `key` (a longer translation is set smaller to stay in its box).
fw::Text& Paragraph(fw::Engine& e, fw::GameObject& parent, const std::string& name, vec2 size, float y,
                    const std::string& key, float fontSize) {
  fw::GameObject& node = kit::Node(e, parent, name, {0.5f, 0.0f}, size, {0.0f, y});
  fw::Text& label = kit::Label(e, node, "", fontSize, kit::kInk, fw::TextAnchor::UpperLeft, false);
  label.wrap = true;
  return kit::Keyed(label, key);
}

fw::GameObject& Window(fw::Engine& e, fw::GameObject& parent, const std::string& title, vec2 size) {
  fw::GameObject& window = kit::Node(e, parent, "Window", {0.5f, 0.5f}, size, {0.0f, 16.0f});
  kit::Picture(window, "panel");
  fw::GameObject& header = kit::Node(e, window, "Header", {0.5f, 0.0f}, {420.0f, 90.0f}, {0.0f, -38.0f});
  kit::Picture(header, "panel_header").raycastTarget = false;
  kit::Keyed(kit::Label(e, kit::Fill(e, header, "Title", 8.0f), "", 32.0f), title);
  return window;
}

fw::Button& Link(fw::Engine& e, fw::GameObject& window, const std::string& name, const std::string& caption,
                 vec2 anchor, vec2 offset) {
  fw::GameObject& node = kit::Node(e, window, name, anchor, {200.0f, 48.0f}, offset);
  kit::Picture(node, "", vec4(1.0f, 1.0f, 1.0f, 0.0f)); // a clear hit area around the caption
  fw::Button& button = node.AddComponent<fw::Button>();
  kit::Keyed(kit::Label(e, node, "", 26.0f, kLink, fw::TextAnchor::MiddleCenter, false), caption);
  return button;
}

// A policy window: dimmed backdrop (`overlay`, hidden), window with title and text, its own button and a close
// button.
struct PolicyParts {
  fw::GameObject* overlay;
  fw::GameObject* window;
  fw::GameObject* button;
  fw::GameObject* close;
};

PolicyParts PolicyWindow(fw::Engine& e, fw::GameObject& canvas, const char* name, const char* title,
                         const Items& items, const char* buttonName, const char* closeName) {
  fw::GameObject& overlay = kit::Fill(e, canvas, name);
  kit::Picture(overlay, "", kBackdrop);
  fw::GameObject& window = Window(e, overlay, title, {820.0f, 520.0f});
  fw::GameObject& text = kit::Node(e, window, "Text", {0.5f, 0.0f}, {680.0f, 300.0f}, {0.0f, 76.0f});
  float y = 0.0f;
  for (int i = 0; i < 4; ++i) {
    const float height = kItemLine * static_cast<float>(items[i].lines);
    Paragraph(e, text, std::to_string(i + 1), {680.0f, height}, y, items[i].key, kItemFont);
    y += height + kItemGap;
  }
  fw::Button& button = kit::Keyed(kit::TextButton(e, window, buttonName, {0.5f, 1.0f}, {240.0f, 80.0f},
                                                  {0.0f, -30.0f}, "button_green", "", 28.0f),
                                   "consent.ok");
  fw::Button& close =
      kit::IconButton(e, window, closeName, {1.0f, 0.0f}, 72.0f, {-14.0f, 14.0f}, "icon_close", "button_red");
  overlay.SetActive(false);
  return {&overlay, &window, &button.gameObject(), &close.gameObject()};
}

} // namespace

fw::GameObject& BuildPrivacyPanel(fw::Engine& engine) {
  fw::Engine& e = engine;
  // Above every canvas of the scene: the consent comes before anything else on the screen.
  fw::GameObject& canvas = kit::Canvas(e, "PrivacyConsent", 900);
  OtherPP& pp = canvas.AddComponent<OtherPP>();
  const fw::ObjectRef target = canvas.ref();

  fw::GameObject& panel = kit::Fill(e, canvas, "PrivacyPanel");
  kit::Picture(panel, "", kBackdrop); // takes every press that misses the window
  fw::GameObject& window = Window(e, panel, kConsentTitle, {860.0f, 540.0f});
  pp.YsWord = Paragraph(e, window, "YsWord", {720.0f, 240.0f}, 78.0f, kConsentText, 26.0f).gameObject();
  Link(e, window, "OnAgreement", "consent.agreement", {0.5f, 0.0f}, {-230.0f, 330.0f}).AddMessageListener(target, "OnAgreement");
  Link(e, window, "OnPrivacy", "consent.privacy", {0.5f, 0.0f}, {0.0f, 330.0f}).AddMessageListener(target, "OnPrivacy");
  Link(e, window, "OnQD", "consent.permissions", {0.5f, 0.0f}, {230.0f, 330.0f}).AddMessageListener(target, "OnQD");
  kit::Keyed(kit::TextButton(e, window, "NoButon", {0.5f, 1.0f}, {250.0f, 84.0f}, {-150.0f, -34.0f}, "button_grey", "",
                             30.0f),
             "consent.refuse")
      .AddMessageListener(target, "NoButon");
  kit::Keyed(kit::TextButton(e, window, "YesButon", {0.5f, 1.0f}, {250.0f, 84.0f}, {150.0f, -34.0f}, "button_green", "",
                             30.0f),
             "consent.accept")
      .AddMessageListener(target, "YesButon");
  pp.PrivacyPanel = panel;

  const PolicyParts qd = PolicyWindow(e, canvas, "QDWindows", kNoticeTitle, kNoticeItems, "QDBtn", "CloseQD");
  pp.QDWindows = *qd.overlay;
  pp.QDBtn = *qd.button;
  pp.CloseQD = *qd.close;
  // The notice names the policy: its link opens the policy window over it.
  fw::Button& policyLink = Link(e, *qd.window, "OpenYszc", "consent.privacy", {0.0f, 1.0f}, {40.0f, -46.0f});

  const PolicyParts policy =
      PolicyWindow(e, canvas, "YSZCWindows", kPolicyTitle, kPolicyItems, "YSZCBtn", "CloseYSZ");
  pp.YSZCWindows = *policy.overlay;
  pp.YSZCBtn = *policy.button;
  pp.CloseYSZ = *policy.close;
  policyLink.gameObject().AddComponent<OpenYszc>().yszc = *policy.overlay;
  return canvas;
}

} // namespace content::channel
