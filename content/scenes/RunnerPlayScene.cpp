/*
 * Assembles a playable run of the shaft and wires its parts together. The world and camera are
 * made first, then what rides on the camera, the ball, the slice generator and the controllers,
 * and last the canvas with its panels. GamePlay_GameController is the hub: it is handed the ball,
 * generator, camera, theme, labels and panels, while the buttons reach its object through messages
 * sent by name. The order matters where a later step looks up or refers to something built
 * earlier. A second builder wraps the same scene and adds a component that moves the theme on at
 * the start.
 */
#include "content/scenes/RunnerPlayScene.h"

#include "channel/Constant.h"
#include "content/runner/RunnerBallMarker.h"
#include "content/runner/RunnerClips.h"
#include "content/runner/RunnerPanels.h"
#include "content/runner/RunnerPieces.h"
#include "content/runner/RunnerWorld.h"
#include "content/ui/UiKit.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelAnimation.h"
#include "platform/view/MeshRenderer.h"
#include "runner/GamePlay_ButtonController.h"
#include "runner/GamePlay_GameController.h"
#include "runner/GamePlay_ThemeController.h"
#include "runner/HouseInterstitial.h"
#include "runner/MetalBallController.h"
#include "runner/MuteMusic.h"
#include "runner/MyCameraMove.h"
#include "runner/MyObstacleGenerator.h"
#include "runner/MyObstacleRemover.h"

#include <glm/gtc/matrix_transform.hpp>

