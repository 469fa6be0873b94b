// Every scene of the game, in both languages: each keyed label and picture shows the table's text of the
// current language (never an empty or missing one), and no label that is not keyed shows Chinese in English
// other than the texts the game composes itself ("等级. 3", "生命值: 120", the characters' names; the
// bestiary's labels are the models' own names, written by its cycler).
#include "tests/lang/GameScenesFixture.h"

#include "channel/Constant.h"
#include "channel/Health.h"
#include "channel/LanguageTable.h"
#include "channel/LocalizationText.h"
#include "content/Scenes.h"
#include "platform/core/Engine.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Text.h"
#include "platform/view/WorldLabel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

bool HasChinese(const std::string& text) {
  for (char32_t c : fw::DecodeUtf8(text))
    if (c >= 0x3000 && c <= 0x9FFF) return true;
  return false;
}

// Texts the game composes from its records and the design's own wording, in Chinese whatever the language.
bool ComposedByTheGame(const std::string& text) {
  static const std::vector<std::string> kPrefixes = {"等级", "生命值: ", "攻击力: ", "体力: ", "下一等级: ",
                                                     "经验: ", "异特龙", "至尊山龙", "文A",
                                                     "著作权人："};
  for (const std::string& p : kPrefixes)
    if (text.rfind(p, 0) == 0) return true;
  return false;
}

class SceneTexts : public GameScenesFixture<::testing::TestWithParam<std::string>> {};

TEST_P(SceneTexts, EveryKeyedLabelShowsItsTextInBothLanguages) {
  const LanguageTable table = LanguageTable::Parse(ShippedLanguageResource(), kLanguageResourceName);
  if (GetParam() == Health::kSceneName) {
    // On the desktop channels the notice scene hands over to Home before its first frame: walk it where it
    // shows the notice.
    Constant::Settings settings;
    settings.sChannel = "oppo";
    Constant::Configure(settings);
  }
  for (const char* lang : {"zh", "en"}) {
    SCOPED_TRACE(lang);
    store.SetString("lang", lang);
    Health::SetLanguageOverride(lang); // as --lang does: the notice scene stores the run's language
    ASSERT_TRUE(engine.LoadSceneNow(GetParam()));
    engine.RunFrame(1.0f / 80.0f);
    const auto& texts = std::string(lang) == "zh" ? table.chinese : table.english;
    for (fw::GameObject* o : engine.SceneObjects()) {
      const fw::Text* label = o->GetComponent<fw::Text>();
      const fw::WorldLabel* world = o->GetComponent<fw::WorldLabel>();
      if (!label && !world) continue;
      const std::string& shown = label ? label->text : world->text;
      if (const LocalizationText* key = o->GetComponent<LocalizationText>()) {
        const auto entry = texts.find(key->key);
        if (entry == texts.end()) {
          ADD_FAILURE() << o->Path() << ": the key '" << key->key << "' is not in My/lang";
          continue;
        }
        EXPECT_FALSE(entry->second.empty()) << o->Path() << ": '" << key->key << "' has no text";
        if (!key->yieldToGame) {
          EXPECT_EQ(shown, entry->second) << o->Path();
        }
      } else if (std::string(lang) == "en" && HasChinese(shown) && !ComposedByTheGame(shown)) {
        ADD_FAILURE() << o->Path() << " shows \"" << shown << "\" in English: it needs a key";
      }
    }
  }
}

std::vector<std::string> GameScenes() {
  content::RegisterScenes();
  std::vector<std::string> names;
  for (const std::string& n : fw::Engine::SceneNames())
    if (n.rfind("Test_", 0) != 0) names.push_back(n); // the panels' own test scenes are not the game's
  return names;
}

INSTANTIATE_TEST_SUITE_P(AllScenes, SceneTexts, ::testing::ValuesIn(GameScenes()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name;
                           for (char c : info.param) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

} // namespace
