// Stored values the game could never have written (edited by hand, or by another program): the real game
// starts on each, plays the Home screen's upgrade panel and a battle's first frames, and must use the key's
// default, say once which key holds what, and leave the stored value as it found it.
#include "GameProcess.h"

#include "platform/store/SqliteStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

using nlohmann::json;

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();

struct BadValue {
  const char* name;
  const char* key;
  bool isFloat;
  float floatValue;
  int32_t intValue;
  const char* shown;           // how the message names the value
  const char* section;         // where the dump shows the value read
  const char* field;
  json expected;               // the default the game must use
};

const BadValue kCases[] = {
    // Infinite gold made every upgrade free: the HP upgrade below must not happen on 0 gold.
    {"InfiniteGold", "nowGold", true, kInf, 0, "inf", "game", "nowGold", 0.0},
    {"NegativeInfiniteGold", "nowGold", true, -kInf, 0, "-inf", "game", "nowGold", 0.0},
    {"GoldNotANumber", "nowGold", true, std::nanf(""), 0, "nan", "game", "nowGold", 0.0},
    {"ExperienceNotANumber", "NowPlayer.nowExp", true, std::nanf(""), 0, "nan", "player", "nowExp", 0.0},
    // The largest integer overflowed the enemies' level roll.
    {"LevelAtTheLargestInteger", "NowPlayer.nowLevel", false, 0, kIntMax, "2147483647", "player", "nowLevel", 1},
    {"LevelBelowOne", "NowPlayer.nowLevel", false, 0, -5, "-5", "player", "nowLevel", 1},
    {"AbilityLevelAtTheLargestInteger", "StaticStatuc_Player.Ability_Attack", false, 0, kIntMax, "2147483647",
     "abilities", "Attack", 1},
    {"CharacterIndexOutOfRange", "NowPlayer.NowCharacterIndex", false, 0, 5, "5", "player", "nowCharacterIndex", 0},
    {"NegativeTopLevel", "maxLevel", false, 0, -1, "-1", "player", "maxLevel", 100},
};

void PrintTo(const BadValue& bad, std::ostream* out) { *out << bad.name; }

uint32_t Bits(float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// The messages about unusable stored values in `err`; `named` is set when one names the key and its value.
int Messages(const std::string& err, const BadValue& bad, bool* named) {
  *named = err.find(std::string("fenwold: store: \"") + bad.key + "\" holds " + bad.shown + ",") != std::string::npos;
  int count = 0;
  for (size_t at = err.find("a value the game never writes"); at != std::string::npos;
       at = err.find("a value the game never writes", at + 1))
    ++count;
  return count;
}

class BadStoredValue : public ::testing::TestWithParam<BadValue> {
protected:
  std::string store() const { return (dir / "progress.db").string(); }
  RunResult Play(const std::vector<std::string>& extra, const std::string& script) {
    return PlayScript(dir, 2, script, extra);
  }
  TempDir dir;
};

TEST_P(BadStoredValue, ReadsAsTheDefaultIsReportedOnceAndStaysStored) {
  const BadValue& bad = GetParam();
  {
    std::string error;
    auto s = fw::SqliteStore::Open(store(), &error);
    ASSERT_TRUE(s) << error;
    s->SetInt("checkFirstPlayGame", 1);
    s->SetInt("NowPlayer.nowLevel", 10); // upgrades are open below the player's level
    if (bad.isFloat) s->SetFloat(bad.key, bad.floatValue);
    else s->SetInt(bad.key, bad.intValue);
  }

  RunResult home = Play({}, "frames 2\nclick MainMenu_Upgrade\nframes 2\ndump\nclick HP/Upgrade_button\nframes 2\ndump\n");
  ASSERT_EQ(home.status, 0) << home.err;
  ASSERT_EQ(home.dumps.size(), 2u);
  json read = home.dumps[0][bad.section][bad.field];
  if (std::string(bad.section) == "abilities") read = read["level"];
  EXPECT_EQ(read, bad.expected);
  EXPECT_EQ(home.dumps[1]["abilities"]["HP"]["level"], 1) << "no upgrade on the default of 0 gold";
  bool named = false;
  EXPECT_EQ(Messages(home.err, bad, &named), 1) << home.err;
  EXPECT_TRUE(named) << home.err;
  if (std::string(bad.key) == "NowPlayer.NowCharacterIndex") {
    EXPECT_EQ(home.dumps[0]["player"]["name"], "异特龙");
  }

  // The battle rolls its opponents' levels from the player's level in its first frame.
  RunResult battle = Play({"--scene", "Fenwold_Play_1"}, "frames 3\ndump\n");
  ASSERT_EQ(battle.status, 0) << battle.err;
  ASSERT_EQ(battle.dumps.size(), 1u);
  EXPECT_EQ(Messages(battle.err, bad, &named), 1) << battle.err;
  EXPECT_TRUE(named) << battle.err;
  if (battle.dumps[0].contains("battle") && battle.dumps[0]["battle"].contains("opponents"))
    for (const json& opponent : battle.dumps[0]["battle"]["opponents"])
      if (opponent.contains("level")) {
        EXPECT_LE(opponent["level"].get<int>(), 100) << opponent.dump();
      }

  auto after = fw::SqliteStore::Open(store(), nullptr);
  ASSERT_TRUE(after);
  if (bad.isFloat) {
    const float stored = after->GetFloat(bad.key, 1.0f);
    if (std::isnan(bad.floatValue)) EXPECT_TRUE(std::isnan(stored)) << stored;
    else EXPECT_EQ(Bits(stored), Bits(bad.floatValue)) << stored;
  } else {
    EXPECT_EQ(after->GetInt(bad.key), bad.intValue);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, BadStoredValue, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<BadValue>& info) { return std::string(info.param.name); });

} // namespace
