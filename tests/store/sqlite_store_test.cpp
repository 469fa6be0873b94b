/*
 * Checks that an SQLite-backed store returns exactly what was written, by kind and by key, through
 * the same connection, after reopening and through a second connection. The plain tests call the
 * store directly, while the fixture tests go through stored-property objects that reach whichever
 * store is currently installed. Every test works on its own scratch folder, so no state passes
 * between tests through the file. The last test runs its writes in a child process that cannot
 * save, then reopens the file in the parent to see what stayed on disk.
 */
#include "platform/store/SqliteStore.h"
#include "platform/store/StoredProperty.h"

#include "tests/store/StoreTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

using storetest::OpenOrFail;
using storetest::ScratchFolder;

// Float equality treats -0.0f and 0.0f as equal, so the round trip compares bit patterns to catch
// a lost sign.
uint32_t Bits(float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

const std::vector<int32_t> kInts = {0, 1, -1, std::numeric_limits<int32_t>::min(),
                                    std::numeric_limits<int32_t>::max()};
// Covers signed zero, a fraction with no exact binary form, 2^24, the smallest normal and
// subnormal values, both finite extremes and both infinities. NaN has its own test because its
// check differs.
const std::vector<float> kFloats = {0.0f, -0.0f, 0.1f, -1234.5678f, 16777216.0f,
                                    std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min(),
                                    std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
                                    std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
// The explicit length 10 counts 3 letters, the NUL and 6 more letters; built from the bare
// literal, the string would end at "nul" and the embedded NUL would go untested.
const std::vector<std::string> kTexts = {"", "zh", "2026/12/22 23:45:01", "异特龙 至尊山龙", "tab\tnew\nline",
                                         std::string("nul\0inside", 10), std::string(5000, 'x')};

// The fallbacks 42, 42.0f and "?" appear in none of the lists, so a key that is missing or held as
// another kind fails instead of passing by luck.
void CheckAll(const fw::KeyValueStore& store, const char* when) {
  SCOPED_TRACE(when);
  for (size_t i = 0; i < kInts.size(); ++i) EXPECT_EQ(store.GetInt("int" + std::to_string(i), 42), kInts[i]);
  for (size_t i = 0; i < kFloats.size(); ++i)
    EXPECT_EQ(Bits(store.GetFloat("float" + std::to_string(i), 42.0f)), Bits(kFloats[i])) << kFloats[i];
  for (size_t i = 0; i < kTexts.size(); ++i) EXPECT_EQ(store.GetString("text" + std::to_string(i), "?"), kTexts[i]);
}

TEST(SqliteStore, EveryKindRoundTripsExactlyAndSurvivesReopening) {
  ScratchFolder folder;
  const std::string path = folder / "progress.db";
  {
    auto store = OpenOrFail(path);
    ASSERT_TRUE(store);
    for (size_t i = 0; i < kInts.size(); ++i) store->SetInt("int" + std::to_string(i), kInts[i]);
    for (size_t i = 0; i < kFloats.size(); ++i) store->SetFloat("float" + std::to_string(i), kFloats[i]);
    for (size_t i = 0; i < kTexts.size(); ++i) store->SetString("text" + std::to_string(i), kTexts[i]);
    CheckAll(*store, "while open");
    EXPECT_FALSE(store->SaveFailed());
  }
  // The first store was destroyed at the end of the block above, so these values can come only
  // from the file.
  auto reopened = OpenOrFail(path);
  ASSERT_TRUE(reopened);
  CheckAll(*reopened, "after reopening");
}

TEST(SqliteStore, NanReadsBackAsNan) {
  ScratchFolder folder;
  auto store = OpenOrFail(folder / "progress.db");
  ASSERT_TRUE(store);
  store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  // NaN is unequal even to itself, hence isnan; the fallback 1.0f would expose a value that was
  // dropped on the way.
  EXPECT_TRUE(std::isnan(store->GetFloat("nan", 1.0f)));
  EXPECT_TRUE(store->HasKey("nan"));
}

TEST(SqliteStore, ReadingAnotherKindGivesTheCallersDefault) {
  ScratchFolder folder;
  auto store = OpenOrFail(folder / "progress.db");
  ASSERT_TRUE(store);
  store->SetInt("i", 5);
  store->SetFloat("f", 2.5f);
  store->SetString("t", "7");
  // Kinds are not converted: the stored int 5 does not read as 5.0f, nor does the text "7" below
  // read as the int 7.
  EXPECT_EQ(store->GetFloat("i", -1.0f), -1.0f);
  EXPECT_EQ(store->GetString("i", "d"), "d");
  EXPECT_EQ(store->GetInt("f", -1), -1);
  EXPECT_EQ(store->GetString("f", "d"), "d");
  EXPECT_EQ(store->GetInt("t", -1), -1);
  EXPECT_EQ(store->GetFloat("t", -1.0f), -1.0f);
  EXPECT_EQ(store->GetInt("absent", 100), 100);
  EXPECT_EQ(store->GetString("absent"), "");

  // Writing another kind replaces the value and its kind.
  store->SetString("i", "now text");
  EXPECT_EQ(store->GetInt("i", -1), -1);
  EXPECT_EQ(store->GetString("i"), "now text");
}

TEST(SqliteStore, HasKeyListAndDeleteAll) {
  ScratchFolder folder;
  auto store = OpenOrFail(folder / "progress.db");
  ASSERT_TRUE(store);
  EXPECT_FALSE(store->HasKey("b"));
  store->SetString("b", "text");
  store->SetInt("a", 1);
  store->SetFloat("C", 0.5f);
  // A second write to the same key replaces the first, so the list below holds three entries and
  // "a" is 2.
  store->SetInt("a", 2);
  EXPECT_TRUE(store->HasKey("b"));

  auto entries = store->List();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].key, "C"); // byte order, as the in-memory store sorts
  EXPECT_EQ(entries[0].kind, fw::StoredKind::Float);
  EXPECT_EQ(entries[0].floatValue, 0.5f);
  EXPECT_EQ(entries[1].key, "a");
  EXPECT_EQ(entries[1].kind, fw::StoredKind::Int);
  EXPECT_EQ(entries[1].intValue, 2);
  EXPECT_EQ(entries[2].key, "b");
  EXPECT_EQ(entries[2].textValue, "text");

  // An empty text is a value, also when the view carries no pointer.
  store->SetString("empty", std::string_view());
  EXPECT_TRUE(store->HasKey("empty"));
  EXPECT_EQ(store->GetString("empty", "fallback"), "");

  store->DeleteAll();
  EXPECT_FALSE(store->HasKey("a"));
  EXPECT_TRUE(store->List().empty());
  store->SetInt("a", 3);
  EXPECT_EQ(store->GetInt("a"), 3);
}

