// The ball-runner's rules on small fixtures: the score and what it signals, the scroll speed's steps, the
// theme's cycle and easing, the game over (best score, advert, panels), the quit panel, TapToPlay's single
// load, the sound switch, and the lifetimes of collected items and sparks.
#include "channel/Fading.h"
#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/os/ApplicationFlags.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/store/MemoryStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "runner/GamePlay_GameController.h"
#include "runner/GamePlay_ThemeController.h"
#include "runner/MainMenu_ButtonController.h"
#include "runner/MetalBallController.h"
#include "runner/MuteButton.h"
#include "runner/MyBallItem.h"
#include "runner/MyCameraMove.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Plays the runner's components in a bare engine and checks their rules through public fields,
// recorded messages and saved values. The RunnerRules fixture installs the store, registers small
// scenes and steps time in frames of 1/80 s, so 80 frames make one second. Tests drive a component
// by named message, direct call or queued input, then read back what changed. MessageLog stands in
// for the receivers of the controller's messages. RunnerBall adds a physics world with a ball, a
// floor and a wall to the same fixture.
constexpr float kFrame = 1.0f / 80.0f;

// Counts the named messages its object receives.
class MessageLog : public fw::Behaviour<MessageLog> {
public:
  // One map serves all recorders, so a count tells which message was sent but not which object
  // received it. It outlives scene loads, so a test that counts from zero must clear it first.
  // Reading a name that never arrived gives 0, because operator[] creates the entry.
  static inline std::map<std::string, int> counts;
  void SpeedUp() { ++counts["SpeedUp"]; }
  void BlockLevelUp() { ++counts["BlockLevelUp"]; }
  void ShowAdsOnFail() { ++counts["ShowAdsOnFail"]; }
  void SetStop() { ++counts["SetStop"]; }
  // Ties each message name to its method. A new message needs both a method and an entry here
  // before SendMessage can find it by name.
  static void DeclareMessages(fw::MessageTableBuilder<MessageLog>& t) {
    t.Add("SpeedUp", &MessageLog::SpeedUp);
    t.Add("BlockLevelUp", &MessageLog::BlockLevelUp);
    t.Add("ShowAdsOnFail", &MessageLog::ShowAdsOnFail);
    t.Add("SetStop", &MessageLog::SetStop);
  }
};

class RunnerRules : public ::testing::Test {
protected:
  // Puts process-wide state (store, input, quit request, message counts, the controller's run
  // counter) to a known start, since each test gets a new fixture but the statics carry over from
  // the test before.
  void SetUp() override {
    fw::InstallStore(&store);
    fw::Input::Reset();
    fw::ClearQuitRequest();
    MessageLog::counts.clear();
    GamePlay_GameController::count = 0;
    engine.AddSystem(&input);
    // Static, so the scene builder below can count loads without capturing the fixture; it is set
    // back to zero for each test and read through loadsOfPlay.
    static int loads = 0;
    loadsOfPlay = &loads;
    loads = 0;
    fw::Engine::RegisterScene("RunnerRules_Empty", [](fw::Engine&) {});
    fw::Engine::RegisterScene("RunnerRules_Play", [](fw::Engine& e) {
      ++loads;
      e.CreateObject("PlayRoot");
    });
    // This builder captures the fixture and writes its game pointer, so the scene may be loaded
    // only while this fixture is alive. Registering it in each SetUp ties it to the current one.
    fw::Engine::RegisterScene("RunnerRules_Game", [this](fw::Engine& e) { BuildGame(e); });
    engine.LoadSceneNow("RunnerRules_Empty");
  }
  void TearDown() override {
    // The engine shuts down first, while the store is still installed, so objects being torn down
    // can still reach it. The resets after it keep a mute, a pause or a quit request from leaking
    // into the next test.
    engine.Shutdown();
    fw::InstallStore(nullptr);
    fw::Input::Reset();
    fw::ClearQuitRequest();
    MuteButton::isMute = false;
    fw::GlobalAudio().SetListenerPause(false);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame(kFrame);
  }
  void PressKey(const char* key) {
    // The tap is only queued here; the frame that follows is what lets components see it. Each
    // call therefore also advances the game by one frame.
    fw::Input::QueueKeyTap(key);
    Frames(1);
  }

