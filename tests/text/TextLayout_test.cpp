/*
 * Checks how a UTF-8 string and a style, with an optional box, become lines and positioned glyph
 * quads. Lines and quads refer to the text by code point, so the tests compare them with UTF-32
 * copies of the same strings. The tests share one atlas opened on the system's font, and each
 * stops early when there is none. As that font differs between machines, most expected sizes come
 * from the atlas's own metrics and advances, or from a second layout, rather than from fixed pixel
 * numbers.
 */
#include "platform/text/TextLayout.h"

#include "TextTestSupport.h"
#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using fw::TextLayout;
using fw::TextStyle;

std::u32string LineText(const TextLayout& layout, const std::u32string& text, size_t line) {
  const fw::TextLine& l = layout.lines().at(line);
  return text.substr(l.first, l.end - l.first);
}

// Keeps the layout's order, so entry i of one layer can be compared with entry i of another as the
// same character.
std::vector<fw::GlyphQuad> QuadsOf(const TextLayout& layout, fw::QuadLayer layer) {
  std::vector<fw::GlyphQuad> out;
  for (const fw::GlyphQuad& q : layout.quads())
    if (q.layer == layer) out.push_back(q);
  return out;
}

TEST(TextLayout, EachGlyphOfTheNameLeavesInkInsideItsOwnCell) {
  fw::FontAtlas* atlas = texttest::Atlas();
  ASSERT_TRUE(atlas);
  const std::u32string name = U"异特龙";
  const TextLayout layout = TextLayout::Make(*atlas, "异特龙", TextStyle{.pixelSize = 48});
  const auto& quads = layout.quads();
  ASSERT_EQ(quads.size(), 3u);
  // Drawing at (10, 10) leaves a margin, so ink that strays left or up is still counted instead of
  // being clipped at the canvas edge.
  texttest::Canvas canvas(400, 100);
  for (const fw::GlyphQuad& q : quads) texttest::Draw(canvas, *atlas, q, 10, 10);
  // Each character's cell runs from its pen position to the next one, ascender to descender. Its ink must be
  // there and nowhere else: a wrong uv rect, bearing or advance moves it into a neighbour's cell.
  const fw::FontMetrics m = atlas->Metrics(48);
  // Layout coordinates start at the box, canvas coordinates 10 pixels earlier on each axis, hence
  // the 10 added here and to the quads below. The descender is a positive distance below the
  // baseline.
  const float baseline = 10 + layout.lines()[0].baseline;
  const float top = baseline - m.ascender, bottom = baseline + m.descender;
  float pen = 10;
  for (int i = 0; i < 3; ++i) {
    const float advance = atlas->Glyph(name[i], 48).advance;
    // The threshold is 5% of a 48-pixel square at full coverage: 48 * 48 * 255 / 20 = 29376. It
    // tells a drawn character from an empty or nearly empty cell without depending on the font's
    // stroke weight.
    EXPECT_GT(canvas.Ink(pen, top, pen + advance, bottom), 48L * 48 * 255 / 20) << "glyph " << i;
    EXPECT_GE(quads[i].min.x + 10, pen - 1) << "glyph " << i;
    EXPECT_LE(quads[i].max.x + 10, pen + advance + 1) << "glyph " << i;
    pen += advance;
  }
  // The loop shows that each cell has ink; comparing the whole canvas with the three cells
  // together shows that nothing lies outside them.
  EXPECT_EQ(canvas.Ink(0, 0, 400, 100), canvas.Ink(10, top, pen, bottom)) << "ink outside the text's cells";
  EXPECT_NE(quads[0].uv, quads[1].uv) << "different characters share one bitmap";
  EXPECT_NE(quads[1].uv, quads[2].uv) << "different characters share one bitmap";
  EXPECT_NEAR(layout.size().x, pen - 10, 1.0f);
  EXPECT_FLOAT_EQ(layout.size().y, m.lineHeight);
}

