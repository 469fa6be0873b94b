#include "app/GameRunner.h"

#include "app/GameSettings.h"
#include "app/Presentation.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/audio/Audio.h"
#include "platform/automation/Automation.h"
#include "platform/automation/ObjectPath.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/view/Camera.h"
#include "platform/ui/UiSystem.h"
#include "app/StateDump.h"
#include "bot/Autopilot.h"
#include "channel/Health.h"
#include "channel/RewardNode.h"
#include "channel/SaveFailedNotice.h"
#include "content/Scenes.h"
#include "content/scenes/HealthScene.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/automation/SessionRecorder.h"
#include "channel/Constant.h"
#include "platform/os/LocalDateTime.h"
#include "platform/ui/Joystick.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/os/ApplicationFlags.h"
#include "platform/os/OpenAddress.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/StorePath.h"
#include "platform/store/StoreTool.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <chrono>
#include <thread>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

namespace app {

namespace {

volatile std::sig_atomic_t interrupted = 0;
void OnSignal(int) { interrupted = 1; }

std::unique_ptr<fw::SqliteStore> OpenStore(const std::string& commandLinePath,
                                           fw::SqliteStore::IfMissing ifMissing = fw::SqliteStore::IfMissing::Create) {
  const std::string path = fw::ResolveStorePath(commandLinePath);
  std::string error;
  auto store = fw::SqliteStore::Open(path, &error, ifMissing);
  if (!store) fw::LogError("store", error);
  return store;
}

// `tap PATH` and presses on the 3D view both reach the tapped object's OnTap.
void RegisterWorldTaps(Presentation* presentation) {
  fw::Automation::SetTapHandler([](const std::string& path) -> std::string {
    fw::GameObject* target = fw::FindActiveObjectByPath(fw::Engine::Current(), path);
    if (!target) return "no active object ends with " + path;
    fw::Physics::SendTap(*target);
    return {};
  });
  if (!presentation) return;
  presentation->OnWorldPress([](glm::vec2 at, glm::vec2 drawable) {
    fw::Camera* camera = fw::Camera::main();
    if (!camera) return;
    glm::vec3 origin, direction;
    camera->ScreenPointToRay(at, drawable, &origin, &direction);
    const fw::ObjectRef tapped = fw::Physics::TapFromCamera(origin, direction);
    if (fw::Automation::Recording() && tapped.get()) fw::Automation::NoteInput("tap " + tapped.get()->Path());
  });
}

// A replay's store: a fresh folder of its own, removed when the run ends, so a recording never touches the
// player's progress.
class TemporaryStoreFolder {
public:
  bool Create(std::string* error) {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/fenwold-replay-XXXXXX";
    if (!mkdtemp(pattern.data())) {
      *error = "cannot make a temporary folder for the replay's store in " + pattern;
      return false;
    }
    folder_ = pattern;
    return true;
  }
  ~TemporaryStoreFolder() {
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }
  std::string storePath() const { return folder_ + "/progress.db"; }

private:
  std::string folder_;
};

// "a, b, c", for the names a message offers.
std::string Listed(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
  return out;
}

void WriteEntry(fw::KeyValueStore& store, const fw::StoredEntry& e) {
  switch (e.kind) {
    case fw::StoredKind::Int: store.SetInt(e.key, e.intValue); break;
    case fw::StoredKind::Float: store.SetFloat(e.key, e.floatValue); break;
    case fw::StoredKind::Text: store.SetString(e.key, e.textValue); break;
  }
}

// A recorded or replayed session reads the date from a clock that starts where the recording started and
// advances with the frames, so offers and countdowns read the same in the replay.
void PinClockToFrames(fw::TimePoint start) {
  fw::SetClockForTesting([start] {
    const double seconds = fw::Engine::HasCurrent() ? fw::Engine::Current().time().unscaledTime : 0.0;
    return start + std::chrono::duration_cast<fw::TimePoint::duration>(std::chrono::duration<double>(seconds));
  });
}

} // namespace

int RunStoreCommand(const std::vector<std::string>& argsAfterStore) {
  StoreToolArgs args = SplitStoreToolArgs(argsAfterStore);
  if (!args.error.empty()) {
    std::cerr << "fenwold store: " << args.error;
    return 2;
  }
  // Looking creates nothing: a missing store is reported, not made.
  const bool looks = !args.verbArgs.empty() && (args.verbArgs[0] == "list" || args.verbArgs[0] == "get");
  auto store = OpenStore(args.storePath, looks ? fw::SqliteStore::IfMissing::Fail : fw::SqliteStore::IfMissing::Create);
  if (!store) return looks ? 1 : 2;
  return fw::RunStoreTool(args.verbArgs, *store, std::cout, std::cerr);
}

int RunGame(const Options& givenOptions) {
  Options options = givenOptions;
  if (!options.replayPath.empty()) options.scriptPath = options.replayPath;
  if (options.headless && !options.screenshotPath.empty()) {
    fw::LogError("render", "--screenshot needs a window; a headless run draws nothing");
    return 2;
  }

  std::string error;

  std::unique_ptr<fw::ScriptRunner> script;
  fw::ScriptHeader header;
  if (!options.scriptPath.empty()) {
    std::ifstream in(options.scriptPath);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
      fw::LogError("script", "cannot read " + options.scriptPath);
      return 2;
    }
    auto commands = fw::ScriptRunner::Parse(text.str(), options.scriptPath, &error);
    if (!commands) {
      fw::LogError("script", error);
      return 3;
    }
    header = fw::ScriptRunner::Header(text.str(), *commands);
    script = std::make_unique<fw::ScriptRunner>(std::move(*commands), options.scriptPath, std::cout);
    if (header.finalState) script->ExpectFinalState(*header.finalState);
    script->DeferPlayerActions(header.session);
  }
  if (!options.replayPath.empty() && !header.session) {
    fw::LogError("replay", options.replayPath + " is not a recorded session (it has no 'session' header)");
    return 2;
  }
  if (header.session) {
    // What the recording started with, unless the command line says otherwise.
    if (!options.seed && header.seed) options.seed = header.seed;
    if (options.fps == 0) options.fps = header.fps;
    if (options.game.empty()) options.game = header.game;
    if (options.scene.empty()) options.scene = header.scene;
    if (options.channel.empty()) options.channel = header.channel;
    if (options.lang.empty()) options.lang = header.lang;
  }
  const std::string settingsPath = options.settingsPath.empty() ? DefaultSettingsPath() : options.settingsPath;
  // A file named by --settings or $FENWOLD_SETTINGS must exist; only the game's own may be missing.
  const char* settingsVariable = std::getenv("FENWOLD_SETTINGS");
  const bool settingsNamed = !options.settingsPath.empty() || (settingsVariable && *settingsVariable);
  if (!LoadGameSettings(settingsPath, settingsNamed, options.channel, &error)) {
    if (options.settingsPath.empty() && settingsNamed) error += " (named by FENWOLD_SETTINGS)";
    fw::LogError("settings", error);
    return 2;
  }

