/*
 * Assembles the quit dialog from kit widgets and returns it inactive, so its owner shows it by
 * activating the root. Button presses travel as messages by method name: cancel to the caller's
 * `controller`, rate to a ButtonController on the button's own object.
 */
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
  fw::Text& title = u::Label(e, node, text, fontSize, colour, fw::TextAnchor::MiddleCenter, false);
  title.effect = fw::TextEffect::Shadow;
  title.effectColor = glm::vec4(0.85f, 0.15f, 0.45f, 0.95f);
  // The effect grows with the font: size 48 gives 2.4, so titles of different sizes keep the same
  // look.
  title.effectSize = fontSize * 0.05f;
}

fw::GameObject& BuildQuitPanel(fw::Engine& e, fw::GameObject& canvas, fw::GameObject& controller, fw::ClipId click) {
  fw::GameObject& root = u::Fill(e, canvas, "QuitGameUI");
  // The shade sits on the root and fills the canvas, so hiding the root removes the dimming
  // together with the panel.
  u::Picture(root, "", kShade);
  fw::GameObject& panel = u::Node(e, root, "Panel", {0.5f, 0.5f}, {560.0f, 330.0f});
  u::Picture(panel, "panel_dark", kPanelTint);
  ArcadeTitle(e, panel, "Title", "QUIT GAME?", {0.5f, 0.0f}, {520.0f, 70.0f}, {0.0f, 50.0f}, 48.0f, kNeonYellow);
  u::Label(e, u::Node(e, panel, "Hint", {0.5f, 0.0f}, {520.0f, 40.0f}, {0.0f, 142.0f}), "Press ESC again to quit", 24.0f,
           u::kCream);
  fw::Button& cancel = u::TextButton(e, panel, "CancelQuitGame", {0.5f, 1.0f}, {230.0f, 76.0f}, {-70.0f, -80.0f},
                                     "button_green", "CANCEL", 30.0f);
  // The string has to match the message name the controller answers to; a rename there must be
  // repeated here.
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