TEST(TextLayout, LineBreaksStartNewLinesOneLineHeightApart) {
  fw::FontAtlas* atlas = texttest::Atlas();
  ASSERT_TRUE(atlas);
  const float lineHeight = atlas->Metrics(20).lineHeight;
  const std::u32string text = U"生命值: 100\n经验: MAX";
  const TextLayout two = TextLayout::Make(*atlas, fw::EncodeUtf8(text), TextStyle{.pixelSize = 20});
  ASSERT_EQ(two.lines().size(), 2u);
  EXPECT_EQ(LineText(two, text, 0), U"生命值: 100");
  EXPECT_EQ(LineText(two, text, 1), U"经验: MAX");
  EXPECT_NEAR(two.lines()[1].baseline - two.lines()[0].baseline, lineHeight, 1.0f);
  EXPECT_NEAR(two.size().y, 2 * lineHeight, 1.0f);
  EXPECT_EQ(two.lines()[1].x, two.lines()[0].x);
  for (const fw::GlyphQuad& q : two.quads()) {
    // The first line holds code points 0 to 7 and the break is number 8, so the second line's
    // quads start at index 9. Indices count through the whole text and do not restart on each
    // line.
    EXPECT_EQ(q.line, q.index < 8 ? 0 : 1) << "code point " << q.index;
    EXPECT_NEAR(q.max.y, two.lines()[q.line].baseline + (q.index == 4 || q.index == 9 ? 4 : 1), 8.0f);
  }

  const TextLayout spaced = TextLayout::Make(*atlas, "a\nb", TextStyle{.pixelSize = 20, .lineSpacing = 1.5f});
  EXPECT_NEAR(spaced.lines()[1].baseline - spaced.lines()[0].baseline, 1.5f * lineHeight, 1.0f);

  struct Case { const char* text; size_t lines; };
  // A break at the very end still opens an empty last line, so "a\n" has two lines and "\n\n"
  // three. "\r\n" counts as one break, and empty text has no line at all.
  for (const Case& c : {Case{"a\n", 2}, Case{"\n\n", 3}, Case{"a\r\nb", 2}, Case{"", 0}, Case{"ab", 1}}) {
    const TextLayout layout = TextLayout::Make(*atlas, c.text, TextStyle{.pixelSize = 20});
    EXPECT_EQ(layout.lines().size(), c.lines) << '"' << c.text << '"';
  }
}