  content::RegisterScenes();
  // The game: --game, else the settings file's, else the dinosaur game. The notice scene hands over to its
  // first scene.
  const std::string game = !options.game.empty()               ? options.game
                           : !LoadedBuildSettings().game.empty() ? LoadedBuildSettings().game
                                                                 : content::kDefaultGame;
  const std::string gameScene = content::FirstSceneOfGame(game);
  if (gameScene.empty()) {
    fw::LogError("game",
                 "no game named \"" + game + "\" in this program (games: " + Listed(content::BuiltGames()) + ")");
    return 2;
  }
  content::SetNoticeNextScene(gameScene);
  Health::SetLanguageOverride(!options.lang.empty() ? options.lang : LoadedBuildSettings().language);
  const std::string firstScene = options.scene.empty() ? content::kFirstScene : options.scene;
  if (!fw::Engine::SceneExists(firstScene)) {
    fw::LogError("scene", "no scene named \"" + firstScene + "\" (scenes: " + Listed(fw::Engine::SceneNames()) + ")");
    return 2;
  }

  TemporaryStoreFolder replayFolder;
  if (header.session) {
    if (!options.storePath.empty()) fw::LogError("replay", "a recorded session plays on a fresh temporary store; --store is not used");
    if (!replayFolder.Create(&error)) {
      fw::LogError("replay", error);
      return 2;
    }
    options.storePath = replayFolder.storePath();
  }
  auto store = OpenStore(options.storePath);
  if (!store) return 2;
  fw::InstallStore(store.get());
  for (const fw::StoredEntry& e : header.store) WriteEntry(*store, e);
  if (!options.lang.empty()) fw::Store().SetString("lang", options.lang);

