#include "content/runner/RunnerPanels.h"

#include "content/ui/UiKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelAnimation.h"
#include "platform/ui/UiRect.h"
#include "runner/ButtonController.h"
#include "state/StaticWord.h"

namespace content::runner {

namespace u = content::ui;

void ArcadeTitle(fw::Engine& e, fw::GameObject& parent, const std::string& name, const std::string& text,
                 glm::vec2 anchor, glm::vec2 size, glm::vec2 offset, float fontSize, glm::vec4 colour) {
  fw::GameObject& node = u::Node(e, parent, name, anchor, size, offset);
  fw::Text& shadow = u::Label(e, u::Fill(e, node, "Shadow"), text, fontSize, glm::vec4(0.9f, 0.2f, 0.45f, 0.9f),
                              fw::TextAnchor::MiddleCenter, false);
  shadow.effect = fw::TextEffect::Shadow;
  shadow.effectColor = glm::vec4(0.35f, 0.05f, 0.3f, 0.9f);
  shadow.effectSize = 6.0f;
  fw::GameObject& front = u::Fill(e, node, "Text");
  front.GetComponent<fw::UiRect>()->Place({0.5f, 0.5f}, size, {-4.0f, -4.0f});
  u::Label(e, front, text, fontSize, colour);
}

fw::GameObject& BuildQuitPanel(fw::Engine& e, fw::GameObject& canvas, fw::GameObject& controller, fw::ClipId click) {
  fw::GameObject& root = u::Fill(e, canvas, "QuitGameUI");
  u::Picture(root, "", kShade);
  fw::GameObject& panel = u::Node(e, root, "Panel", {0.5f, 0.5f}, {560.0f, 330.0f});
  u::Picture(panel, "panel_dark", kPanelTint);
  ArcadeTitle(e, panel, "Title", "QUIT GAME?", {0.5f, 0.0f}, {520.0f, 70.0f}, {0.0f, 62.0f}, 48.0f, kNeonYellow);
  u::Label(e, u::Node(e, panel, "Hint", {0.5f, 0.0f}, {520.0f, 40.0f}, {0.0f, 128.0f}), "Press ESC again to quit", 24.0f,
           u::kCream);
  fw::Button& cancel = u::TextButton(e, panel, "CancelQuitGame", {0.5f, 1.0f}, {230.0f, 76.0f}, {-70.0f, -80.0f},
                                     "button_green", "CANCEL", 30.0f);
  cancel.AddMessageListener(controller, "CancelQuitGame");
  fw::Button& rate = u::IconButton(e, panel, "RateMe", {0.5f, 1.0f}, 76.0f, {120.0f, -80.0f}, "icon_star", "button_orange");
  ButtonController& rateMe = rate.gameObject().AddComponent<ButtonController>();
  rateMe.clickSound = click;
  rateMe.rateAddress = StaticWord::androidMarket;
  rate.AddMessageListener(rate.gameObject(), "RateMe");
  root.AddComponent<fw::PanelAnimation>();
  root.SetActive(false);
  return root;
}

} // namespace content::runner