  // A play scene's controller with recorders in place of the view, the theme and the advertisement object.
  void BuildGame(fw::Engine& e) {
    fw::GameObject& o = e.CreateObject("GameController");
    game = &o.AddComponent<GamePlay_GameController>();
    fw::GameObject& view = e.CreateObject("View");
    view.AddComponent<MessageLog>();
    fw::GameObject& theme = e.CreateObject("Theme");
    theme.AddComponent<MessageLog>();
    // The controller gets no reference to this object: it is found by its name, which is why the
    // name comes from the controller's own constant.
    e.CreateObject(GamePlay_GameController::advertObjectName).AddComponent<MessageLog>();
    // These references are filled in after AddComponent but before the first frame, which
    // StartGame runs once the scene is built.
    game->MyCamera = view;
    game->ThemeController = theme;
    game->ObstacleGenerator = e.CreateObject("Generator");
    game->Playing = e.CreateObject("Playing");
    game->GameOver_UI = e.CreateObject("GameOver_UI");
    game->QuitGameUI = e.CreateObject("QuitGameUI");
    game->Score_Show = e.CreateObject("Score_Show").AddComponent<fw::Text>();
    game->GameOver_Score_Show = e.CreateObject("GameOver_Score_Show").AddComponent<fw::Text>();
    game->GameOver_BestScore_Show = e.CreateObject("GameOver_BestScore_Show").AddComponent<fw::Text>();
  }
  // Loads a fresh game scene and runs one frame so its components have started. The returned
  // reference belongs to that scene, so the next call replaces it and an older reference must not
  // be used.
  GamePlay_GameController& StartGame() {
    engine.LoadSceneNow("RunnerRules_Game");
    Frames(1);
    return *game;
  }

  // Declared before the engine, so it is destroyed after it: members go in reverse order of
  // declaration.
  fw::MemoryStore store;
  fw::Engine engine;
  fw::InputSystem input;
  GamePlay_GameController* game = nullptr;
  int* loadsOfPlay = nullptr;
};

TEST_F(RunnerRules, TheScoreIsTheDepthAndEachNewMultipleSignalsOnce) {
  GamePlay_GameController& g = StartGame();
  struct Case {
    float height;
    int score;
  };
  // The score is the whole part of half the distance from height 2, in either direction: -10 gives
  // 12 / 2 = 6, -1 gives 1.5 and so 1, 4.5 gives 1.25 and so 1, and -97.9 gives 49.95 and so 49.
  for (Case c : {Case{-10.0f, 6}, Case{2.0f, 0}, Case{2.9f, 0}, Case{-1.0f, 1}, Case{4.5f, 1}, Case{-97.9f, 49}})
    EXPECT_EQ((g.UpdateScore(c.height), g.Score), c.score) << "height " << c.height;
  EXPECT_EQ(g.Score_Show.get()->text, "SCORE : 49");

  // Falling from 2 to -8 passes 5 once, however many steps the ball stays there.
  MessageLog::counts.clear();
  // The fall ends at about -8.5, which is 10.5 / 2 = 5.25 and scores 5. Starting again at score 0
  // must not signal, although 0 is a multiple of 5 too.
  for (float y = 2.0f; y >= -8.5f; y -= 0.05f) g.UpdateScore(y);
  for (int i = 0; i < 10; ++i) g.UpdateScore(-8.2f);
  EXPECT_EQ(MessageLog::counts["SpeedUp"], 1);
  EXPECT_EQ(MessageLog::counts["BlockLevelUp"], 0);
  // Passing 50 speeds up and moves the theme on.
  MessageLog::counts.clear();
  // Height -96 scores 49 and -99 scores 50 (101 / 2 = 50.5), so the loop crosses one boundary. 50
  // is a multiple of both 5 and 50, hence one signal of each kind.
  for (float y = -96.0f; y >= -99.0f; y -= 0.05f) g.UpdateScore(y);
  EXPECT_EQ(g.Score, 50);
  EXPECT_EQ(MessageLog::counts["SpeedUp"], 1);
  EXPECT_EQ(MessageLog::counts["BlockLevelUp"], 1);
}

// The step depends on the current speed: 0.1 below 2, 0.05 from there to 3, then 0.01 up to the
// limit of 4. Starting at 1.95 makes the first call take the large step and the second the middle
// one.
TEST(MyCameraMoveRules, SpeedUpStepsShrinkAndStopAtFour) {
  MyCameraMove view;
  view.speed = 1.95f;
  const float expected[] = {2.05f, 2.10f, 2.15f};
  for (float e : expected) {
    view.SpeedUp();
    EXPECT_NEAR(view.speed, e, 1e-5f);
  }
  float last = view.speed;
  while (last < 3.0f) {
    view.SpeedUp();
    EXPECT_NEAR(view.speed - last, 0.05f, 1e-4f) << "from " << last;
    last = view.speed;
  }
  // About 100 steps of 0.01 lead from 3 to 4, so 200 calls also exercise the limit. The step size
  // is not checked from 3.99 on, where the limit may shorten it.
  for (int i = 0; i < 200; ++i) {
    view.SpeedUp();
    EXPECT_LE(view.speed, 4.0f);
    if (last < 3.99f) EXPECT_NEAR(view.speed - last, 0.01f, 1e-4f) << "from " << last;
    last = view.speed;
  }
  EXPECT_EQ(view.speed, 4.0f);
}