namespace content {

namespace {

namespace u = content::ui;
namespace r = content::runner;
using glm::vec3;
using glm::vec4;

// The view's riders, in the camera's frame (the shaft's plane is kViewDistance ahead): the deadly spike
// ceiling at the top of the view, the bar in front that hides the slices leaving it, the remover above the
// bar, and the point collected items fly to (in front of the bar, under the score).
void BuildViewRiders(fw::Engine& e, fw::GameObject& cam) {
  const float z = r::kViewDistance;
  fw::GameObject& ceiling = e.CreateObject("Ceiling", &cam);
  ceiling.transform().SetLocalPosition({0.0f, 5.55f, z});
  ceiling.tag = "Dead";
  fw::BoxCollider& deadly = ceiling.AddComponent<fw::BoxCollider>();
  // As wide as the shaft, so there is no way round it. Centred at 5.55 and 0.5 high, it reaches
  // from 5.3 to 5.8 above the camera's centre.
  deadly.size = {2.0f * r::kShaftHalfWidth, 0.5f, 1.4f};
  deadly.isTrigger = true;
  // Kinematic, so the body follows the camera it hangs from and is not moved by gravity or
  // contacts.
  ceiling.AddComponent<fw::Rigidbody>().isKinematic = true;
  fw::MeshData look;
  // The cones are 0.38 wide and 0.4 apart, which leaves 0.02 between neighbours; starting 0.2 in
  // from the wall keeps the first one inside the shaft. Each is turned half round about Z before
  // it is moved, so that it points down; with the two matrices swapped, the offset would be turned
  // as well.
  for (float x = -r::kShaftHalfWidth + 0.2f; x < r::kShaftHalfWidth; x += 0.4f)
    fw::MeshBuilder::Append(look, fw::MeshBuilder::Cone(0.19f, 0.5f, 6, vec4(0.9f, 0.92f, 0.96f, 1.0f)),
                            glm::translate(glm::mat4(1.0f), vec3(x, 0.0f, -0.1f)) *
                                glm::rotate(glm::mat4(1.0f), glm::radians(180.0f), vec3(0.0f, 0.0f, 1.0f)));
  // In the ceiling's frame the bar runs from 1.95 - 1.7 = 0.25 to 3.65, which is 5.8 to 9.2 above
  // the camera's centre. Negative z is towards the camera, so it stands in front of the slices.
  fw::MeshBuilder::Append(look, fw::MeshBuilder::Box({40.0f, 3.4f, 0.4f}, vec4(0.16f, 0.10f, 0.16f, 1.0f)),
                          glm::translate(glm::mat4(1.0f), vec3(0.0f, 1.95f, -0.9f)));
  // The bar's front face is at -0.9 - 0.2 = -1.1. This strip reaches to -1.17, so it stands out
  // from the face and does not flicker against it.
  fw::MeshBuilder::Append(look, fw::MeshBuilder::Box({40.0f, 0.12f, 0.1f}, vec4(0.95f, 0.25f, 0.3f, 1.0f)),
                          glm::translate(glm::mat4(1.0f), vec3(0.0f, 0.3f, -1.12f)));
  fw::MeshRenderer& lookRenderer = ceiling.AddComponent<fw::MeshRenderer>();
  // Spikes, bar and strip are merged into one mesh, so a single renderer draws them all.
  lookRenderer.mesh = std::make_shared<const fw::MeshData>(fw::MeshBuilder::Faceted(look));
  lookRenderer.material.vertexColours = true;
  lookRenderer.material.emission = vec3(0.05f, 0.02f, 0.03f);
  lookRenderer.material.receiveShadows = false;
  lookRenderer.material.castShadows = false;

  fw::GameObject& remover = e.CreateObject("Remover", &cam);
  // The volume begins at 9.6 - 0.5 = 9.1, just below the bar's upper edge at 9.2, so a slice that
  // touches it from below is still behind the bar there. Lowering the volume or shortening the bar
  // could let slices vanish in view.
  remover.transform().SetLocalPosition({0.0f, 9.6f, z});
  fw::BoxCollider& volume = remover.AddComponent<fw::BoxCollider>();
  volume.size = {40.0f, 1.0f, 4.0f};
  volume.isTrigger = true;
  remover.AddComponent<fw::Rigidbody>().isKinematic = true;
  remover.AddComponent<MyObstacleRemover>();

  // Under the score box at the top left of the screen (the view's left is the world's +X).
  e.CreateObject("Score_Position", &cam).transform().SetLocalPosition({7.5f, 5.1f, z - 1.5f});
}

// Makes the body and its look only. MetalBallController is added by the caller later, when the
// controller object and the camera's score point it refers to exist.
fw::GameObject& BuildBall(fw::Engine& e) {
  fw::GameObject& ball = e.CreateObject("MetalBall");
  ball.transform().SetLocalPosition(r::kBallStart);
  ball.AddComponent<fw::SphereCollider>().radius = r::kBallRadius;
  fw::Rigidbody& body = ball.AddComponent<fw::Rigidbody>();
  body.mass = 1.0f;
  // The ball slides, it does not roll: its own frame stays the shaft's, so steering is always sideways.
  body.FreezeRotation();
  r::DressBall(e, ball);
  return ball;
}

// Builds the panel hidden and stores its two score labels in the game controller, which therefore
// has to exist already. The caller keeps the returned root as GameOver_UI.
fw::GameObject& BuildGameOverPanel(fw::Engine& e, fw::GameObject& canvas, fw::GameObject& controller,
                                   GamePlay_GameController& game) {
  fw::GameObject& root = u::Fill(e, canvas, "GameOver_UI");
  u::Picture(root, "", r::kShade);
  root.AddComponent<fw::PanelAnimation>();
  fw::GameObject& panel = u::Node(e, root, "Panel", {0.5f, 0.5f}, {600.0f, 500.0f}, {0.0f, -10.0f});
  u::Picture(panel, "panel_dark", r::kPanelTint);
  r::ArcadeTitle(e, panel, "Title", "GAME OVER", {0.5f, 0.0f}, {560.0f, 90.0f}, {0.0f, 40.0f}, 66.0f, r::kNeonYellow);
  game.GameOver_Score_Show = u::Label(e, u::Node(e, panel, "GameOver_Score_Show", {0.5f, 0.0f}, {560.0f, 56.0f}, {0.0f, 140.0f}),
                                      "SCORE : 0", 40.0f, u::kCream);
  game.GameOver_BestScore_Show = u::Label(e, u::Node(e, panel, "GameOver_BestScore_Show", {0.5f, 0.0f}, {560.0f, 46.0f},
                                                     {0.0f, 202.0f}),
                                          "BEST SCORE : 0", 32.0f, r::kNeonCyan);
  // Each button sends its own name to the controller object, so renaming a message there means
  // changing the string here too.
  auto wire = [&](fw::Button& b, const char* op) { b.AddMessageListener(controller, op); };
  wire(u::TextButton(e, panel, "GameOver_Retry", {0.5f, 1.0f}, {250.0f, 84.0f}, {-135.0f, -130.0f}, "button_green", "RETRY", 36.0f),
       "GameOver_Retry");
  wire(u::TextButton(e, panel, "GameOver_Home", {0.5f, 1.0f}, {250.0f, 84.0f}, {135.0f, -130.0f}, "button_blue", "HOME", 36.0f),
       "GameOver_Home");
  wire(u::IconButton(e, panel, "GameOver_Rate", {0.5f, 1.0f}, 80.0f, {-120.0f, -40.0f}, "icon_star", "button_orange"),
       "GameOver_Rate");
  wire(u::IconButton(e, panel, "GameOver_LeaderBoard", {0.5f, 1.0f}, 80.0f, {0.0f, -40.0f}, "icon_medal", "button_orange"),
       "GameOver_LeaderBoard");
  wire(u::IconButton(e, panel, "GameOver_MoreGame", {0.5f, 1.0f}, 80.0f, {120.0f, -40.0f}, "icon_gift", "button_orange"),
       "GameOver_MoreGame");
  // Switched off last, when the panel is complete; the scores in its labels are placeholders until
  // then.
  root.SetActive(false);
  return root;
}

// The house interstitial: a full-screen card for the maker's other games, closed by its button.
void BuildHouseAdvert(fw::Engine& e, fw::GameObject& canvas) {
  // The name comes from the game controller's constant, so both sides agree on how the host is
  // found.
  fw::GameObject& host = e.CreateObject(GamePlay_GameController::advertObjectName);
  HouseInterstitial& ads = host.AddComponent<HouseInterstitial>();
  fw::GameObject& panel = u::Fill(e, canvas, "HouseAdvert");
  u::Picture(panel, "", vec4(0.02f, 0.03f, 0.08f, 0.94f));
  panel.AddComponent<fw::PanelAnimation>();
  r::ArcadeTitle(e, panel, "Title", "MORE GAMES", {0.5f, 0.4f}, {900.0f, 110.0f}, {0.0f, 0.0f}, 84.0f, r::kNeonCyan);
  u::Label(e, u::Node(e, panel, "Line", {0.5f, 0.55f}, {900.0f, 50.0f}), "Dinosaurs, pets and metal balls from Fenwold Studio",
           28.0f, u::kCream);
  // The message goes to the host and not to the panel, as HouseInterstitial sits on the host,
  // which stays active while the panel is hidden.
  u::TextButton(e, panel, "CloseAd", {0.5f, 0.75f}, {240.0f, 76.0f}, {0.0f, 0.0f}, "button_red", "CLOSE", 30.0f)
      .AddMessageListener(host, "CloseAd");
  ads.panel = panel;
  panel.SetActive(false);
}

} // namespace

// Takes an engine to fill and keeps nothing itself: world is a local bundle of pointers, and what
// must last is passed on to components as references.
void BuildRunnerPlayScene(fw::Engine& e) {
  r::RunnerClips& clips = r::RunnerClips::Of(e);
  clips.playMusic = true;
  const float cameraY = -1.0f;
  r::RunnerWorld world = r::BuildRunnerWorld(e, cameraY);
  fw::GameObject& cam = *world.camera;
  MyCameraMove& move = cam.AddComponent<MyCameraMove>();
  move.speed = kRunnerStartSpeed;
  // Straight down: the view sinks at the start speed, and the riders hung from the camera sink
  // with it.
  move.direction = vec3(0.0f, -1.0f, 0.0f);
  // Must run before the ball is wired up below, because that looks for "Score_Position" among the
  // camera's children.
  BuildViewRiders(e, cam);

  fw::GameObject& ball = BuildBall(e);
  fw::GameObject& generatorObject = e.CreateObject("ObstacleGenerator");
  generatorObject.transform().SetLocalPosition({0.0f, r::kFirstPieceY, 0.0f});
  MyObstacleGenerator& generator = generatorObject.AddComponent<MyObstacleGenerator>();
  generator.player = ball;
  // Keeps the order of world.pieces, so an index means the same piece in both lists.
  for (fw::GameObject* piece : world.pieces) generator.Obstacles.push_back(*piece);

  fw::GameObject& controller = e.CreateObject("GameController");
  GamePlay_GameController& game = controller.AddComponent<GamePlay_GameController>();
  GamePlay_ButtonController& buttons = controller.AddComponent<GamePlay_ButtonController>();
  controller.AddComponent<MuteMusic>();
  buttons.clickSound = clips.Clip("click");
  buttons.HomeSceneName = r::kMenuScene;
  game.player = ball;
  game.ObstacleGenerator = generatorObject;
  game.MyCamera = cam;
  game.ThemeController = *world.theme;
  game.DeadSound = clips.Clip("runner-dead");

  MetalBallController& metal = ball.AddComponent<MetalBallController>();
  metal.getBallSound = clips.Clip("runner-pickup");
  metal.hitSound = clips.Clip("runner-hit");
  metal.hit_Effect = r::BuildHitSparkTemplate(e);
  metal.Dead_Effect = r::BuildDeadEffectTemplate(e);
  // The point is a child of the camera, so it keeps its place on the screen while the view
  // scrolls.
  metal.Score_Position = cam.Find("Score_Position");
  metal.GameController = controller;

  fw::GameObject& canvas = u::Canvas(e, "Canvas");
  fw::GameObject& playing = u::Fill(e, canvas, "Playing");
  playing.AddComponent<fw::PanelAnimation>().style = fw::PanelAnimationStyle::SlideFromTop;
  fw::GameObject& scoreBox = u::Node(e, playing, "ScoreBox", {0.0f, 0.0f}, {320.0f, 70.0f}, {24.0f, 24.0f});
  u::Picture(scoreBox, "panel_dark", r::kBoxTint).raycastTarget = false;
  game.Score_Show = u::Label(e, u::Fill(e, scoreBox, "Score_Show", 4.0f), "SCORE : 0", 40.0f, r::kNeonYellow);
  u::Label(e, u::Node(e, playing, "Hint", {1.0f, 0.0f}, {360.0f, 64.0f}, {-24.0f, 28.0f}),
           "Steer: A / D, arrows, mouse, gamepad\nESC: quit", 19.0f, vec4(1.0f, 1.0f, 1.0f, 0.75f),
           fw::TextAnchor::UpperRight);
  // The ball's marker at the bottom edge, for while it has fallen ahead of the view.
  fw::GameObject& marker = u::Node(e, playing, "BallMarker", {0.5f, 1.0f}, {120.0f, 76.0f}, {0.0f, -8.0f});
  u::Picture(marker, "panel_dark", r::kBoxTint).raycastTarget = false;
  u::Label(e, u::Node(e, marker, "Arrow", {0.5f, 1.0f}, {120.0f, 36.0f}, {0.0f, -4.0f}), "▼", 30.0f, r::kNeonYellow);
  // Placed on the Playing node and not on the marker, because the marker starts inactive and a
  // component on it could not run to bring it back.
  r::RunnerBallMarker& follow = playing.AddComponent<r::RunnerBallMarker>();
  follow.label = u::Label(e, u::Node(e, marker, "Depth", {0.5f, 0.0f}, {120.0f, 36.0f}, {0.0f, 4.0f}), "0 m", 24.0f, u::kCream);
  follow.ball = ball;
  follow.view = cam;
  follow.marker = marker;
  marker.SetActive(false);
  game.Playing = playing;
  // The call also fills the game controller's two score labels, not just the panel reference.
  game.GameOver_UI = BuildGameOverPanel(e, canvas, controller, game);
  game.QuitGameUI = r::BuildQuitPanel(e, canvas, controller, clips.Clip("click"));
  // With any other setting neither the host nor its panel is created, so a lookup of the host by
  // name finds nothing.
  if (Constant::settings().adsInterstitial == "house") BuildHouseAdvert(e, canvas);
}

} // namespace content

