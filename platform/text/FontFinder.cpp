/*
 * Picks a font file that has glyphs for printable ASCII and for the characters of a sample text.
 * FindFont builds that required set, then obeys a path override if there is one; otherwise it asks
 * fontconfig for each preferred family in turn and finally for any font with the characters. Each
 * list is sorted by PreferRegular and scanned by FirstCovering, which applies the same
 * MissingChars test as the override. The result holds either a font or an error text that tells
 * the user what to do.
 */
#include "platform/text/FontFinder.h"

#include "platform/text/Utf8.h"

#include <fontconfig/fontconfig.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

namespace fw {
namespace {

// unique_ptr does not call its deleter on null, so a fontconfig call that returned nothing needs
// no special care at cleanup.
struct ConfigCloser { void operator()(FcConfig* c) const { FcConfigDestroy(c); } };
struct PatternCloser { void operator()(FcPattern* p) const { FcPatternDestroy(p); } };
struct FontSetCloser { void operator()(FcFontSet* s) const { FcFontSetDestroy(s); } };
struct ObjectSetCloser { void operator()(FcObjectSet* s) const { FcObjectSetDestroy(s); } };
struct CharSetCloser { void operator()(FcCharSet* s) const { FcCharSetDestroy(s); } };
using ConfigPtr = std::unique_ptr<FcConfig, ConfigCloser>;
using PatternPtr = std::unique_ptr<FcPattern, PatternCloser>;
using FontSetPtr = std::unique_ptr<FcFontSet, FontSetCloser>;
using ObjectSetPtr = std::unique_ptr<FcObjectSet, ObjectSetCloser>;
using CharSetPtr = std::unique_ptr<FcCharSet, CharSetCloser>;

// Starts with the 95 characters from space to '~'. Blanks and control characters in the sample are
// dropped, since a font need not map a line break. Repeats may remain; MissingChars reports each
// one once.
std::u32string RequiredChars(const FontSearchDef& def) {
  std::u32string chars;
  for (char32_t c = 0x20; c < 0x7F; ++c) chars.push_back(c);
  for (char32_t c : DecodeUtf8(def.coverageSample))
    if (c > 0x20) chars.push_back(c);
  return chars;
}

// The required characters that `pattern`'s charset lacks, as text for a message ("" when it covers all).
std::string MissingChars(FcPattern* pattern, const std::u32string& required) {
  FcCharSet* charset = nullptr;
  // The charset still belongs to the pattern and must not be destroyed here. A pattern without one
  // yields a non-empty text, so callers treat it as covering nothing.
  if (FcPatternGetCharSet(pattern, FC_CHARSET, 0, &charset) != FcResultMatch) return "all characters";
  std::u32string missing;
  for (char32_t c : required)
    if (!FcCharSetHasChar(charset, c) && missing.find(c) == std::u32string::npos) missing.push_back(c);
  return EncodeUtf8(missing);
}

// Copies the first value, because the pattern owns the string and may be destroyed before the
// result is used.
std::string StringOf(FcPattern* pattern, const char* object) {
  FcChar8* value = nullptr;
  if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch || !value) return {};
  return reinterpret_cast<const char*>(value);
}

// A bad override ends in an error rather than a search of the installed fonts, so the user learns
// that the chosen file was not used.
FontSearchResult FromOverride(const std::string& path, const std::u32string& required) {
  FontSearchResult result;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    result.error = fmt::format("FENWOLD_FONT names \"{}\", which is not a readable file; set it to a font file "
                               "or unset it to use an installed font ({})", path, kFontPackage);
    return result;
  }
  int faces = 0;
  // Only face 0 is examined, which is why the result below also names face 0. The face count is an
  // output the call requires and is not used.
  PatternPtr pattern(FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(path.c_str()), 0, nullptr, &faces));
  if (!pattern) {
    result.error = fmt::format("FENWOLD_FONT names \"{}\", which is not a font file that FreeType can read", path);
    return result;
  }
  const std::string missing = MissingChars(pattern.get(), required);
  if (!missing.empty()) {
    result.error = fmt::format("the font \"{}\" named by FENWOLD_FONT has no glyphs for \"{}\"; choose a font "
                               "that covers Latin and Chinese, such as the one in {}", path, missing, kFontPackage);
    return result;
  }
  result.font = FontSource{path, 0, StringOf(pattern.get(), FC_FAMILY)};
  return result;
}