TEST_F(RunnerRules, TheThemeCyclesItsLevelsAndEasesToEachColour) {
  fw::GameObject& o = engine.CreateObject("Theme");
  GamePlay_ThemeController& theme = o.AddComponent<GamePlay_ThemeController>();
  theme.Block_Base = std::make_shared<fw::Material>();
  theme.Block_Lv.resize(3);
  theme.Block_Lv[0].colour = {1.0f, 0.0f, 0.0f, 1.0f};
  theme.Block_Lv[1].colour = {0.0f, 1.0f, 0.0f, 1.0f};
  theme.Block_Lv[2].colour = {0.0f, 0.0f, 1.0f, 1.0f};
  Frames(1);
  EXPECT_EQ(theme.Block_Base->colour, theme.Block_Lv[0].colour);
  EXPECT_FALSE(theme.isActiveChange);

  // No frame runs between these messages, so the level moves on while the material keeps its first
  // colour, red. The last level, 1, makes green the target of the ease below.
  for (int expected : {1, 2, 0, 1}) {
    o.SendMessage("BlockLevelUp");
    EXPECT_EQ(theme.level, expected);
  }
  EXPECT_TRUE(theme.isActiveChange);
  // One step moves the colour 0.02 of the way (the step time), from red towards green.
  const glm::vec4 before = theme.Block_Base->colour;
  theme.FixedUpdate();
  EXPECT_NEAR(theme.Block_Base->colour.g, before.g + 0.02f * (1.0f - before.g), 1e-5f);
  // Counts the step already taken above. Each step closes 2% of the remaining gap, so after 200
  // steps about 0.98^200 = 1.8% is left; the cap of 10000 ends the loop if the ease never
  // finishes.
  int steps = 1;
  while (theme.isActiveChange && steps < 10000) theme.FixedUpdate(), ++steps;
  EXPECT_EQ(theme.Block_Base->colour, theme.Block_Lv[1].colour) << "the last step lands exactly";
  EXPECT_GT(steps, 200) << "an ease, not a jump";
}

TEST_F(RunnerRules, GameOverKeepsTheBestScoreUnlessBeatenAndEndsTheRun) {
  struct Case {
    int stored;  // -1: no stored best
    int score;
    int best;
  };
  // Covers a best that stands, one that is beaten, none stored at all, and a tie. The store is
  // emptied each time so one case's result cannot become the next one's best.
  for (Case c : {Case{120, 80, 120}, Case{50, 80, 80}, Case{-1, 7, 7}, Case{80, 80, 80}}) {
    store.DeleteAll();
    if (c.stored >= 0) store.SetInt("BestScore", c.stored);
    GamePlay_GameController& g = StartGame();
    g.Score = c.score;
    g.gameObject().SendMessage("GameOver");
    Frames(1);
    EXPECT_EQ(store.GetInt("BestScore", -1), c.best) << c.stored << " / " << c.score;
    EXPECT_EQ(g.GameOver_BestScore_Show.get()->text, "BEST SCORE : " + std::to_string(c.best));
    EXPECT_EQ(g.GameOver_Score_Show.get()->text, "SCORE : " + std::to_string(c.score));
    EXPECT_TRUE(g.isGameOver);
    EXPECT_FALSE(engine.Find("Playing"));
    EXPECT_TRUE(engine.Find("GameOver_UI"));
    EXPECT_FALSE(engine.Find("Generator")) << "the generator is removed";
  }
  // One SetStop for each of the four runs; the counts are not cleared between cases.
  EXPECT_EQ(MessageLog::counts["SetStop"], 4);
}

TEST_F(RunnerRules, TheAdvertIsAskedForOnEveryThirdRunOnly) {
  std::vector<int> asked;
  // The controller's static run counter survives the scene reload in StartGame, which is how a
  // rule across runs can work. It ends at 7 although GameOver is sent 14 times, so a repeat within
  // a run is not counted.
  for (int run = 1; run <= 7; ++run) {
    MessageLog::counts.clear();
    StartGame().gameObject().SendMessage("GameOver");
    game->gameObject().SendMessage("GameOver"); // a second touch in the same run changes nothing
    if (MessageLog::counts["ShowAdsOnFail"] > 0) asked.push_back(run);
    EXPECT_LE(MessageLog::counts["ShowAdsOnFail"], 1);
  }
  EXPECT_EQ(asked, (std::vector<int>{3, 6}));
  EXPECT_EQ(GamePlay_GameController::count, 7);
}