TEST(TextLayout, WrappingKeepsLinesWithinTheWidthAndBreaksWhereTheScriptAllows) {
  fw::FontAtlas* atlas = texttest::Atlas();
  ASSERT_TRUE(atlas);
  // Box widths are given in Chinese character advances so the expected breaks hold for fonts of
  // different widths. At 3.5 advances three characters fit and a fourth does not, so 14 characters
  // give four lines of three and one of two.
  const float em = atlas->Glyph(U'龙', 20).advance;
  struct Case {
    std::u32string text;
    float width;
    std::vector<std::u32string> lines; // expected lines; empty: only the general rules are checked
  };
  const Case cases[] = {
      {U"the quick brown fox jumps over the lazy dog", 130.0f, {}},
      {U"至尊山龙异特龙生命值等级经验", 3.5f * em, {U"至尊山", U"龙异特", U"龙生命", U"值等级", U"经验"}},
      // "，" may not start a line, so the character before it moves down with it.
      {U"异特龙，至尊山龙", 3.5f * em, {U"异特", U"龙，至", U"尊山龙"}},
      // Latin words inside Chinese text stay whole; the break falls at the space or between characters.
      {U"经验: MAX 至尊山龙", 5.5f * em, {}},
      // A word wider than the box is split rather than left to overflow.
      {U"Pachycephalosaurus", 60.0f, {}},
      {U"Lv.5   HP", 40.0f, {U"Lv.5   ", U"HP"}},
  };
  for (const Case& c : cases) {
    const std::string utf8 = fw::EncodeUtf8(c.text);
    const TextLayout layout = TextLayout::Make(*atlas, utf8, TextStyle{.pixelSize = 20, .wrap = true},
                                               glm::vec2(c.width, 0.0f));
    SCOPED_TRACE(utf8);
    EXPECT_GT(layout.lines().size(), 1u);
    std::u32string joined;
    for (size_t i = 0; i < layout.lines().size(); ++i) {
      const fw::TextLine& line = layout.lines()[i];
      const std::u32string text = LineText(layout, c.text, i);
      EXPECT_LE(line.width, c.width + 0.01f) << "line " << i;
      // An assertion rather than an expectation, because `front()` below must not be called on an
      // empty string.
      ASSERT_FALSE(text.empty()) << "line " << i;
      EXPECT_NE(text.front(), U' ') << "line " << i;
      for (const fw::GlyphQuad& q : layout.quads()) {
        if (q.line == static_cast<int>(i)) {
          // A glyph's bitmap may reach a little past its advance, so quads get 2 pixels of slack
          // where the line's width gets only rounding error.
          EXPECT_LE(q.max.x, c.width + 2.0f) << "line " << i;
        }
      }
      // The second condition keeps the index in range when there are more lines than expected; the
      // count check after the loop reports that case.
      if (!c.lines.empty() && i < c.lines.size()) {
        EXPECT_EQ(text, c.lines[i]) << "line " << i;
      }
      joined += text;
    }
    // None of the cases contains a line break, so the lines joined must give back the whole text.
    // Spaces at a break therefore stay at the end of the upper line, as in "Lv.5   ".
    EXPECT_EQ(joined, c.text) << "wrapping lost or repeated characters";
    if (!c.lines.empty()) {
      EXPECT_EQ(layout.lines().size(), c.lines.size());
    }
  }

  // Latin breaks only at spaces: every wrapped line ends a word.
  const std::u32string fox = cases[0].text;
  const TextLayout layout =
      TextLayout::Make(*atlas, fw::EncodeUtf8(fox), TextStyle{.pixelSize = 20, .wrap = true}, {130.0f, 0.0f});
  for (size_t i = 1; i < layout.lines().size(); ++i) EXPECT_EQ(fox[layout.lines()[i].first - 1], U' ');

  // Without wrap, or without a width, a long line stays whole.
  EXPECT_EQ(TextLayout::Make(*atlas, "至尊山龙异特龙", TextStyle{.pixelSize = 20}, {em, 0.0f}).lines().size(), 1u);
  EXPECT_EQ(TextLayout::Make(*atlas, "至尊山龙异特龙", TextStyle{.pixelSize = 20, .wrap = true}).lines().size(), 1u);
}

