/*
 * Runs the store command through fw::RunStoreTool in this process, against in-memory stores, and
 * checks its status, its two output streams and what is left in the store. Most tests seed a new
 * store, run one command through RunTool, and compare the entries or a Dump taken before and
 * after. The statuses expected are 0 for success, 1 for an absent key or a refused write, and 2
 * for bad usage. The last test swaps in a store that accepts no write, to see that the failure
 * reaches the caller.
 */
#include "platform/store/MemoryStore.h"
#include "platform/store/StoreTool.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <sstream>

namespace {

// One entry of each kind. Listed in byte order, capitals first, the keys come out as
// "NowPlayer.nowLevel", "firstTimePlay", "nowGold"; the tests below count on that order and on
// there being three entries.
void Seed(fw::KeyValueStore& store) {
  store.SetFloat("nowGold", 1234.5f);
  store.SetInt("NowPlayer.nowLevel", 3);
  store.SetString("firstTimePlay", "2026/12/22 23:45:01");
}

// The whole store as one text, to see whether a command changed it.
std::string Dump(const fw::KeyValueStore& store) {
  std::ostringstream out;
  for (const auto& entry : store.List()) {
    // The float goes in as its bit pattern, because a stream prints six significant digits by
    // default and would hide a small change.
    uint32_t bits;
    std::memcpy(&bits, &entry.floatValue, sizeof bits);
    out << entry.key << '|' << static_cast<int>(entry.kind) << '|' << entry.intValue << '|' << bits << '|'
        << entry.textValue << '\n';
  }
  return out.str();
}

struct ToolRun {
  int status;
  std::string out, err;
};

// Gives each run its own streams, so that a test can tell normal output from error text and sees
// nothing of an earlier run.
ToolRun RunTool(const std::vector<std::string>& args, fw::KeyValueStore& store) {
  std::ostringstream out, err;
  int status = fw::RunStoreTool(args, store, out, err);
  return {status, out.str(), err.str()};
}

// Names a failing case. The brackets keep blanks inside an argument visible: "int" followed by "
// 5" reads [int][ 5].
std::string Join(const std::vector<std::string>& args) {
  std::string text;
  for (const auto& arg : args) text += "[" + arg + "]";
  return text;
}

TEST(StoreTool, ListAndGetPrintTheValues) {
  fw::MemoryStore store;
  Seed(store);
  // A tab in the key and a line break and a backslash in the value. `list` has to escape them, as
  // it separates fields by tabs and entries by line breaks.
  store.SetString("odd\tkey", "line one\nline two \\ end");
  ToolRun list = RunTool({"list"}, store);
  EXPECT_EQ(list.status, 0);
  EXPECT_EQ(list.err, "");
  EXPECT_EQ(list.out,
            "NowPlayer.nowLevel\tint\t3\n"
            "firstTimePlay\ttext\t2026/12/22 23:45:01\n"
            "nowGold\tfloat\t1234.5\n"
            "odd\\tkey\ttext\tline one\\nline two \\\\ end\n");

  struct Case {
    std::string key, out;
  } const gets[] = {
      {"nowGold", "1234.5\n"},
      {"NowPlayer.nowLevel", "3\n"},
      {"firstTimePlay", "2026/12/22 23:45:01\n"},
      {"odd\tkey", "line one\nline two \\ end\n"}, // as it is, not escaped
  };
  for (const Case& get : gets) {
    ToolRun run = RunTool({"get", get.key}, store);
    EXPECT_EQ(run.status, 0) << get.key;
    EXPECT_EQ(run.out, get.out);
  }

  // Taken after the reads above, so the comparison at the end covers just the lookup of the absent
  // key, which must not create it.
  const std::string before = Dump(store);
  ToolRun absent = RunTool({"get", "nowGem"}, store);
  EXPECT_EQ(absent.status, 1);
  EXPECT_EQ(absent.out, "");
  EXPECT_NE(absent.err.find("\"nowGem\""), std::string::npos) << absent.err;
  EXPECT_EQ(Dump(store), before);
}

// The number rows sit at the edges of each type. 16777217 is 2^24 + 1, which a 32-bit float cannot
// hold; it lies halfway between two floats and rounds to the even one, 16777216. "3.40282347e+38"
// and "1.40129846e-45" must give the largest float and the smallest positive one, not an overflow
// error or zero.
TEST(StoreTool, SetStoresEachKindAndClearErases) {
  const float tiny = std::numeric_limits<float>::denorm_min();
  struct Case {
    std::vector<std::string> args;
    fw::StoredKind kind;
    int32_t intValue;
    float floatValue;
    std::string textValue;
  } const cases[] = {
      {{"set", "k", "int", "42"}, fw::StoredKind::Int, 42, 0, ""},
      {{"set", "k", "int", "+7"}, fw::StoredKind::Int, 7, 0, ""},
      {{"set", "k", "int", "-2147483648"}, fw::StoredKind::Int, std::numeric_limits<int32_t>::min(), 0, ""},
      {{"set", "k", "int", "2147483647"}, fw::StoredKind::Int, std::numeric_limits<int32_t>::max(), 0, ""},
      {{"set", "k", "float", "0.1"}, fw::StoredKind::Float, 0, 0.1f, ""},
      {{"set", "k", "float", "-2.5e3"}, fw::StoredKind::Float, 0, -2500.0f, ""},
      {{"set", "k", "float", ".5"}, fw::StoredKind::Float, 0, 0.5f, ""},
      {{"set", "k", "float", "16777217"}, fw::StoredKind::Float, 0, 16777216.0f, ""},
      {{"set", "k", "float", "3.40282347e+38"}, fw::StoredKind::Float, 0, std::numeric_limits<float>::max(), ""},
      {{"set", "k", "float", "1.40129846e-45"}, fw::StoredKind::Float, 0, tiny, ""},
      {{"set", "k", "text", ""}, fw::StoredKind::Text, 0, 0, ""},
      {{"set", "k", "text", "two words\tand a tab"}, fw::StoredKind::Text, 0, 0, "two words\tand a tab"},
      {{"set", "k", "text", "-5"}, fw::StoredKind::Text, 0, 0, "-5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Join(c.args));
    fw::MemoryStore store;
    Seed(store);
    store.SetInt("k", 99); // replaced, whatever the new kind
    ToolRun run = RunTool(c.args, store);
    EXPECT_EQ(run.status, 0) << run.err;
    // Both streams joined: a successful `set` prints nothing on either.
    EXPECT_EQ(run.out + run.err, "");
    auto entries = store.List();
    // Three seeded entries and "k". A fifth would mean the old "k" was kept beside the new one;
    // the assertion also guards the index below.
    ASSERT_EQ(entries.size(), 4u);
    const fw::StoredEntry& entry = entries[2]; // after "firstTimePlay", before "nowGold"
    ASSERT_EQ(entry.key, "k");
    EXPECT_EQ(entry.kind, c.kind);
    // The fields of the other kinds are checked too, so an int of 99 left over from the replaced
    // entry fails the float and text rows.
    EXPECT_EQ(entry.intValue, c.intValue);
    EXPECT_EQ(entry.floatValue, c.floatValue);
    EXPECT_EQ(entry.textValue, c.textValue);
  }

  fw::MemoryStore store;
  Seed(store);
  ToolRun clear = RunTool({"clear"}, store);
  EXPECT_EQ(clear.status, 0);
  EXPECT_TRUE(store.List().empty());
}

// Each row pairs a faulty command line with words the error must contain. The int rows step just
// past both ends of the range: 2147483647 is accepted in the test above, 2147483648 is refused
// here. The store is compared as a whole afterwards, so a command may not write first and complain
// later.
TEST(StoreTool, BadUsageNamesTheFaultShowsUsageAndChangesNothing) {
  struct Case {
    std::vector<std::string> args;
    std::string mentions;
  } const cases[] = {
      {{}, "missing command"},
      {{"frobnicate"}, "unknown command \"frobnicate\""},
      {{"List"}, "unknown command \"List\""},
      {{"list", "extra"}, "\"extra\""},
      {{"get"}, "missing KEY"},
      {{"get", "nowGold", "extra"}, "\"extra\""},
      {{"clear", "now"}, "\"now\""},
      {{"set"}, "missing KEY"},
      {{"set", "nowGold"}, "missing the kind"},
      {{"set", "nowGold", "float"}, "missing VALUE"},
      {{"set", "nowGold", "float", "1", "2"}, "\"2\""},
      {{"set", "", "text", "x"}, "key is empty"},
      {{"set", "nowGold", "double", "1"}, "unknown kind \"double\""},
      {{"set", "nowGold", "Int", "1"}, "unknown kind \"Int\""},
      // whole numbers in the 32-bit range only
      {{"set", "nowGold", "int", "2147483648"}, "\"2147483648\" is not a whole number"},
      {{"set", "nowGold", "int", "-2147483649"}, "\"-2147483649\""},
      {{"set", "nowGold", "int", "1.5"}, "\"1.5\""},
      {{"set", "nowGold", "int", "1e3"}, "\"1e3\""},
      {{"set", "nowGold", "int", "0x10"}, "\"0x10\""},
      {{"set", "nowGold", "int", "+-5"}, "\"+-5\""},
      {{"set", "nowGold", "int", " 5"}, "\" 5\""},
      {{"set", "nowGold", "int", "5 "}, "\"5 \""},
      {{"set", "nowGold", "int", ""}, "\"\" is not a whole number"},
      {{"set", "nowGold", "int", "abc"}, "\"abc\""},
      // finite decimals within the float range only
      {{"set", "nowGold", "float", "nan"}, "\"nan\" is not a finite decimal number"},
      {{"set", "nowGold", "float", "inf"}, "\"inf\" is not a finite decimal number"},
      {{"set", "nowGold", "float", "-Infinity"}, "\"-Infinity\""},
      {{"set", "nowGold", "float", "1e39"}, "\"1e39\" is too large for a 32-bit float"},
      {{"set", "nowGold", "float", "-3.5e38"}, "too large"},
      {{"set", "nowGold", "float", "0x1p3"}, "\"0x1p3\""},
      {{"set", "nowGold", "float", "1.2.3"}, "\"1.2.3\""},
      {{"set", "nowGold", "float", "1e"}, "\"1e\""},
      {{"set", "nowGold", "float", "."}, "\".\""},
      {{"set", "nowGold", "float", " 1"}, "\" 1\""},
      {{"set", "nowGold", "float", "1,5"}, "\"1,5\""},
      {{"set", "nowGold", "float", ""}, "\"\" is not a finite decimal number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Join(c.args));
    fw::MemoryStore store;
    Seed(store);
    const std::string before = Dump(store);
    ToolRun run = RunTool(c.args, store);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    // With a start position of 0, rfind can match only at the very beginning, so this is a test
    // for the prefix.
    EXPECT_EQ(run.err.rfind("fenwold store: ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find(c.mentions), std::string::npos) << run.err;
    // The line break in the pattern requires the usage text to start on a line of its own, after
    // the message about the fault.
    EXPECT_NE(run.err.find("\nusage: fenwold store "), std::string::npos) << run.err;
    EXPECT_EQ(Dump(store), before);
  }
}

// What `list` prints for a float, `set` takes back as the very same float.
TEST(StoreTool, ListedFloatsParseBackBitForBit) {
  // Values that a short or careless printout would lose: fractions without an exact binary form,
  // negative zero, subnormal numbers and both ends of the normal range.
  const float values[] = {0.1f, 1.0f / 3.0f, -0.0f, 16777216.0f, 3.1415927f, 1e-40f,
                          std::numeric_limits<float>::min(), std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::denorm_min(), 123456.789f};
  for (float value : values) {
    fw::MemoryStore source;
    source.SetFloat("f", value);
    ToolRun list = RunTool({"list"}, source);
    // Cuts the number out of the listed line. The prefix has 8 characters and the line break 1,
    // hence the 9: "f\tfloat\t0.1\n" is 12 long, which leaves the 3 characters of "0.1".
    const std::string printed = list.out.substr(std::strlen("f\tfloat\t"), list.out.size() - 9);
    fw::MemoryStore target;
    ToolRun set = RunTool({"set", "f", "float", printed}, target);
    ASSERT_EQ(set.status, 0) << printed << ": " << set.err;
    // The fallback 42 is not among the values, so a float that was never stored cannot pass for
    // one that came back.
    float back = target.GetFloat("f", 42.0f);
    // Compared as bytes, because == holds -0.0f and 0.0f to be equal.
    EXPECT_EQ(std::memcmp(&back, &value, sizeof value), 0) << printed;
  }
}

// A store whose device refuses every write.
class RefusingStore final : public fw::KeyValueStore {
public:
  void SetInt(std::string_view, int32_t) override { failed_ = true; }
  int32_t GetInt(std::string_view, int32_t fallback) const override { return fallback; }
  void SetFloat(std::string_view, float) override { failed_ = true; }
  float GetFloat(std::string_view, float fallback) const override { return fallback; }
  void SetString(std::string_view, std::string_view) override { failed_ = true; }
  std::string GetString(std::string_view, std::string_view fallback) const override {
    return std::string(fallback);
  }
  bool HasKey(std::string_view) const override { return false; }
  void DeleteAll() override { failed_ = true; }
  std::vector<fw::StoredEntry> List() const override { return {}; }
  // The write methods return nothing, so a refusal has to be asked for here afterwards. After
  // `clear` it is the only sign of trouble, since List is empty either way.
  bool SaveFailed() const override { return failed_; }

private:
  // Set by the first write and never reset, so a store that has refused once keeps reporting it.
  bool failed_ = false;
};

TEST(StoreTool, AChangeTheDeviceRefusedIsNoSuccess) {
  for (const auto& args : std::vector<std::vector<std::string>>{{"set", "k", "int", "1"}, {"clear"}}) {
    // A new store for each command, so that a failure recorded for `set` cannot make `clear` pass.
    RefusingStore store;
    ToolRun run = RunTool(args, store);
    // Status 1 and not 2: the command line is correct, only the write failed.
    EXPECT_EQ(run.status, 1) << Join(args);
    EXPECT_NE(run.err.find("not"), std::string::npos) << run.err;
  }
}

} // namespace
