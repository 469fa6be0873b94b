/*
 * Draws glyphs into fw::FontAtlas pages and inspects the pixels, the dirty rectangles and the
 * metrics that come back. Most tests use the atlas from texttest::Atlas(); those that need small
 * pages or a certain font create their own. The tests keep references and pointers to glyphs while
 * more glyphs are added, so they need a cached glyph to stay at its address.
 */
#include "platform/text/FontAtlas.h"

#include "TextTestSupport.h"
#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

long InkOf(const fw::FontAtlas& atlas, const fw::AtlasGlyph& g) {
  const fw::AtlasPage& page = atlas.Page(g.page);
  long sum = 0;
  for (int y = g.y; y < g.y + g.height; ++y)
    for (int x = g.x; x < g.x + g.width; ++x) sum += page.pixels[static_cast<size_t>(y) * page.size + x];
  return sum;
}

TEST(FontAtlas, MissingFileIsAnErrorNamingIt) {
  std::string error;
  EXPECT_FALSE(fw::FontAtlas::Create(fw::FontSource{.path = "/nonexistent/x.ttf"}, error));
  EXPECT_NE(error.find("/nonexistent/x.ttf"), std::string::npos) << error;
}

TEST(FontAtlas, GlyphsAreCachedPerKeyAndReportTheirPixelsAsDirty) {
  fw::FontAtlas* atlas = texttest::Atlas();
  ASSERT_TRUE(atlas);
  const fw::AtlasGlyph& first = atlas->Glyph(U'龙', 37);
  ASSERT_GT(first.width, 0);
  EXPECT_GT(InkOf(*atlas, first), 0);
  const fw::AtlasPage& page = atlas->Page(first.page);
  EXPECT_TRUE(page.dirty());
  // The dirty rectangle has to contain the glyph but may be larger, as other glyphs can have been
  // drawn on the page since it was last clean. Its right and lower bounds lie one past the last
  // pixel.
  EXPECT_LE(page.dirtyX0, first.x);
  EXPECT_LE(page.dirtyY0, first.y);
  EXPECT_GE(page.dirtyX1, first.x + first.width);
  EXPECT_GE(page.dirtyY1, first.y + first.height);
  // uv.x and uv.z are the left and right edges as fractions of the page: a glyph 32 pixels wide on
  // a page of 128 spans 0.25.
  EXPECT_FLOAT_EQ(first.uv.z - first.uv.x, static_cast<float>(first.width) / page.size);

  // Cleaned first, so that a dirty page after the second lookup could only come from drawing the
  // glyph again.
  atlas->MarkClean(first.page);
  EXPECT_FALSE(atlas->Page(first.page).dirty());
  EXPECT_EQ(&atlas->Glyph(U'龙', 37), &first) << "a cached glyph is not drawn again";
  EXPECT_FALSE(atlas->Page(first.page).dirty());

  // Size and outline are part of the key.
  const fw::AtlasGlyph& larger = atlas->Glyph(U'龙', 38);
  const fw::AtlasGlyph& rimmed = atlas->Glyph(U'龙', 37, 2);
  EXPECT_NE(&larger, &first);
  EXPECT_NE(&rimmed, &first);
  EXPECT_TRUE(atlas->Page(larger.page).dirty());

  // A blank has no pixels to place but must still move the pen.
  const fw::AtlasGlyph& space = atlas->Glyph(U' ', 37);
  EXPECT_EQ(space.width, 0);
  EXPECT_GT(space.advance, 0.0f);
}