TEST(TextLayout, AlignmentShiftsLinesWithinTheBox) {
  fw::FontAtlas* atlas = texttest::Atlas();
  ASSERT_TRUE(atlas);
  const glm::vec2 box{300.0f, 100.0f};
  using H = fw::HorizontalAlign;
  using V = fw::VerticalAlign;
  // The reference for the cases below: with no alignment set, the text sits at the box's top left
  // corner, so a case's expected position is also its shift from here.
  const TextLayout left = TextLayout::Make(*atlas, "等级. 5", TextStyle{.pixelSize = 20}, box);
  const float w = left.size().x, h = left.size().y;
  ASSERT_GT(w, 20.0f);
  struct Case { H horizontal; V vertical; float x, y; };
  // The free space is halved for the centre and used whole for right and bottom. A text 60 wide,
  // for example, would start at x = 120 centred and at x = 240 on the right.
  for (const Case& c : {Case{H::Left, V::Top, 0, 0}, Case{H::Center, V::Middle, (300 - w) / 2, (100 - h) / 2},
                        Case{H::Right, V::Bottom, 300 - w, 100 - h}}) {
    const TextLayout layout = TextLayout::Make(
        *atlas, "等级. 5", TextStyle{.pixelSize = 20, .horizontal = c.horizontal, .vertical = c.vertical}, box);
    EXPECT_NEAR(layout.lines()[0].x, c.x, 1.0f);
    EXPECT_NEAR(layout.origin().y, c.y, 1.0f);
    EXPECT_EQ(layout.size(), left.size());
    // The glyphs move with their line.
    ASSERT_EQ(layout.quads().size(), left.quads().size());
    const glm::vec2 shift = layout.quads()[0].min - left.quads()[0].min;
    EXPECT_NEAR(shift.x, c.x, 1.0f);
    EXPECT_NEAR(shift.y, c.y, 1.0f);
  }

  // Each line is aligned on its own; with no box, text centres on its anchor point.
  const TextLayout centred = TextLayout::Make(
      *atlas, "至尊山龙\nLv", TextStyle{.pixelSize = 20, .horizontal = H::Center, .vertical = V::Middle});
  ASSERT_EQ(centred.lines().size(), 2u);
  for (const fw::TextLine& line : centred.lines()) EXPECT_NEAR(line.x + line.width / 2, 0.0f, 1.0f);
  EXPECT_NEAR(centred.origin().y, -centred.size().y / 2, 1.0f);
  // The origin is the left edge of the widest line, here the first; the shorter "Lv" is centred on
  // its own and so starts further right.
  EXPECT_LT(centred.origin().x, centred.lines()[1].x);
}

TEST(TextLayout, OutlineAndShadowQuadsLieUnderTheGlyphs) {
  fw::FontAtlas* atlas = texttest::Atlas();
  ASSERT_TRUE(atlas);
  const TextStyle style{.pixelSize = 24, .color = {1, 0.8f, 0, 1}, .outlineWidth = 2,
                        .outlineColor = {0, 0, 0, 1}, .shadowOffset = {2, 3}};
  const TextLayout layout = TextLayout::Make(*atlas, "异特龙", style);
  // Three characters in three layers. Asserting the count also keeps the fixed indices 0 and 3
  // below in range.
  ASSERT_EQ(layout.quads().size(), 9u);
  const auto shadows = QuadsOf(layout, fw::QuadLayer::Shadow);
  const auto rims = QuadsOf(layout, fw::QuadLayer::Outline);
  const auto glyphs = QuadsOf(layout, fw::QuadLayer::Glyph);
  ASSERT_EQ(glyphs.size(), 3u);
  ASSERT_EQ(rims.size(), 3u);
  ASSERT_EQ(shadows.size(), 3u);
  EXPECT_EQ(layout.quads()[0].layer, fw::QuadLayer::Shadow) << "drawn in order, shadows go first";
  EXPECT_EQ(layout.quads()[3].layer, fw::QuadLayer::Outline);
  for (int i = 0; i < 3; ++i) {
    EXPECT_LE(rims[i].min.x, glyphs[i].min.x - 1);
    EXPECT_LE(rims[i].min.y, glyphs[i].min.y - 1);
    EXPECT_GE(rims[i].max.x, glyphs[i].max.x + 1);
    EXPECT_GE(rims[i].max.y, glyphs[i].max.y + 1);
    // The shadow is the outline's quad moved by the offset, not the bare glyph's, so it is as wide
    // as the rimmed character.
    EXPECT_EQ(shadows[i].min, rims[i].min + glm::vec2(2, 3));
    EXPECT_EQ(rims[i].color, style.outlineColor);
    EXPECT_EQ(glyphs[i].color, style.color);
    EXPECT_EQ(shadows[i].color, style.shadowColor);
  }
}