// The first face in `fonts` that covers `required` and is a scalable file FreeType can open.
bool FirstCovering(FcFontSet* fonts, const std::u32string& required, FontSource& out) {
  if (!fonts) return false;
  for (int i = 0; i < fonts->nfont; ++i) {
    FcPattern* font = fonts->fonts[i];
    FcBool scalable = FcFalse;
    // Only a font that says it is not scalable is skipped; one without the property goes on to the
    // coverage test.
    if (FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) == FcResultMatch && !scalable) continue;
    const std::string file = StringOf(font, FC_FILE);
    if (file.empty() || !MissingChars(font, required).empty()) continue;
    int index = 0;
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    out = FontSource{file, index, StringOf(font, FC_FAMILY)};
    return true;
  }
  return false;
}

// Regular upright faces before bold or italic ones, so a family's plain face wins whatever the list order.
void PreferRegular(FcFontSet* fonts) {
  if (!fonts) return;
  // Lower is better: regular upright scores 0, bold upright 120 and regular italic 1000, so
  // upright faces of whatever weight come before slanted ones. A property that cannot be read
  // keeps its default and counts as regular or upright.
  auto weight = [](FcPattern* p) {
    int w = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(p, FC_WEIGHT, 0, &w);
    FcPatternGetInteger(p, FC_SLANT, 0, &slant);
    return std::abs(w - FC_WEIGHT_REGULAR) + (slant != FC_SLANT_ROMAN ? 1000 : 0);
  };
  // Reorders the set's own pointers in place; the stable sort leaves equal scores in fontconfig's
  // order.
  std::stable_sort(fonts->fonts, fonts->fonts + fonts->nfont,
                   [&](FcPattern* a, FcPattern* b) { return weight(a) < weight(b); });
}

} // namespace

FontSearchResult FindFont() {
  return FindFont(FontSearchDef{.overridePath = std::getenv("FENWOLD_FONT")});
}

FontSearchResult FindFont(const FontSearchDef& def) {
  const std::u32string required = RequiredChars(def);
  // An unset variable arrives as null and is treated like an empty one: both go on to the search.
  if (def.overridePath && *def.overridePath) return FromOverride(def.overridePath, required);

  FontSearchResult result;
  // A private configuration, destroyed after the search, so nothing of fontconfig lingers in the process.
  ConfigPtr config(FcInitLoadConfigAndFonts());
  // Listed patterns carry only the properties named here. Without FC_CHARSET every font would seem
  // to lack all characters, and without FC_WEIGHT or FC_SLANT the sort would lose its grounds.
  ObjectSetPtr objects(FcObjectSetBuild(FC_FAMILY, FC_FILE, FC_INDEX, FC_CHARSET, FC_SCALABLE, FC_WEIGHT,
                                        FC_SLANT, nullptr));
  if (config && objects) {
    // Family order outranks style: a bold face of the first family wins over a regular face of the
    // second if only bold covers the text there.
    for (const std::string& family : def.preferredFamilies) {
      PatternPtr pattern(FcPatternCreate());
      FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
      FontSetPtr fonts(FcFontList(config.get(), pattern.get(), objects.get()));
      PreferRegular(fonts.get());
      if (FirstCovering(fonts.get(), required, result.font)) return result;
    }
    // Any installed font with the sample's characters, e.g. another CJK family the list does not name.
    CharSetPtr charset(FcCharSetCreate());
    // With the characters in the pattern, fontconfig itself narrows the list; FirstCovering still
    // has to check for a scalable font and a file name.
    for (char32_t c : required) FcCharSetAddChar(charset.get(), c);
    PatternPtr pattern(FcPatternCreate());
    FcPatternAddCharSet(pattern.get(), FC_CHARSET, charset.get());
    FontSetPtr fonts(FcFontList(config.get(), pattern.get(), objects.get()));
    PreferRegular(fonts.get());
    if (FirstCovering(fonts.get(), required, result.font)) return result;
  }
  // Also reached when fontconfig could not load its configuration, so the message covers that case
  // too.
  result.error = fmt::format("no installed font covers both Latin and Chinese text; install {} "
                             "(apt-get install {}) or set FENWOLD_FONT to a font file that does",
                             kFontPackage, kFontPackage);
  return result;
}

} // namespace fw
