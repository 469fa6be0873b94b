// The language at start (channel, build setting, stored value), the switch, and keyed labels and pictures
// following the language within a frame.
#include "channel/Constant.h"
#include "channel/Health.h"
#include "channel/LocalizationImage.h"
#include "channel/LocalizationManager.h"
#include "channel/LocalizationText.h"
#include "platform/core/Engine.h"
#include "platform/store/MemoryStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace {

// Sets up a channel, a build language and a stored "lang", then checks which language the
// localization code settles on, what it leaves in the store, and what keyed widgets show.
// LocalizationManager, Constant and the installed store are shared through static calls, so the
// fixture resets them around each test. The order inside a case matters: reset the manager, set
// the channel and the build language, fill the store, and then ask for the instance. The later
// tests load a small scene and step it frame by frame, because the widgets follow the language
// during a frame.
constexpr float kFrame = 1.0f / 80.0f;

class Localization : public ::testing::Test {
protected:
  // The store goes in first, so that whatever the resets and the test touch afterwards works on
  // this fixture's own store and not on one left from before.
  void SetUp() override {
    fw::InstallStore(&store);
    Constant::Reset();
    LocalizationManager::ResetForTests();
  }
  // The engine shuts down while the store and the manager are still in place, as its scene may
  // hold widgets that use them. The store is a member of the fixture, so its pointer is taken out
  // before the member is destroyed.
  void TearDown() override {
    engine.Shutdown();
    LocalizationManager::ResetForTests();
    Constant::Reset();
    fw::InstallStore(nullptr);
  }
  void OnChannel(const std::string& channel) {
    Constant::Settings s;
    s.sChannel = channel;
    Constant::Configure(s);
  }
  // The fallback tells a key that was never written from one that holds some other text.
  std::string Stored() const { return store.GetString("lang", "(absent)"); }

  fw::MemoryStore store;
  fw::Engine engine;
};

TEST_F(Localization, TheFirstUseStoresTheLanguageOfTheBuildOrTheChannelUnlessOneIsStored) {
  struct Case {
    const char* channel;
    const char* buildLanguage; // the settings file's "language" ("" for none)
    std::optional<std::string> stored;
    const char* language;
  };
  // A stored language beats the build's, and the build's beats the channel's. "none" with build
  // "en" and stored "zh" stays "zh", "overseas" with build "zh" starts in "zh", and "overseas"
  // alone gives "en". A stored "fr" is kept although the table has no French.
  const Case cases[] = {
      {"none", "", std::nullopt, "zh"},     {"overseas", "", std::nullopt, "en"},
      {"oppo", "", std::nullopt, "zh"},     {"none", "en", std::nullopt, "en"},
      {"overseas", "zh", std::nullopt, "zh"}, {"overseas", "", "zh", "zh"},
      {"none", "en", "zh", "zh"},          {"none", "", "fr", "fr"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.channel) + " build '" + c.buildLanguage + "' stored " + c.stored.value_or("-"));
    // The case before has stored its language. Left in place, it would win over the channel and
    // the build setting of this case.
    store.DeleteAll();
    LocalizationManager::ResetForTests();
    OnChannel(c.channel);
    LocalizationManager::SetBuildLanguage(c.buildLanguage);
    if (c.stored) store.SetString("lang", *c.stored);
    EXPECT_EQ(LocalizationManager::GetInstance().language, c.language);
    // The first use also writes its choice, so the value is there even in the cases that began
    // with an empty store.
    EXPECT_EQ(Stored(), c.language);
  }
}

