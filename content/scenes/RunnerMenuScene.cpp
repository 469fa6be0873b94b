/*
 * Builds a still view of the shaft and lays the menu's canvas over it. The world comes first
 * because its piece templates supply the slices behind the menu, and the controller object comes
 * before the canvas because most buttons send it their messages by name. The sound switch is the
 * exception and answers its own button. Clips are fetched through the scene's RunnerClips holder
 * and passed on as ids.
 */
#include "content/scenes/RunnerMenuScene.h"

#include "content/runner/RunnerBlink.h"
#include "content/runner/RunnerClips.h"
#include "content/runner/RunnerPanels.h"
#include "content/runner/RunnerPieces.h"
#include "content/runner/RunnerWorld.h"
#include "content/ui/UiKit.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/view/MeshRenderer.h"
#include "runner/GamePlay_GameController.h"
#include "runner/MainMenu_ButtonController.h"
#include "runner/MuteButton.h"
#include "runner/MuteMusic.h"

namespace content {

namespace {
namespace u = content::ui;
namespace r = content::runner;
using glm::vec4;
} // namespace

void BuildRunnerMenuScene(fw::Engine& e) {
  r::RunnerClips& clips = r::RunnerClips::Of(e);
  clips.playMusic = true;
  // Behind the menu: the top of the shaft, a few slices of it, and the ball waiting on the ledge.
  r::RunnerWorld world = r::BuildRunnerWorld(e, -1.0f);
  // Indices into world.pieces, so that list needs at least ten entries, and reordering it changes
  // the picture behind the menu.
  const int shown[] = {3, 5, 8, 6, 1, 9};
  // Each slice sits 2 units below the one before: the last, i = 5, is 10 units under kFirstPieceY.
  for (int i = 0; i < 6; ++i)
    e.Instantiate(*world.pieces[size_t(shown[i])], glm::vec3(0.0f, r::kFirstPieceY - 2.0f * float(i), 0.0f),
                  glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  fw::GameObject& ball = e.CreateObject("MetalBall");
  ball.transform().SetLocalPosition({r::kBallStart.x, r::kStartLedgeY - 0.4f, 0.0f});
  r::DressBall(e, ball);

  fw::GameObject& controller = e.CreateObject("MainMenu");
  MainMenu_ButtonController& menu = controller.AddComponent<MainMenu_ButtonController>();
  controller.AddComponent<MuteMusic>();
  menu.clickSound = clips.Clip("click");
  menu.clickSound2 = clips.Clip("runner-start");
  menu.TapToPlaySceneName = r::kPlayScene;

  fw::GameObject& canvas = u::Canvas(e, "Canvas");
  fw::GameObject& shade = u::Fill(e, canvas, "Shade");
  // The shade covers the whole canvas, so it must not be a raycast target, or it could take
  // presses meant for other things.
  u::Picture(shade, "", vec4(0.02f, 0.02f, 0.06f, 0.35f)).raycastTarget = false;
  r::ArcadeTitle(e, canvas, "Title", "BALL RUNNER", {0.5f, 0.0f}, {1000.0f, 150.0f}, {0.0f, 130.0f}, 120.0f, r::kNeonYellow);
  u::Label(e, u::Node(e, canvas, "Subtitle", {0.5f, 0.0f}, {900.0f, 40.0f}, {0.0f, 300.0f}),
           "Fall as deep as you can. Mind the spikes.", 28.0f, r::kNeonCyan);

  // The whole middle of the screen is the play button, so a tap anywhere there starts.
  fw::GameObject& tap = u::Node(e, canvas, "TapToPlay", {0.5f, 0.5f}, {1280.0f, 300.0f}, {0.0f, 60.0f});
  // Fully transparent, but still a raycast target, which gives the button an area to be pressed
  // on.
  u::Picture(tap, "", vec4(0.0f));
  fw::Button& tapButton = tap.AddComponent<fw::Button>();
  // A scale of 1 keeps the wide area and its text from shrinking while pressed.
  tapButton.pressedScale = 1.0f;
  // The string must match a message name that a component on the controller declares; the compiler
  // does not check it.
  tapButton.AddMessageListener(controller, "TapToPlay");
  fw::Text& tapText = u::Label(e, u::Node(e, tap, "Text", {0.5f, 0.5f}, {800.0f, 80.0f}), "TAP TO PLAY", 64.0f, u::kCream);
  tap.AddComponent<r::RunnerBlink>().label = tapText;

  fw::GameObject& best = u::Node(e, canvas, "BestScore", {0.5f, 1.0f}, {520.0f, 60.0f}, {0.0f, -170.0f});
  u::Picture(best, "panel_dark", r::kBoxTint).raycastTarget = false;
  // Read once while the scene is built, with 0 when no score is stored, so the label shows a new
  // best only after the menu is built again.
  u::Label(e, u::Fill(e, best, "Text", 4.0f),
           "BEST SCORE : " + std::to_string(fw::Store().GetInt(GamePlay_GameController::kBestScoreKey, 0)), 34.0f,
           r::kNeonCyan);

  u::IconButton(e, canvas, "Rate", {0.5f, 1.0f}, 92.0f, {-130.0f, -70.0f}, "icon_star", "button_orange")
      .AddMessageListener(controller, "Rate");
  u::IconButton(e, canvas, "LeaderBoard", {0.5f, 1.0f}, 92.0f, {0.0f, -70.0f}, "icon_medal", "button_orange")
      .AddMessageListener(controller, "LeaderBoard");
  fw::Button& muteButton = u::IconButton(e, canvas, "MuteToggle", {0.5f, 1.0f}, 92.0f, {130.0f, -70.0f}, "icon_sound_on", "button_blue");
  MuteButton& mute = muteButton.gameObject().AddComponent<MuteButton>();
  mute.mute = "icon_sound_off";
  mute.notMute = "icon_sound_on";
  // Both lookups are dereferenced directly, so IconButton has to give the button a child named
  // "Icon" that carries an Image.
  mute.image = *muteButton.gameObject().Find("Icon")->GetComponent<fw::Image>();
  mute.clickSound = clips.Clip("click");
  // Sent to the button's own object, because MuteButton sits there and not on the controller.
  muteButton.AddMessageListener(muteButton.gameObject(), "MuteToggle");

  menu.QuitGameUI = r::BuildQuitPanel(e, canvas, controller, clips.Clip("click"));
}

} // namespace content