TEST_F(RunnerRules, EscapeOpensTheQuitPanelEscapeAgainQuitsCancelCloses) {
  // The same rule in both scenes: the play scene's controller and the menu's.
  GamePlay_GameController& g = StartGame();
  EXPECT_FALSE(engine.Find("QuitGameUI")) << "hidden at start";
  PressKey("Escape");
  EXPECT_TRUE(g.isQuitGame);
  EXPECT_TRUE(engine.Find("QuitGameUI"));
  g.CancelQuitGame();
  EXPECT_FALSE(g.isQuitGame);
  EXPECT_FALSE(engine.Find("QuitGameUI"));
  // Cancelling has to bring back the first stage: this press opens the panel again without
  // quitting, and the next one quits.
  PressKey("Escape");
  EXPECT_FALSE(fw::QuitRequested());
  PressKey("Escape");
  EXPECT_TRUE(fw::QuitRequested());

  fw::ClearQuitRequest();
  engine.LoadSceneNow("RunnerRules_Empty");
  fw::GameObject& panel = engine.CreateObject("MenuQuit");
  panel.SetActive(false);
  MainMenu_ButtonController& menu = engine.CreateObject("Menu").AddComponent<MainMenu_ButtonController>();
  menu.QuitGameUI = panel;
  PressKey("Escape");
  EXPECT_TRUE(menu.isQuitGame);
  EXPECT_TRUE(panel.activeSelf());
  PressKey("Escape");
  EXPECT_TRUE(fw::QuitRequested());
}

TEST_F(RunnerRules, TapToPlayLoadsThePlaySceneOnceAfterTheFade) {
  Fading::Ensure(engine);
  MainMenu_ButtonController& menu = engine.CreateObject("Menu").AddComponent<MainMenu_ButtonController>();
  menu.TapToPlaySceneName = "RunnerRules_Play";
  // Three requests reach the menu before the fade ends: two calls and the key. The load falls
  // between frame 61 (0.76 s) and frame 101 (1.26 s), and the last 120 frames would reveal a
  // second one.
  menu.TapToPlay();
  menu.TapToPlay();
  PressKey("Space"); // the keyboard's TAP TO PLAY
  Frames(60);        // 0.75 s: still fading
  EXPECT_EQ(*loadsOfPlay, 0);
  Frames(40);
  EXPECT_EQ(*loadsOfPlay, 1);
  EXPECT_EQ(engine.sceneName(), "RunnerRules_Play");
  Frames(120);
  EXPECT_EQ(*loadsOfPlay, 1);
}

TEST_F(RunnerRules, TheSoundSwitchPausesAllSoundAndShowsItsPicture) {
  fw::GameObject& o = engine.CreateObject("MuteToggle");
  fw::Image& face = o.AddComponent<fw::Image>();
  MuteButton& mute = o.AddComponent<MuteButton>();
  mute.mute = "off";
  mute.notMute = "on";
  Frames(1);
  EXPECT_EQ(face.sprite, "on");
  EXPECT_FALSE(fw::GlobalAudio().GetListenerPause());
  // The picture and the pause change at once, with no frame in between, whether the switch is
  // worked by message or by a direct call.
  o.SendMessage("MuteToggle");
  EXPECT_TRUE(MuteButton::isMute);
  EXPECT_EQ(face.sprite, "off");
  EXPECT_TRUE(fw::GlobalAudio().GetListenerPause());
  mute.MuteToggle();
  EXPECT_EQ(face.sprite, "on");
  EXPECT_FALSE(fw::GlobalAudio().GetListenerPause());
}