namespace content {

namespace {
// Moves the theme on at the scene's start and lets the colour settle at once.
class RunnerThemePreset : public fw::Behaviour<RunnerThemePreset> {
public:
  // How many times the theme is moved on; 0 leaves it at the level it starts with.
  int levels = 0;
  // Starts the theme by hand before the first step, so the steps do not depend on which component
  // the engine starts first. Without a theme on the same object it does nothing.
  void Start() override {
    auto* theme = gameObject().GetComponent<GamePlay_ThemeController>();
    if (!theme) return;
    theme->Start();
    for (int i = 0; i < levels; ++i) theme->BlockLevelUp();
    // Copies the reached level's colour straight into the base. The level is used as an index
    // here, so the steps must leave it within Block_Lv.
    theme->Block_Base->colour = theme->Block_Lv[size_t(theme->level)].colour;
  }
};
} // namespace

// Adds the preset to the theme's own object, since it looks for the theme beside itself. The level
// count is set after the component is added, which is in time because Start runs later. If no
// "ThemeController" is found, the plain play scene remains.
void BuildRunnerThemeTestScene(fw::Engine& engine, int levels) {
  BuildRunnerPlayScene(engine);
  if (fw::GameObject* theme = engine.Find("ThemeController")) theme->AddComponent<RunnerThemePreset>().levels = levels;
}

} // namespace content
