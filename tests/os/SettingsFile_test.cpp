/*
 * Checks how settings text is read, typed and reported. Text goes through Parse, or a path through
 * Load, and comes back either as an object with lookups or as one message naming the source and
 * line. The first three tests pass literal strings and need no disk; the last two write small
 * files through a fixture. Error strings often start as "untouched", which shows that a call that
 * succeeds leaves the caller's text alone.
 */
#include "platform/os/SettingsFile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using fw::SettingsFile;

TEST(SettingsFile, ReadsAWellFormedFile) {
  const std::string text =
      "\xEF\xBB\xBF# Fenwold settings\r\n"
      "\r\n"
      "storePage = https://example.org/fenwold#reviews\r\n"
      "   channel=none   # a comment after the value\n"
      "\t# an indented comment\n"
      "greeting = \"  two spaces \\\"quoted\\\" \\\\ \\t\\n\"  # and a comment\n"
      "empty = # nothing but a comment\n"
      "formula = a=b+c\n"
      "hashes = \"#1 and\\t#2\" #3\n"
      "name.zh-CN_1 = 异特龙\n"
      "fps = 80";  // no final newline
  std::string error = "untouched";
  std::optional<SettingsFile> settings = SettingsFile::Parse(text, "settings.conf", &error);
  ASSERT_TRUE(settings.has_value()) << error;
  EXPECT_EQ(error, "untouched");

  // Keys come back in file order, not sorted.
  EXPECT_EQ(settings->Keys(),
            (std::vector<std::string>{"storePage", "channel", "greeting", "empty", "formula", "hashes", "name.zh-CN_1",
                                      "fps"}));
  // A '#' begins a comment only after white space, so this one, with no space before it, belongs
  // to the value.
  EXPECT_EQ(settings->Text("storePage"), "https://example.org/fenwold#reviews");
  EXPECT_EQ(settings->Text("channel"), "none");
  // Quotes keep the leading and trailing spaces that an unquoted value loses, and escapes are
  // resolved inside them.
  EXPECT_EQ(settings->Text("greeting"), "  two spaces \"quoted\" \\ \t\n");
  EXPECT_TRUE(settings->Has("empty"));
  // Present but empty differs from absent: the fallback is not used.
  EXPECT_EQ(settings->Text("empty", "fallback"), "");
  // Only the first '=' separates key from value.
  EXPECT_EQ(settings->Text("formula"), "a=b+c");
  EXPECT_EQ(settings->Text("hashes"), "#1 and\t#2");
  EXPECT_EQ(settings->Text("name.zh-CN_1"), "异特龙");
  EXPECT_EQ(settings->Int("fps", 60, &error), 80);

  EXPECT_FALSE(settings->Has("missing"));
  EXPECT_EQ(settings->Text("missing", "fallback"), "fallback");
  EXPECT_EQ(settings->LineOf("storePage"), 3);
  EXPECT_EQ(settings->LineOf("fps"), 11);
  // Lines count from 1, so 0 is free to mean that the key is not in the file.
  EXPECT_EQ(settings->LineOf("missing"), 0);
  EXPECT_EQ(settings->Where("channel"), "settings.conf:4");
  EXPECT_EQ(settings->Where("missing"), "settings.conf");
}