TEST_F(Localization, TheNoticeStoresTheFirstStartsLanguageAgainUnlessTheRunNamesOne) {
  struct Case {
    const char* channel;
    const char* buildLanguage; // the settings file's "language"
    const char* runLanguage;   // --lang
    const char* stored;        // left by a switch in an earlier run
    const char* language;
  };
  // Here the stored value loses. The run's language comes first, then the build's, then the
  // channel's: "oppo" with build "zh", run "en" and stored "zh" ends in "en", while "overseas"
  // with nothing named turns a stored "zh" into "en".
  const Case cases[] = {
      {"overseas", "", "", "zh", "en"}, {"oppo", "", "", "en", "zh"},  {"overseas", "zh", "", "en", "zh"},
      {"none", "en", "", "zh", "en"},   {"oppo", "zh", "en", "zh", "en"},
  };
  fw::Engine::RegisterScene("Notice", [](fw::Engine& e) { e.CreateObject("Health").AddComponent<Health>(); });
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.channel) + " build '" + c.buildLanguage + "' run '" + c.runLanguage + "'");
    LocalizationManager::ResetForTests();
    OnChannel(c.channel);
    LocalizationManager::SetBuildLanguage(c.buildLanguage);
    Health::SetLanguageOverride(c.runLanguage);
    store.SetString("lang", c.stored);
    ASSERT_TRUE(engine.LoadSceneNow("Notice"));
    engine.RunFrame(kFrame); // a notice channel stores it when the scene starts
    EXPECT_EQ(Stored(), c.language);
    EXPECT_EQ(LocalizationManager::GetInstance().language, c.language);
    // DefaultLanguage is compared just where the run names no language, since a run's language is
    // a choice above the default.
    if (!*c.runLanguage) {
      EXPECT_EQ(LocalizationManager::DefaultLanguage(), c.language) << "a first start agrees";
    }
  }
  // The override is set through a static call and TearDown does not clear it, so it would reach
  // the tests that follow.
  Health::SetLanguageOverride("");
}

TEST_F(Localization, AnyLanguageButChineseReadsEnglishAndAMissingKeyReadsNothing) {
  LocalizationManager& m = LocalizationManager::GetInstance();
  m.setLang("zh");
  EXPECT_EQ(m.GetValue("home.menu.shop"), "商店");
  m.setLang("en");
  EXPECT_EQ(m.GetValue("home.menu.shop"), "Shop");
  m.setLang("fr");
  EXPECT_EQ(m.GetValue("home.menu.shop"), "Shop");
  EXPECT_EQ(Stored(), "fr") << "setLang stores what it is given";
  // An unknown key gives no value at all, which a caller can tell apart from an empty text.
  EXPECT_EQ(m.GetValue("no.such.key"), std::nullopt);
}

TEST_F(Localization, AFaultyResourceIsNamedOnceByLineAndTheGoodLinesServe) {
  LocalizationManager::ResetForTests("a=甲=A\nbroken\na=又=Again\nb=乙=B\n");
  store.SetString("lang", "en");
  // Capturing starts after the resource is handed over, so both messages have to come from its
  // first use.
  testing::internal::CaptureStderr();
  LocalizationManager& m = LocalizationManager::GetInstance();
  m.GetValue("a");
  // Asking for the instance again must not report the same lines again; the count of two line ends
  // below would show it.
  LocalizationManager::GetInstance();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("My/lang:2: "), std::string::npos) << err;
  EXPECT_NE(err.find("My/lang:3: "), std::string::npos) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;
  // The first entry of a repeated key stays, so "a" reads "A" and not "Again".
  EXPECT_EQ(m.GetValue("a"), "A");
  EXPECT_EQ(m.GetValue("b"), "B");
}

TEST_F(Localization, TheSwitchMakesChineseEnglishAndAnythingElseChinese) {
  const std::pair<const char*, const char*> cases[] = {{"zh", "en"}, {"en", "zh"}, {"fr", "zh"}, {"", "zh"}};
  for (const auto& [before, after] : cases) {
    store.SetString("lang", before);
    // Reset after the store is written, so the switch starts from this case's language and not
    // from an instance of the case before.
    LocalizationManager::ResetForTests();
    LocalizationManager::ToggleLanguage();
    EXPECT_EQ(LocalizationManager::GetInstance().language, after) << before;
    EXPECT_EQ(Stored(), after) << before;
  }
}

// A scene of keyed widgets: a label, a label whose key the table lacks, a caption the game also writes, and a
// picture in two languages over the scene's own sprite.
struct KeyedScene {
  fw::Text* label = nullptr;
  fw::Text* missing = nullptr;
  fw::Text* yielding = nullptr;
  fw::Image* picture = nullptr;
};

KeyedScene BuildKeyedScene(fw::Engine& e) {
  KeyedScene s;
  // The key is set once the component is already on its object, which is early enough because no
  // frame has run yet. The returned pointer refers to a component the engine's object holds.
  auto keyed = [&](const char* name, const char* key) {
    fw::GameObject& o = e.CreateObject(name);
    fw::Text& t = o.AddComponent<fw::Text>();
    o.AddComponent<LocalizationText>().key = key;
    return &t;
  };
  s.label = keyed("Label", "home.menu.shop");
  s.missing = keyed("Missing", "no.such.key");
  // A text to begin with, so that an emptied label can be told from one that was never written.
  s.missing->text = "left by the scene";
  s.yielding = keyed("Yielding", "home.ultimate.unlock");
  s.yielding->gameObject().GetComponent<LocalizationText>()->yieldToGame = true;
  fw::GameObject& p = e.CreateObject("Picture");
  s.picture = &p.AddComponent<fw::Image>();
  // Differs from both language pictures, so a check can see whether the component replaced it.
  s.picture->sprite = "title_scene";
  auto& image = p.AddComponent<LocalizationImage>();
  image.zh = "title_zh";
  image.en = "title_en";
  return s;
}