TEST(TextLayout, InvalidUtf8IsDrawnWithReplacementsAndNeverCrashes) {
  fw::FontAtlas* atlas = texttest::Atlas();
  ASSERT_TRUE(atlas);
  // The byte FF becomes one replacement and the cut-off E5 BC another, so the code points are L,
  // v, two replacements, a space and 5, which puts the 5 at index 5.
  const TextLayout layout = TextLayout::Make(*atlas, "Lv\xFF\xE5\xBC 5", TextStyle{.pixelSize = 20});
  ASSERT_EQ(layout.lines().size(), 1u);
  ASSERT_FALSE(layout.quads().empty());
  EXPECT_EQ(layout.quads().back().index, 5) << "the text after the bad bytes keeps its place";

  // Random bytes, with line breaks and wrapping, under the sanitizers.
  std::mt19937 random(1234);
  const char alphabet[] = "\n \t\r\x80\xBF\xC0\xC3\xA9\xE5\xBC\x82\xED\xA0\xF0\x9F\xA6\x96\xF4\x90\xFFzA";
  for (int n = 0; n < 300; ++n) {
    std::string bytes(random() % 40, ' ');
    // The last array element is the string's terminating zero, which the subtraction leaves out of
    // the draw.
    for (char& b : bytes) b = alphabet[random() % (sizeof(alphabet) - 1)];
    const TextLayout any = TextLayout::Make(*atlas, bytes, TextStyle{.pixelSize = 16, .wrap = true}, {40.0f, 30.0f});
    // The upper bound for line ends is the number of decoded code points, which can be smaller
    // than the number of bytes.
    const size_t count = fw::DecodeUtf8(bytes).size();
    for (const fw::TextLine& line : any.lines()) {
      EXPECT_LE(line.first, line.end);
      EXPECT_LE(static_cast<size_t>(line.end), count);
    }
  }
}

} // namespace

// The last argument of `FitPixelSize` is the smallest size it may return. The style's own pixel
// size is the largest, so `style.pixelSize` has to be put back to 30 before each new fit.
TEST(TextLayout, FitPixelSizeShrinksWhatWouldOverflowAndNoMore) {
  fw::FontAtlas* atlas = texttest::Atlas();
  ASSERT_TRUE(atlas);
  fw::TextStyle style;
  style.pixelSize = 30;
  const glm::vec2 box(150.0f, 40.0f);
  // A short caption keeps its size; a long one gets the largest size that fits; a limit stops the shrinking.
  EXPECT_EQ(fw::TextLayout::FitPixelSize(*atlas, "商店", style, box, 12), 30);
  const int fitted = fw::TextLayout::FitPixelSize(*atlas, "Supreme Mountain Dragon", style, box, 8);
  EXPECT_LT(fitted, 30);
  style.pixelSize = fitted;
  EXPECT_LE(fw::TextLayout::Make(*atlas, "Supreme Mountain Dragon", style, box).size().x, box.x);
  // One size larger must overflow, which proves that the result is the largest fitting size and
  // not merely one that fits.
  style.pixelSize = fitted + 1;
  EXPECT_GT(fw::TextLayout::Make(*atlas, "Supreme Mountain Dragon", style, box).size().x, box.x);
  style.pixelSize = 30;
  // The limit wins over fitting: 26 is returned even though the caption is still too wide. This
  // needs a font in which the unrestricted fit above is no larger than 26.
  EXPECT_EQ(fw::TextLayout::FitPixelSize(*atlas, "Supreme Mountain Dragon", style, box, 26), 26);
  // Wrapped text shrinks until its lines fit the box's height.
  style.wrap = true;
  const glm::vec2 tall(150.0f, 60.0f);
  const int wrapped = fw::TextLayout::FitPixelSize(*atlas, "Health, attack and energy all doubled", style, tall, 8);
  style.pixelSize = wrapped;
  EXPECT_LE(fw::TextLayout::Make(*atlas, "Health, attack and energy all doubled", style, tall).size().y, tall.y);
  // Without this, the height check would also pass for a text that fitted at 30 and never had to
  // shrink.
  EXPECT_LT(wrapped, 30);
}
