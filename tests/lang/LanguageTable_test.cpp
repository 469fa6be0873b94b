// The language resource's format: what a line must hold, what a faulty line costs, and the shipped file.
#include "channel/LanguageTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

TEST(LanguageTable, ReadsKeyChineseEnglishAndLeavesOutFaultyLinesNamingThem) {
  const std::string text = "shop=商店=Shop\n"
                           "\n"                          // empty lines are skipped
                           "title=设置=Settings=extra\n" // a fourth field is ignored
                           "crlf=音乐=Music\r\n"
                           "two=只有两个\n"              // line 5: too few fields
                           "shop=又一个=Again\n"         // line 6: repeated key
                           "bad=\xE5\x95=Bad\n"          // line 7: a cut-off UTF-8 sequence
                           "over=\xC0\xAF=Overlong\n"    // line 8: an overlong form
                           "empty==\n"                   // empty texts are texts
                           "last=最后=Last";             // no line feed at the end
  const LanguageTable table = LanguageTable::Parse(text, "My/lang");

  EXPECT_EQ(table.keys, (std::vector<std::string>{"shop", "title", "crlf", "empty", "last"}));
  EXPECT_EQ(table.chinese.at("shop"), "商店") << "the first of a repeated key stays";
  EXPECT_EQ(table.english.at("shop"), "Shop");
  EXPECT_EQ(table.english.at("title"), "Settings");
  EXPECT_EQ(table.english.at("crlf"), "Music");
  EXPECT_EQ(table.chinese.at("empty"), "");
  EXPECT_EQ(table.english.at("last"), "Last");
  ASSERT_EQ(table.faults.size(), 4u);
  EXPECT_EQ(table.faults[0].rfind("My/lang:5: ", 0), 0u) << table.faults[0];
  EXPECT_NE(table.faults[0].find("three fields"), std::string::npos) << table.faults[0];
  EXPECT_EQ(table.faults[1].rfind("My/lang:6: ", 0), 0u) << table.faults[1];
  EXPECT_NE(table.faults[1].find("'shop'"), std::string::npos) << table.faults[1];
  EXPECT_EQ(table.faults[2].rfind("My/lang:7: ", 0), 0u) << table.faults[2];
  EXPECT_EQ(table.faults[3].rfind("My/lang:8: ", 0), 0u) << table.faults[3];
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(LanguageTable, TheShippedResourceIsWellFormedAndIsWhatTheProgramCarries) {
  const std::string file = ReadFile(FENWOLD_SOURCE_DIR "/content/lang/My/lang");
  ASSERT_FALSE(file.empty());
  const LanguageTable table = LanguageTable::Parse(file, "content/lang/My/lang");
  for (const std::string& fault : table.faults) ADD_FAILURE() << fault;
  for (const std::string& key : table.keys) {
    EXPECT_FALSE(key.empty());
    EXPECT_FALSE(table.chinese.at(key).empty()) << key << " has no Chinese text";
    EXPECT_FALSE(table.english.at(key).empty()) << key << " has no English text";
  }
  EXPECT_EQ(std::string(ShippedLanguageResource()), file) << "the program carries the file as it is";
}

} // namespace