TEST_F(Localization, KeyedWidgetsShowTheLanguageAndFollowASwitchWithinOneFrame) {
  store.SetString("lang", "zh");
  fw::Engine::RegisterScene("Keyed", [](fw::Engine& e) { BuildKeyedScene(e); });
  ASSERT_TRUE(engine.LoadSceneNow("Keyed"));
  engine.RunFrame(kFrame);
  // Both helpers look the object up at each call, so they read what the last frame left.
  auto text = [&](const char* name) { return engine.Find(name)->GetComponent<fw::Text>()->text; };
  auto sprite = [&] { return engine.Find("Picture")->GetComponent<fw::Image>()->sprite; };
  EXPECT_EQ(text("Label"), "商店");
  EXPECT_EQ(text("Missing"), "") << "a key the table lacks gives an empty label";
  EXPECT_EQ(text("Yielding"), "免费解锁");
  EXPECT_EQ(sprite(), "title_zh");

  LocalizationManager::ToggleLanguage();
  engine.RunFrame(kFrame);
  EXPECT_EQ(text("Label"), "Shop");
  EXPECT_EQ(text("Yielding"), "Free unlock");
  EXPECT_EQ(sprite(), "title_en");

  // Someone else overwrites a keyed label: the next frame puts the key's text back, except on a caption
  // that yields to the game, which keeps the game's text through a language switch.
  engine.Find("Label")->GetComponent<fw::Text>()->text = "stale";
  // Its key would read "免费解锁" after the switch back to Chinese, so the text surviving shows that
  // the caption is left alone.
  engine.Find("Yielding")->GetComponent<fw::Text>()->text = "SOLD OUT";
  LocalizationManager::ToggleLanguage();
  engine.RunFrame(kFrame);
  EXPECT_EQ(text("Label"), "商店");
  EXPECT_EQ(text("Yielding"), "SOLD OUT");
  EXPECT_EQ(sprite(), "title_zh");

  // A label given another key shows that key's text from the next frame, and a key the table lacks empties it.
  LocalizationText* label = engine.Find("Label")->GetComponent<LocalizationText>();
  label->key = "home.ultimate.unlock";
  engine.RunFrame(kFrame);
  EXPECT_EQ(text("Label"), "免费解锁");
  label->key = "no.such.key";
  engine.RunFrame(kFrame);
  EXPECT_EQ(text("Label"), "");
  label->key = "home.menu.shop";
  engine.RunFrame(kFrame);
  EXPECT_EQ(text("Label"), "商店");

  // A developer key wipes the store: the language is the first start's again, and the store stays empty.
  store.SetString("lang", "en");
  // The value is written past the manager, without setLang or a switch, and still takes effect in
  // the next frame.
  engine.RunFrame(kFrame);
  EXPECT_EQ(text("Label"), "Shop") << "the language follows what is stored";
  store.DeleteAll();
  engine.RunFrame(kFrame);
  EXPECT_EQ(text("Label"), "商店");
  // Falling back to the default here does not write it, unlike the first use of a fresh manager.
  EXPECT_FALSE(store.HasKey("lang"));
}

TEST_F(Localization, AnUnknownStoredLanguageReadsEnglishAndLeavesPicturesAsTheSceneGaveThem) {
  store.SetString("lang", "fr");
  fw::Engine::RegisterScene("Keyed", [](fw::Engine& e) { BuildKeyedScene(e); });
  ASSERT_TRUE(engine.LoadSceneNow("Keyed"));
  engine.RunFrame(kFrame);
  // A second frame shows that the picture also stays as it was once the widgets have already been
  // updated.
  engine.RunFrame(kFrame);
  EXPECT_EQ(engine.Find("Label")->GetComponent<fw::Text>()->text, "Shop");
  EXPECT_EQ(engine.Find("Picture")->GetComponent<fw::Image>()->sprite, "title_scene");
}

} // namespace