TEST(SettingsFile, NamesTheLineOfEachMalformedKind) {
  struct Case {
    // A std::string, not a char pointer, because one case holds a zero byte in its middle and
    // needs an explicit length of 8.
    std::string text;
    const char* message;  // the whole message
  };
  const Case cases[] = {
      {"a = 1\n\n# c\nno equals sign\n", "settings.conf:4: expected 'key = value'"},
      {"a = 1\n = 2\n", "settings.conf:2: expected 'key = value' (the key is missing)"},
      {"a = 1\nb = 2\n\na = 3\n", "settings.conf:4: duplicate key 'a' (first set on line 1)"},
      {"two words = x\n", "settings.conf:1: invalid key 'two words' (keys are letters, digits, '_', '.' and '-')"},
      {"a = 1\r\nb = \"x\\q\"\r\n", "settings.conf:2: unknown escape '\\q' (use \\\", \\\\, \\n or \\t)"},
      {"a = \"open\n", "settings.conf:1: unterminated quoted value"},
      {"a = \"ends with backslash\\\n", "settings.conf:1: unterminated quoted value"},
      {"a = \"x\" y\n", "settings.conf:1: unexpected text after the closing quote"},
      {"a = 1\nb = caf\xe9\n", "settings.conf:2: invalid UTF-8"},
      {"# caf\xe9\n", "settings.conf:1: invalid UTF-8"},  // even in a comment: the file is the wrong encoding
      {"a = x\x01y\n", "settings.conf:1: control character in the value of 'a'"},
      {std::string("a = x\0y\n", 8), "settings.conf:1: control character in the value of 'a'"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(SettingsFile::Parse(c.text, "settings.conf", &error).has_value()) << c.text;
    EXPECT_EQ(error, c.message) << c.text;
  }
  // Without an error text the failure is still a failure.
  EXPECT_FALSE(SettingsFile::Parse("junk", "x", nullptr).has_value());
}

TEST(SettingsFile, IntAcceptsWholeNumbersOnly) {
  std::string error;
  std::optional<SettingsFile> settings = SettingsFile::Parse(
      "plain = 80\nnegative = -5\nplus = +7\nzero = 0\nbiggest = 9223372036854775807\n"
      "word = abc\ntrailing = 8o\nfraction = 1.5\nhex = 0x10\nblank =\nsign = -\nsigns = +-3\n"
      "spaced = \"8 0\"\nhuge = 99999999999999999999\n",
      "game.conf", &error);
  ASSERT_TRUE(settings.has_value()) << error;

  struct Good {
    const char* key;
    int64_t value;
  };
  // The fallback 42 differs from each expected value, so a number that was wrongly refused could
  // not pass unnoticed.
  for (Good g : {Good{"plain", 80}, Good{"negative", -5}, Good{"plus", 7}, Good{"zero", 0},
                 Good{"biggest", INT64_MAX}}) {
    error.clear();
    EXPECT_EQ(settings->Int(g.key, 42, &error), g.value) << g.key;
    EXPECT_EQ(error, "") << g.key;
  }

  struct Bad {
    const char* key;
    const char* message;
  };
  const Bad bad[] = {
      {"word", "game.conf:6: 'word' must be a whole number, not 'abc'"},
      {"trailing", "game.conf:7: 'trailing' must be a whole number, not '8o'"},
      {"fraction", "game.conf:8: 'fraction' must be a whole number, not '1.5'"},
      {"hex", "game.conf:9: 'hex' must be a whole number, not '0x10'"},
      {"blank", "game.conf:10: 'blank' must be a whole number, not ''"},
      {"sign", "game.conf:11: 'sign' must be a whole number, not '-'"},
      {"signs", "game.conf:12: 'signs' must be a whole number, not '+-3'"},
      {"spaced", "game.conf:13: 'spaced' must be a whole number, not '8 0'"},
      {"huge", "game.conf:14: 'huge' is out of range: '99999999999999999999'"},
  };
  for (const Bad& b : bad) {
    error.clear();
    // A bad value yields the fallback as well as a message. A number too large for 64 bits gets
    // its own wording, apart from text that is no number.
    EXPECT_EQ(settings->Int(b.key, 42, &error), 42) << b.key;
    EXPECT_EQ(error, b.message);
  }

  // An absent key is not a mistake: the fallback, and the error text is left alone.
  error = "untouched";
  EXPECT_EQ(settings->Int("absent", 42, &error), 42);
  EXPECT_EQ(error, "untouched");
  EXPECT_EQ(settings->Int("word", 42, nullptr), 42);
}

// Gives each Load test an empty folder of its own and removes it afterwards.
class SettingsFileLoad : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folders.
    // Ids are reused, so SetUp also clears what an earlier run may have left.
    dir_ = fs::path(FENWOLD_BINARY_DIR) / "tests_os_tmp" / ("settings_" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path Write(const std::string& name, const std::string& text) {
    fs::path path = dir_ / name;
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // path is returned. Binary mode keeps line endings as given.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  fs::path dir_;
};

TEST_F(SettingsFileLoad, ReadsAFileAndNamesItInMessages) {
  std::string error;
  fs::path good = Write("good.conf", "channel = none\nfps = 80\n");
  std::optional<SettingsFile> settings = SettingsFile::Load(good, &error);
  ASSERT_TRUE(settings.has_value()) << error;
  EXPECT_EQ(settings->Text("channel"), "none");
  EXPECT_EQ(settings->Name(), good.string());

  fs::path bad = Write("bad.conf", "channel = none\n\nfps 80\n");
  EXPECT_FALSE(SettingsFile::Load(bad, &error).has_value());
  EXPECT_EQ(error, bad.string() + ":3: expected 'key = value'");
}

TEST_F(SettingsFileLoad, MissingFileIsAnErrorOnlyWhenRequired) {
  fs::path missing = dir_ / "absent.conf";
  std::string error;
  EXPECT_FALSE(SettingsFile::Load(missing, &error).has_value());
  EXPECT_EQ(error, missing.string() + ": no such file");

  error = "untouched";
  std::optional<SettingsFile> defaults = SettingsFile::Load(missing, &error, SettingsFile::IfMissing::UseDefaults);
  ASSERT_TRUE(defaults.has_value());
  EXPECT_EQ(error, "untouched");
  // With UseDefaults a missing file becomes an object without keys, so lookups give the caller's
  // fallback.
  EXPECT_TRUE(defaults->Keys().empty());
  EXPECT_EQ(defaults->Text("channel", "none"), "none");

  // Something that exists but is not a file is never taken for "missing".
  EXPECT_FALSE(SettingsFile::Load(dir_, &error, SettingsFile::IfMissing::UseDefaults).has_value());
  EXPECT_EQ(error, dir_.string() + ": not a regular file");
}

} // namespace