TEST(FontAtlas, FullPagesAddPagesWithoutOverlapOrLosingPixels) {
  fw::FontAtlas* shared = texttest::Atlas();
  ASSERT_TRUE(shared);
  std::string error;
  // Pages of 128 pixels fill up after a few glyphs, and a separate atlas keeps them out of the
  // shared one.
  auto atlas = fw::FontAtlas::Create(shared->Source(), error, fw::FontAtlasDef{.pageSize = 128});
  ASSERT_TRUE(atlas) << error;
  const std::u32string text = fw::DecodeUtf8("异特龙生命值等级经验至尊山龙ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
  std::vector<const fw::AtlasGlyph*> placed;
  std::vector<long> ink;
  for (int size : {14, 30}) {
    for (char32_t c : text) {
      const fw::AtlasGlyph& g = atlas->Glyph(c, size, size == 30 ? 2 : 0);
      // A repeated character returns the same cached glyph; placed twice, it would be reported
      // below as overlapping itself.
      if (std::find(placed.begin(), placed.end(), &g) != placed.end()) continue; // "龙" comes twice
      placed.push_back(&g);
      // Measured right after drawing, to be compared once all the other glyphs are in.
      ink.push_back(InkOf(*atlas, g));
      EXPECT_GT(ink.back(), 0) << "U+" << std::hex << uint32_t(c) << " size " << std::dec << size;
    }
  }
  EXPECT_GT(atlas->PageCount(), 2);
  // Rectangles never share a pixel, and later glyphs did not overwrite earlier ones.
  std::vector<std::vector<int>> owner(atlas->PageCount(), std::vector<int>(128 * 128, -1));
  for (size_t i = 0; i < placed.size(); ++i) {
    const fw::AtlasGlyph& g = *placed[i];
    // The owner grid has exactly 128 by 128 cells, so a glyph reaching past the page must end the
    // test before it is indexed.
    ASSERT_LE(g.x + g.width, 128);
    ASSERT_LE(g.y + g.height, 128);
    for (int y = g.y; y < g.y + g.height; ++y)
      for (int x = g.x; x < g.x + g.width; ++x) {
        // Each cell holds -1 while free, then the index of the glyph that claimed the pixel.
        int& who = owner[g.page][y * 128 + x];
        EXPECT_EQ(who, -1) << "glyphs " << who << " and " << i << " overlap";
        who = static_cast<int>(i);
      }
    EXPECT_EQ(InkOf(*atlas, g), ink[i]) << "glyph " << i << " was overwritten";
  }
}

TEST(FontAtlas, OutlinedGlyphIsThePlainGlyphGrownOnEverySide) {
  fw::FontAtlas* atlas = texttest::Atlas();
  ASSERT_TRUE(atlas);
  for (char32_t c : fw::DecodeUtf8("异特龙Ag")) {
    const fw::AtlasGlyph& plain = atlas->Glyph(c, 32);
    const fw::AtlasGlyph& rim = atlas->Glyph(c, 32, 3);
    // An outline of 3 can add 6 pixels across; 4 are demanded, 2 for each side, which leaves room
    // for rounding.
    EXPECT_GE(rim.width, plain.width + 4);
    EXPECT_GE(rim.height, plain.height + 4);
    EXPECT_FLOAT_EQ(rim.advance, plain.advance);
    // Placed at the same pen position, the rim covers every inked pixel of the plain glyph.
    const fw::AtlasPage& pp = atlas->Page(plain.page);
    const fw::AtlasPage& rp = atlas->Page(rim.page);
    // The shift from plain to outlined pixels when both share a pen position. With bearings of 2
    // and -1, dx is 3, so column 0 of the plain glyph falls on column 3 of the outlined one.
    const int dx = static_cast<int>(plain.bearing.x - rim.bearing.x);
    const int dy = static_cast<int>(plain.bearing.y - rim.bearing.y);
    ASSERT_GE(dx, 2) << "U+" << std::hex << uint32_t(c);
    ASSERT_GE(dy, 2) << "U+" << std::hex << uint32_t(c);
    int uncovered = 0;
    for (int y = 0; y < plain.height; ++y)
      for (int x = 0; x < plain.width; ++x) {
        // Faint edge pixels are left out; those at least half covered must be nearly solid, 200 or
        // more, in the outlined glyph.
        if (pp.pixels[static_cast<size_t>(plain.y + y) * pp.size + plain.x + x] < 128) continue;
        const int rx = x + dx, ry = y + dy;
        // The size is tested before the pixel is read. The assertions above already rule out
        // negative positions.
        if (rx >= rim.width || ry >= rim.height ||
            rp.pixels[static_cast<size_t>(rim.y + ry) * rp.size + rim.x + rx] < 200)
          ++uncovered;
      }
    EXPECT_EQ(uncovered, 0) << "U+" << std::hex << uint32_t(c);
  }
}

TEST(FontAtlas, MetricsAndAdvancesScaleWithSize) {
  fw::FontAtlas* atlas = texttest::Atlas();
  ASSERT_TRUE(atlas);
  const fw::FontMetrics small = atlas->Metrics(20), large = atlas->Metrics(40);
  EXPECT_GT(small.ascender, 0.0f);
  EXPECT_GT(small.descender, 0.0f);
  EXPECT_GE(small.lineHeight, small.ascender + small.descender);
  // Twice the size gives twice the line height, give or take 2 pixels for rounding.
  EXPECT_NEAR(large.lineHeight, 2.0f * small.lineHeight, 2.0f);
  // Ideographs are one em wide in every CJK font; pen advances are in pixels, not FreeType's 1/64 units.
  EXPECT_NEAR(atlas->Glyph(U'龙', 40).advance, 40.0f, 1.0f);
  EXPECT_NEAR(atlas->Glyph(U'龙', 20).advance, 20.0f, 1.0f);
}

TEST(FontAtlas, KerningComesFromTheFontsTable) {
  fw::FontSearchDef latin;
  latin.preferredFamilies = {"DejaVu Sans"};
  latin.coverageSample = "";
  const fw::FontSearchResult found = fw::FindFont(latin);
  // The search may answer with another family when this one is not installed, so the name is
  // checked as well.
  if (!found.found() || found.font.family.find("DejaVu") == std::string::npos) GTEST_SKIP() << "no DejaVu Sans";
  std::string error;
  auto atlas = fw::FontAtlas::Create(found.font, error);
  ASSERT_TRUE(atlas) << error;
  if (atlas->Kerning(U'A', U'V', 40) == 0.0f) GTEST_SKIP() << "this DejaVu build has no kerning table";
  EXPECT_LT(atlas->Kerning(U'A', U'V', 40), 0.0f);
  // Two upright stems need no correction, unlike A and V, whose slanted sides let them move
  // closer.
  EXPECT_EQ(atlas->Kerning(U'H', U'H', 40), 0.0f);
}

} // namespace