TEST_F(RunnerRules, ACollectedItemFliesToItsTargetAndGoesWithinHalfAUnit) {
  fw::GameObject& item = engine.CreateObject("Item");
  item.transform().SetPosition({0.0f, 0.0f, 0.0f});
  MyBallItem& flight = item.AddComponent<MyBallItem>();
  Frames(10);
  EXPECT_EQ(item.transform().position(), glm::vec3(0.0f)) << "still until collected";
  // Watches the item's lifetime: get() yields null once the item is destroyed, while the plain
  // reference must not be used after that.
  fw::ObjectRef ref(item);
  item.SendMessage("SetActive", glm::vec3(8.0f, 0.0f, 0.0f));
  Frames(1);
  // Each frame covers 3 × the frame time of the remaining distance: 8 × 3 / 80 = 0.3 units in the
  // first.
  EXPECT_NEAR(item.transform().position().x, 8.0f * 3.0f * kFrame, 1e-4f);
  int frames = 1;
  while (ref.get() && frames < 1000) {
    EXPECT_GE(8.0f - ref.get()->transform().position().x, flight.kArriveDistance - 0.2f);
    Frames(1);
    ++frames;
  }
  EXPECT_FALSE(ref.get()) << "removed once close";
  EXPECT_LT(frames, 100); // about ln(16) / 3 s
}

// The floor's top lies at y = -0.15 + 0.15 = 0 and the ball's underside starts at 0.7, so the ball
// falls before it lands. The wall's near face is at x = -3 + 0.2 = -2.8.
class RunnerBall : public RunnerRules {
protected:
  void SetUp() override {
    RunnerRules::SetUp();
    engine.LoadSceneNow("RunnerRules_Empty");
    ball = &engine.CreateObject("Ball");
    ball->transform().SetPosition({0.0f, 1.0f, 0.0f});
    ball->AddComponent<fw::SphereCollider>().radius = 0.3f;
    ball->AddComponent<fw::Rigidbody>().FreezeRotation();
    metal = &ball->AddComponent<MetalBallController>();
    // A template is not among the engine's roots, so Sparks() starts at 0 and counts just the
    // copies made on a hit, which keep the template's name.
    spark = &engine.CreateTemplate("Spark");
    metal->hit_Effect = *spark;
    fw::GameObject& floor = engine.CreateObject("Floor");
    floor.transform().SetPosition({0.0f, -0.15f, 0.0f});
    floor.AddComponent<fw::BoxCollider>().size = {20.0f, 0.3f, 2.0f};
    fw::GameObject& wall = engine.CreateObject("Wall");
    wall.transform().SetPosition({-3.0f, 1.0f, 0.0f});
    wall.AddComponent<fw::BoxCollider>().size = {0.4f, 2.0f, 2.0f};
  }
  int Sparks() const {
    int n = 0;
    // A spark already marked for destruction may still be listed among the roots, so it is left
    // out.
    for (const fw::GameObject* root : engine.roots()) n += root->name == "Spark" && !root->IsPendingDestroy();
    return n;
  }
  fw::PhysicsWorld physics{engine};
  fw::GameObject* ball = nullptr;
  MetalBallController* metal = nullptr;
  fw::GameObject* spark = nullptr;
};

TEST_F(RunnerBall, ALandingLeavesASparkAtTheContactForTwoSeconds) {
  int frames = 0;
  while (Sparks() == 0 && frames < 200) Frames(1), ++frames;
  ASSERT_EQ(Sparks(), 1) << "the ball lands on the floor";
  const fw::GameObject* s = nullptr;
  for (const fw::GameObject* root : engine.roots())
    if (root->name == "Spark") s = root;
  EXPECT_NEAR(s->transform().position().z, -0.3f, 0.05f) << "moved towards the view";
  EXPECT_NEAR(s->transform().position().y, 0.0f, 0.05f) << "at the contact point";
  // With the landing frame as the start, 150 frames stay just short of two seconds and 15 more
  // reach 2.06 s, which brackets the spark's lifetime.
  Frames(150); // 1.875 s
  EXPECT_EQ(Sparks(), 1);
  Frames(15);
  EXPECT_EQ(Sparks(), 0);
}

TEST_F(RunnerBall, SteeringMovesSidewaysByTiltTimesThirtyAndStopsAtWalls) {
  Frames(120); // landed and at rest
  const float x0 = ball->transform().position().x;
  fw::Input::SetTilt(0.1f); // 0.1 × 10 × 3 = 3 units a second, to the ball's right (the world's -X)
  Frames(40);               // 0.5 s: 25 physics steps
  EXPECT_NEAR(ball->transform().position().x, x0 - 1.5f, 0.05f);
  // At 0.02 s a physics step this is 0.36 units a step, close to the wall's thickness of 0.4. The
  // ball must stop with its centre one radius from the face, at -2.8 + 0.3 = -2.5.
  fw::Input::SetTilt(0.6f); // 18 units a second into the wall whose face stands at x = -2.8
  Frames(80);
  EXPECT_NEAR(ball->transform().position().x, -3.0f + 0.2f + 0.3f, 0.02f) << "against the wall, not through it";
  EXPECT_EQ(ball->transform().position().z, 0.0f);
}

} // namespace
