// A small fixture for the main menu and the settings panel: the "Test_HomeMenu" scene (the Home controller,
// the menu, the settings panel, the music and stand-in panels) on a memory store, with an audio that mixes
// offline, so what is heard can be read back (sources' mute and run state, one-shots started).
#pragma once

#include "channel/Constant.h"
#include "content/home/MainMenu.h"
#include "home/DinoHome_BackgroundMusic.h"
#include "home/DinoHome_ButtonController.h"
#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/store/MemoryStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "state/StaticStatus_ResetPlainFields.h"

#include "content/audio/SoundClips.h"

#include <gtest/gtest.h>

#include <string>

class HomeMenuFixture : public ::testing::Test {
protected:
  // One audio for the whole test program (each scene loads its own clips into it and drops them when it goes).
  static fw::Audio& TestAudio() {
    static fw::Audio audio(fw::AudioDef{.output = fw::AudioOutput::Offline});
    // Sounds are made on a worker; these tests count what is heard from the first press.
    static const bool made = (MakeEverySound(), true);
    (void)made;
    return audio;
  }

  void SetUp() override {
    fw::InstallStore(&store);
    fw::InstallAudio(&TestAudio());
    TestAudio().SetListenerPause(false);
    StaticStatus_ResetPlainFields();
    Constant::Reset();
    fw::Input::Reset();
    fw::Engine::RegisterScene("Test_HomeMenu", content::home::BuildMainMenuTestScene);
  }
  void TearDown() override {
    engine.Shutdown();
    fw::InstallAudio(nullptr);
    fw::InstallStore(nullptr);
  }

  // Builds the scene and runs one frame, so every Start has run.
  void StartHome() {
    ASSERT_TRUE(engine.LoadSceneNow("Test_HomeMenu"));
    engine.RunFrame(1.0f / 80.0f);
  }

  // The scene object whose path from the root is `path` (inactive ones included), or nullptr.
  fw::GameObject* Object(const std::string& path) const {
    for (fw::GameObject* o : engine.SceneObjects())
      if (o->Path() == path) return o;
    return nullptr;
  }
  bool Shown(const std::string& path) const {
    const fw::GameObject* o = Object(path);
    return o && o->activeInHierarchy();
  }
  // Presses the button at `path` as a player would; false when it is absent, hidden or not interactable.
  bool Click(const std::string& path) {
    fw::GameObject* o = Object(path);
    fw::Button* b = o ? o->GetComponent<fw::Button>() : nullptr;
    return b && b->Click();
  }
  fw::Toggle& Toggle(const std::string& path) {
    fw::GameObject* o = Object(path);
    fw::Toggle* t = o ? o->GetComponent<fw::Toggle>() : nullptr;
    if (!t) throw std::runtime_error("no toggle at " + path);
    return *t;
  }
  DinoHome_ButtonController& Buttons() { return *engine.FindObjectOfType<DinoHome_ButtonController>(); }
  DinoHome_BackgroundMusic& Music() { return *engine.FindObjectOfType<DinoHome_BackgroundMusic>(); }
  bool MusicHeard() {
    const fw::SourceId s = Music().source();
    return TestAudio().IsPlaying(s) && !TestAudio().GetMute(s);
  }
  int OneShots() const { return TestAudio().OneShotCount(); }

  static constexpr const char* kSettings = "Canvas/mainMenu_Setting";
  static constexpr const char* kToggleBG = "Canvas/mainMenu_Setting/Window/Music/toggle_BG";
  static constexpr const char* kToggleSFX = "Canvas/mainMenu_Setting/Window/Sound/toggle_SFX";

  fw::MemoryStore store;
  fw::Engine engine;
};