// The game and `fenwold store set` may have the file open at once; reads always go to the file.
TEST(SqliteStore, SeesWritesOfAnotherConnection) {
  ScratchFolder folder;
  auto game = OpenOrFail(folder / "progress.db");
  auto tool = OpenOrFail(folder / "progress.db");
  ASSERT_TRUE(game && tool);
  game->SetInt("NowPlayer.nowLevel", 3);
  EXPECT_EQ(tool->GetInt("NowPlayer.nowLevel"), 3);
  tool->SetFloat("nowGold", 500.0f);
  EXPECT_EQ(game->GetFloat("nowGold"), 500.0f);
  // Both connections stay open throughout, so the deletion must show through one that has already
  // read and written these keys.
  tool->DeleteAll();
  EXPECT_FALSE(game->HasKey("NowPlayer.nowLevel"));
}

// Keeps one store installed for the property objects. Uninstalling in TearDown comes before the
// members are destroyed, so the installed pointer never outlives the store.
class StoredPropertiesOnDisk : public testing::Test {
protected:
  void SetUp() override {
    store_ = OpenOrFail(folder_ / "progress.db");
    ASSERT_TRUE(store_);
    fw::InstallStore(store_.get());
  }
  void TearDown() override { fw::InstallStore(nullptr); }

  // Uninstalls first so that no property can reach a destroyed store, and closes the old
  // connection before opening the new one. Property objects made before the call keep working,
  // because they find the store through the installed pointer.
  void Reopen() {
    fw::InstallStore(nullptr);
    store_.reset();
    store_ = OpenOrFail(folder_ / "progress.db");
    ASSERT_TRUE(store_);
    fw::InstallStore(store_.get());
  }

  // Declared before the store because members are destroyed in reverse order: the connection
  // closes before the folder is removed.
  ScratchFolder folder_;
  std::unique_ptr<fw::SqliteStore> store_;
};