  std::unique_ptr<fw::SessionRecorder> recorder;
  const bool fixedFrames = header.session || !options.recordPath.empty();
  if (header.session && !header.clock.empty()) {
    if (const auto start = fw::ParseLocalDateTime(header.clock)) PinClockToFrames(*start);
  }
  if (!options.recordPath.empty()) {
    recorder = fw::SessionRecorder::Create(options.recordPath, &error);
    if (!recorder) {
      fw::LogError("record", error);
      fw::InstallStore(nullptr);
      return 2;
    }
    const std::string clock = fw::FormatLocalDateTime(fw::Now());
    PinClockToFrames(*fw::ParseLocalDateTime(clock));
    if (!options.seed) options.seed = static_cast<uint64_t>(std::random_device{}()) << 32 | std::random_device{}();
    recorder->WriteStart({*options.seed, givenOptions.fps, game, options.scene, Constant::getChannel(), options.lang, clock},
                         store->List());
    if (options.autoplay) recorder->StartCommand("bot on");
  }
  if (!script) {
    fw::LogError("store", "progress is kept in " + store->path());
    if (options.headless) fw::LogError("headless", "running without a window; press Ctrl+C to stop");
  }

  fw::Random::Seed(options.seed.value_or(static_cast<uint64_t>(std::random_device{}())));
  fw::Input::Reset();
  fw::ClearQuitRequest();
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  int status = 0;
  {
    fw::Engine engine;
    fw::UiSystem ui;
    std::unique_ptr<Presentation> presentation;
    if (!options.headless) {
      presentation = Presentation::Create(engine, ui, {options.windowWidth, options.windowHeight}, &error);
      if (!presentation) {
        fw::LogError("window", error);
        fw::InstallStore(nullptr);
        return 2;
      }
    }
    // The frame order of the systems is the order they are added: the window's events first, then this
    // frame's input state, the interface, the script between frames, and the drawing last.
    ui.SetDrawn(presentation != nullptr);
    fw::InputSystem input;
    if (presentation) engine.AddSystem(&presentation->windowInput());
    engine.AddSystem(&input);
    engine.AddSystem(&ui);
    if (script) engine.AddSystem(script.get());
    if (recorder) {
      recorder->stickProbe = [&engine]() -> std::optional<glm::vec2> {
        for (const fw::Joystick* j : engine.FindObjectsOfType<fw::Joystick>())
          if (j->isActiveAndEnabled()) return j->axes();
        return std::nullopt;
      };
      recorder->tiltProbe = [] { return fw::Input::Tilt(); };
      engine.AddSystem(recorder.get());
    }
    // The autopilot acts between frames after the script, so a script's `bot on` takes effect at once.
    Autopilot autopilot;
    autopilot.RegisterAutomation();
    autopilot.SetOn(options.autoplay);
    engine.AddSystem(&autopilot);
    fw::PhysicsWorld physics(engine); // takes its part in the physics steps by itself
    fw::NavigationSystem navigation(engine); // agents move after the per-frame hooks
    fw::AnimationSystem animation(engine);
    animation.SetPosing(presentation != nullptr); // headless, bones would pose for no one
    engine.AddSystem(&animation);
    if (presentation) engine.AddSystem(&presentation->view());
    // A headless run hears nothing and makes no sound; FENWOLD_AUDIO=offline mixes it into memory instead, so
    // tests can have the sounds made (and the sound cache used) without a device.
    std::unique_ptr<fw::Audio> offlineAudio;
    if (!presentation && std::getenv("FENWOLD_AUDIO") && std::string(std::getenv("FENWOLD_AUDIO")) == "offline") {
      offlineAudio = std::make_unique<fw::Audio>(fw::AudioDef{.output = fw::AudioOutput::Offline});
      fw::InstallAudio(offlineAudio.get());
    }
    RegisterWorldTaps(presentation.get());
    RegisterStateDump();
    RewardNode::Create(engine);
    SaveFailedNotice::Create(engine);
    engine.LoadSceneNow(firstScene);
    // A notice scene with nothing to show hands over before the first frame.
    engine.LoadRequestedSceneNow();
    if (script) script->Step(); // commands before the first frame

    // Headless, each frame stands for 1/fps s of real time: a script runs as fast as the machine allows, a
    // run without one keeps pace with the clock. In a window, frames take the time they take, capped at the
    // rate the game asks for.
    using Clock = std::chrono::steady_clock;
    // About what showing a frame takes: a frame that ends closer to its deadline than this has no time to spare.
    constexpr auto kPresentMargin = std::chrono::milliseconds(1);
    auto nextFrame = Clock::now();
    auto lastFrame = Clock::now();
    int64_t presentsSeen = 0;
    bool screenshotTaken = false;
    while (!fw::QuitRequested() && !interrupted) {
      const int fps = options.fps > 0 ? options.fps : (fw::Time::targetFrameRate() > 0 ? fw::Time::targetFrameRate() : 80);
      const float frameSeconds = 1.0f / static_cast<float>(fps);
      float realSeconds = frameSeconds;
      // A recorded or replayed session moves by whole frames of 1/fps s, so the replay sees the same times.
      if (presentation && !fixedFrames) {
        const auto now = Clock::now();
        realSeconds = std::chrono::duration<float>(now - lastFrame).count();
        lastFrame = now;
        // Frames presented late reach the screen at the rasteriser's pace, which is steadier than the pace at
        // which they start: the world moves by the time the player saw pass.
        if (presentation->presents() > presentsSeen && presentation->presents() >= 2)
          realSeconds = static_cast<float>(presentation->secondsBetweenPresents());
        presentsSeen = presentation->presents();
        if (engine.time().frameCount == 0) realSeconds = frameSeconds;
      }
      engine.RunFrame(realSeconds);
      if (offlineAudio) {
        offlineAudio->Update(engine.time().unscaledDeltaTime);
        offlineAudio->TakeOfflineOutput();
      }
      if (presentation && !options.screenshotPath.empty() && !screenshotTaken && engine.time().unscaledTime >= 1.0) {
        // --screenshot: the frame after a second of play, then the run ends.
        const std::string shot = fw::Automation::Screenshot()(options.screenshotPath);
        if (!shot.empty()) {
          fw::LogError("render", shot);
          status = 2;
        }
        screenshotTaken = true;
        break;
      }
      const bool paced = !script || presentation;
      if (paced) nextFrame += std::chrono::microseconds(static_cast<int64_t>(frameSeconds * 1e6f));
      // A frame that used up its time is shown late, so the next update overlaps the end of its drawing; one
      // with time to spare is shown at once, and so is the first: the player waits on nothing else at start.
      if (presentation)
        presentation->Present(engine.time().frameCount > 1 && Clock::now() >= nextFrame - kPresentMargin);
      if (paced) {
        if (nextFrame < Clock::now() - std::chrono::milliseconds(250)) nextFrame = Clock::now();
        std::this_thread::sleep_until(nextFrame);
      }
      fw::ReapOpenedPrograms();
      if (script && script->finished()) {
        status = script->exitStatus();
        break;
      }
    }
    if (recorder) recorder->Finish(engine.time().frameCount);
    engine.SendApplicationQuit();
    engine.Shutdown();
    if (offlineAudio) fw::InstallAudio(nullptr);
  }
  fw::InstallStore(nullptr);
  if (fixedFrames) fw::SetClockForTesting({});
  return status;
}

} // namespace app
