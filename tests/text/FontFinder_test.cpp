/*
 * Checks how fw::FindFont picks a font file, both from a search definition and from the
 * FENWOLD_FONT variable. Tests that depend on the variable hold a ScopedEnv during the call, so
 * the setting ends with the test or loop pass. Results are judged by the path found, by the glyphs
 * an atlas made from it has, or by the wording of the error.
 */
#include "platform/text/FontFinder.h"

#include "TextTestSupport.h"
#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

namespace {

// Sets or clears an environment variable for one test and restores it afterwards.
class ScopedEnv {
public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied before the variable changes, since the pointer from getenv may not
    // survive that.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) setenv(name, value, 1); else unsetenv(name);
  }
  ~ScopedEnv() { if (old_) setenv(name_, old_->c_str(), 1); else unsetenv(name_); }
private:
  // Only the pointer is kept, so the name must outlive this object; the tests pass string
  // literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(FontFinder, FindsOneFontThatDrawsLatinAndChineseLabels) {
  // Cleared, so that a font set in the tester's own shell does not decide the result.
  ScopedEnv env("FENWOLD_FONT", nullptr);
  const fw::FontSearchResult result = fw::FindFont();
  ASSERT_TRUE(result.found()) << result.error;
  std::string error;
  // The glyphs are looked up in the opened font itself, so the test does not rely on what the
  // search claims to cover.
  auto atlas = fw::FontAtlas::Create(result.font, error);
  ASSERT_TRUE(atlas) << error;
  for (const char* label : {"异特龙", "生命值: ", "等级. ", "经验: MAX", "至尊山龙", "Lv.99 HP 100/100 ~!@#"})
    for (char32_t c : fw::DecodeUtf8(label))
      EXPECT_TRUE(atlas->HasGlyph(c)) << result.font.path << " lacks U+" << std::hex << uint32_t(c);
}

TEST(FontFinder, FallsBackToAnyCoveringFontWhenNoPreferredFamilyIsInstalled) {
  fw::FontSearchDef def;
  // A made-up name that matches nothing, which leaves the search to find a font outside the
  // preferred list.
  def.preferredFamilies = {"No Such Family 7f3a"};
  const fw::FontSearchResult result = fw::FindFont(def);
  ASSERT_TRUE(result.found()) << result.error;
  EXPECT_FALSE(result.font.path.empty());
}

TEST(FontFinder, NoCoveringFontNamesThePackageToInstall) {
  fw::FontSearchDef def;
  def.coverageSample = "\xF4\x8F\xBF\xBD"; // U+10FFFD, a private-use code point no font here draws
  const fw::FontSearchResult result = fw::FindFont(def);
  ASSERT_FALSE(result.found());
  EXPECT_NE(result.error.find("install fonts-wqy-microhei"), std::string::npos) << result.error;
}

TEST(FontFinder, FenwoldFontNamesTheFileToUse) {
  // Searched before the variable is set, to get the path of a font that is known to be usable on
  // this machine.
  const fw::FontSearchResult system = fw::FindFont(fw::FontSearchDef{});
  ASSERT_TRUE(system.found()) << system.error;
  ScopedEnv env("FENWOLD_FONT", system.font.path.c_str());
  const fw::FontSearchResult result = fw::FindFont();
  ASSERT_TRUE(result.found()) << result.error;
  EXPECT_EQ(result.font.path, system.font.path);
}

TEST(FontFinder, EmptyFenwoldFontSearchesAsIfUnset) {
  ScopedEnv env("FENWOLD_FONT", "");
  EXPECT_TRUE(fw::FindFont().found());
}

TEST(FontFinder, BadFenwoldFontIsAClearErrorNotASilentFallback) {
  const std::string notAFont = std::string(FENWOLD_BINARY_DIR) + "/text_test_not_a_font.ttf";
  // The temporary stream is closed at the end of this statement, so the text is on disk before
  // FindFont opens the file.
  std::ofstream(notAFont) << "plain text, not glyphs";
  const std::string missing = "/nonexistent/fenwold/font.ttf";
  struct Case { std::string path; const char* says; };
  // An absent file, a file that is no font, and a folder. Each error must name the variable, the
  // path and the reason, so that the user can tell which setting to correct.
  for (const Case& c : {Case{missing, "not a readable file"}, Case{notAFont, "not a font file"},
                        Case{FENWOLD_BINARY_DIR, "not a readable file"}}) {
    ScopedEnv env("FENWOLD_FONT", c.path.c_str());
    const fw::FontSearchResult result = fw::FindFont();
    ASSERT_FALSE(result.found()) << c.path;
    EXPECT_NE(result.error.find("FENWOLD_FONT"), std::string::npos) << result.error;
    EXPECT_NE(result.error.find(c.path), std::string::npos) << result.error;
    EXPECT_NE(result.error.find(c.says), std::string::npos) << result.error;
  }
}

TEST(FontFinder, FenwoldFontWithoutChineseGlyphsSaysWhichAreMissing) {
  fw::FontSearchDef latin;
  latin.preferredFamilies = {"DejaVu Sans"};
  latin.coverageSample = "";
  const fw::FontSearchResult found = fw::FindFont(latin);
  // Another family might have the Chinese glyphs, and then the search below would rightly succeed.
  if (!found.found() || found.font.family.find("DejaVu") == std::string::npos)
    GTEST_SKIP() << "no Latin-only font (DejaVu Sans) installed";
  // Set only now, after the Latin font was found, so that the same file is next judged by the
  // default requirements.
  ScopedEnv env("FENWOLD_FONT", found.font.path.c_str());
  const fw::FontSearchResult result = fw::FindFont();
  ASSERT_FALSE(result.found());
  // The message has to show a missing character itself, here the first one of the label "异特龙".
  EXPECT_NE(result.error.find("异"), std::string::npos) << result.error;
  EXPECT_NE(result.error.find(found.font.path), std::string::npos) << result.error;
}

} // namespace