TEST_F(StoredPropertiesOnDisk, DoubleIsNarrowedToAFloatOnEveryWrite) {
  fw::StoredDouble gold{"nowGold"};
  // Floats just above 2^24 are 2 apart, so 16777217 lies midway between 16777216 and 16777218 and
  // rounds to the even neighbour, 16777216.
  gold = 16777217.0; // not a float: the nearest one is kept
  EXPECT_EQ(static_cast<double>(gold), 16777216.0);
  gold += 1.0; // 16777217 again, narrowed again
  EXPECT_EQ(static_cast<double>(gold), 16777216.0);
  gold = 0.1;
  Reopen();
  // Widening 0.1f gives a double slightly different from 0.1, so comparing with plain 0.1 would
  // fail.
  EXPECT_EQ(static_cast<double>(gold), static_cast<double>(0.1f));
}

TEST_F(StoredPropertiesOnDisk, BoolReadsByItsRule) {
  fw::StoredBool exact{"isMuteBG"};
  fw::StoredBool nonZero{"checkFirstPlayGame", fw::TrueWhen::NonZero};
  EXPECT_FALSE(exact);
  EXPECT_FALSE(nonZero);
  // 7 separates the two rules: the default one accepts 1 but not 7, while NonZero accepts 7 and,
  // below, -1.
  store_->SetInt("isMuteBG", 7);
  store_->SetInt("checkFirstPlayGame", 7);
  EXPECT_FALSE(exact);
  EXPECT_TRUE(nonZero);
  store_->SetInt("checkFirstPlayGame", -1);
  EXPECT_TRUE(nonZero);
  exact = true;
  EXPECT_EQ(store_->GetInt("isMuteBG"), 1);
  EXPECT_TRUE(exact);
  nonZero = false;
  // The fallback 9 proves that false was written as a real 0 and the key was not simply removed.
  EXPECT_EQ(store_->GetInt("checkFirstPlayGame", 9), 0);
}

TEST_F(StoredPropertiesOnDisk, IntAndTextWriteThroughAndKeepTheirDefaults) {
  fw::StoredInt level{"NowPlayer.nowLevel", 1};
  fw::StoredText firstTime{"firstTimePlay"};
  EXPECT_EQ(level, 1);
  EXPECT_EQ(firstTime.get(), "");
  // Nothing is stored yet, so the sum starts from the default: 1 + 4 = 5 is written.
  level += 4;
  firstTime = "2026/12/22 23:45:01";
  Reopen();
  EXPECT_EQ(level, 5);
  EXPECT_EQ(firstTime.get(), "2026/12/22 23:45:01");
  store_->DeleteAll();
  // With the key gone the property returns its default again, so it holds no copy of the 5.
  EXPECT_EQ(level, 1);
}

// A device that refuses writes (here: a file-size limit of 0, which stops even root) is reported once and
// the game goes on, reading what it wrote during this run; the file keeps its last saved state.
TEST(SqliteStore, RefusedWritesAreReportedOnceAndTheRunStaysConsistent) {
  ScratchFolder folder;
  const std::string path = folder / "progress.db";
  {
    // Saves a known state and closes the connection before the fork, since an SQLite connection
    // must not be carried into a child process.
    auto store = OpenOrFail(path);
    ASSERT_TRUE(store);
    store->SetInt("kept", 1);
    store->SetString("old", "x");
  }

  std::string err;
  ASSERT_NO_FATAL_FAILURE(storetest::RunWhereWritesAreRefused(
      path,
      [](fw::SqliteStore& store, auto check) {
        store.SetInt("kept", 2);
        store.SetFloat("lost", 3.5f);
        check(store.SaveFailed());
        check(store.GetInt("kept") == 2);
        check(store.GetFloat("lost") == 3.5f);
        check(store.HasKey("old"));
        // The three are "kept", "old" and "lost": the list merges what the file holds with what
        // this run could not save.
        check(store.List().size() == 3);
        store.DeleteAll();
        // "old" is still in the file, so the run must hide it after the deletion.
        check(!store.HasKey("kept") && !store.HasKey("old") && store.List().empty());
        store.SetInt("after", 5);
        check(store.GetInt("after") == 5 && store.List().size() == 1);
      },
      &err));

  // rfind with position 0 matches only at the start, so this tests a prefix and leaves the reason
  // after the path open.
  EXPECT_EQ(err.rfind("fenwold: store: cannot save \"kept\" to " + path, 0), 0u) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;

  // The size limit was set in the child alone, so the parent opens the file normally. Neither the
  // new values nor the deletion may have reached it.
  auto reopened = OpenOrFail(path);
  ASSERT_TRUE(reopened);
  EXPECT_EQ(reopened->GetInt("kept"), 1);
  EXPECT_EQ(reopened->GetString("old"), "x");
  EXPECT_FALSE(reopened->HasKey("lost"));
  EXPECT_FALSE(reopened->HasKey("after"));
}

} // namespace
