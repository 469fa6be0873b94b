// Finds the one font file that draws all of the game's text, Latin and Chinese alike.
//
// The game shows Chinese names and labels mixed with ASCII digits and letters in one string ("生命值: 120"), so
// the font must cover both; per-glyph fallback between fonts is not done. FENWOLD_FONT, when set and not
// empty, names the font file to use and nothing else is tried. Otherwise fontconfig is asked for the
// preferred families in order, then for any installed font that covers the sample text.
#pragma once

#include <string>
#include <vector>

namespace fw {

// A font face inside a file (collections such as .ttc hold several faces).
struct FontSource {
  std::string path{};
  int faceIndex = 0;
  std::string family{}; // as fontconfig names it; may be empty for a file named by FENWOLD_FONT
};

struct FontSearchDef {
  // A file to use instead of searching; nullptr or "" searches. FindFont() passes getenv("FENWOLD_FONT").
  const char* overridePath = nullptr;
  // Families tried first, best first.
  std::vector<std::string> preferredFamilies{"WenQuanYi Micro Hei", "Noto Sans CJK SC", "Noto Sans CJK",
                                             "Noto Sans SC", "Source Han Sans SC"};
  // Every character of this UTF-8 text must have a glyph in the chosen font. Printable ASCII is always required.
  std::string coverageSample = "异特龙生命值: 等级. 经验: MAX至尊山龙";
};

struct FontSearchResult {
  FontSource font{};
  // Empty on success; otherwise one line for the user that says what is wrong and what to install or set.
  std::string error{};
  bool found() const { return error.empty(); }
};

// The program's font: FindFont(FontSearchDef{.overridePath = getenv("FENWOLD_FONT")}). An application that
// gets an error prints it and exits with status 2.
FontSearchResult FindFont();
FontSearchResult FindFont(const FontSearchDef& def);

// The package that provides the preferred font on Debian-like systems; error texts name it.
inline constexpr const char* kFontPackage = "fonts-wqy-microhei";

} // namespace fw
