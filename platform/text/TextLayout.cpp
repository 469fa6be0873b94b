#include "platform/text/TextLayout.h"

#include "platform/text/Utf8.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace fw {
namespace {

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Characters that take no room and draw nothing ("\r", other control codes).
bool IsControl(char32_t c) { return (c < 0x20 && c != U'\t') || (c >= 0x7F && c < 0xA0); }

// Scripts written without spaces between words, where a line may break between any two characters.
bool IsWide(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Punctuation that must not begin a line, and the opening marks that must not end one.
bool NoLineStart(char32_t c) {
  static constexpr std::u32string_view marks = U",.:;!?)]}%、。，．：；！？）］｝」』】》〉〕…～·ー";
  return marks.find(c) != std::u32string_view::npos;
}
bool NoLineEnd(char32_t c) {
  static constexpr std::u32string_view marks = U"([{（［｛「『【《〈〔$￥";
  return marks.find(c) != std::u32string_view::npos;
}

bool CanBreakBefore(char32_t previous, char32_t c) {
  if (IsSpace(c)) return false;
  if (IsSpace(previous)) return true;
  if (NoLineStart(c) || NoLineEnd(previous)) return false;
  return IsWide(previous) || IsWide(c);
}

float AlignFactor(HorizontalAlign align) {
  return align == HorizontalAlign::Left ? 0.0f : align == HorizontalAlign::Center ? 0.5f : 1.0f;
}
float AlignFactor(VerticalAlign align) {
  return align == VerticalAlign::Top ? 0.0f : align == VerticalAlign::Middle ? 0.5f : 1.0f;
}

// Walks the pen over one line; shared by wrapping, measuring and placing so all three agree to the pixel.
class Pen {
public:
  Pen(FontAtlas& atlas, const TextStyle& style) : atlas_(atlas), style_(style) {}

  // Pen movement for `c` after `previous` (0 at the start of a line): kerning, then the glyph's own width.
  float Advance(char32_t previous, char32_t c) { return Kerning(previous, c) + Width(c); }
  float Kerning(char32_t previous, char32_t c) {
    if (!style_.kerning || previous == 0 || IsControl(c)) return 0.0f;
    return atlas_.Kerning(previous, c, style_.pixelSize);
  }
  float Width(char32_t c) {
    if (IsControl(c)) return 0.0f;
    if (c == U'\t') return 4.0f * atlas_.Glyph(U' ', style_.pixelSize).advance;
    return atlas_.Glyph(c, style_.pixelSize).advance;
  }

  // Width of text[first, end) without trailing spaces.
  float Measure(const std::u32string& text, size_t first, size_t end) {
    float x = 0.0f, visible = 0.0f;
    char32_t previous = 0;
    for (size_t i = first; i < end; ++i) {
      x += Advance(previous, text[i]);
      if (!IsSpace(text[i]) && !IsControl(text[i])) visible = x;
      if (!IsControl(text[i])) previous = text[i];
    }
    return visible;
  }

private:
  FontAtlas& atlas_;
  const TextStyle& style_;
};

// Splits text[first, end) (no "\n" inside) into lines no wider than `width` where the break rules allow.
void BreakParagraph(Pen& pen, const std::u32string& text, size_t first, size_t end, float width,
                    std::vector<TextLine>& lines) {
  size_t lineStart = first;
  for (;;) {
    float x = 0.0f;
    size_t breakAt = lineStart; // lineStart means "no break opportunity seen yet"
    size_t cut = end;
    char32_t previous = 0;
    for (size_t i = lineStart; i < end; ++i) {
      const char32_t c = text[i];
      if (i > lineStart && previous != 0 && CanBreakBefore(previous, c)) breakAt = i;
      const float advance = pen.Advance(previous, c);
      // Spaces never push a line over: they hang, and the next visible character decides.
      if (width > 0.0f && !IsSpace(c) && !IsControl(c) && i > lineStart && x + advance > width + 0.01f) {
        // No allowed break on this line (one long word): split it here rather than overflow the box.
        cut = breakAt > lineStart ? breakAt : i;
        break;
      }
      x += advance;
      if (!IsControl(c)) previous = c;
    }
    lines.push_back(TextLine{static_cast<int>(lineStart), static_cast<int>(cut), 0.0f, 0.0f,
                             pen.Measure(text, lineStart, cut)});
    if (cut >= end) return;
    lineStart = cut;
  }
}

} // namespace

TextLayout TextLayout::Make(FontAtlas& atlas, std::string_view utf8, const TextStyle& style, glm::vec2 box) {
  TextLayout layout;
  const std::u32string text = DecodeUtf8(utf8);
  if (text.empty()) return layout;

  Pen pen(atlas, style);
  const float wrapWidth = style.wrap && box.x > 0.0f ? box.x : 0.0f;
  for (size_t start = 0;;) {
    const size_t newline = text.find(U'\n', start);
    const size_t end = newline == std::u32string::npos ? text.size() : newline;
    BreakParagraph(pen, text, start, end, wrapWidth, layout.lines_);
    if (newline == std::u32string::npos) break;
    start = newline + 1;
  }

  const FontMetrics metrics = atlas.Metrics(style.pixelSize);
  const float lineAdvance = metrics.lineHeight * style.lineSpacing;
  const auto count = static_cast<float>(layout.lines_.size());
  float width = 0.0f;
  for (const TextLine& line : layout.lines_) width = std::max(width, line.width);
  layout.size_ = {width, (count - 1.0f) * lineAdvance + metrics.lineHeight};

  const float h = AlignFactor(style.horizontal), v = AlignFactor(style.vertical);
  const float anchorX = box.x * h;
  layout.origin_ = {anchorX - width * h, box.y * v - layout.size_.y * v};
  // The line gap is shared above and below the glyphs, so a single line centres on its box.
  const float firstBaseline =
      layout.origin_.y + metrics.ascender + 0.5f * (metrics.lineHeight - metrics.ascender - metrics.descender);

  std::vector<GlyphQuad> shadows, outlines, glyphs;
  const bool shadow = style.shadowOffset != glm::vec2(0.0f);
  const int size = style.pixelSize;
  for (size_t n = 0; n < layout.lines_.size(); ++n) {
    TextLine& line = layout.lines_[n];
    // Lines start on whole pixels so every glyph's bitmap maps one texel to one pixel.
    line.x = std::round(anchorX - line.width * h);
    line.baseline = std::round(firstBaseline + static_cast<float>(n) * lineAdvance);
    float x = 0.0f;
    char32_t previous = 0;
    for (int i = line.first; i < line.end; ++i) {
      const char32_t c = text[i];
      if (IsControl(c)) continue;
      x += pen.Kerning(previous, c);
      const glm::vec2 penPos{line.x + std::round(x), line.baseline};
      x += pen.Width(c);
      previous = c;
      if (IsSpace(c)) continue;
      auto quad = [&](const AtlasGlyph& g, glm::vec2 offset, const glm::vec4& color, QuadLayer layer) {
        const glm::vec2 min = penPos + g.bearing + offset;
        return GlyphQuad{min, min + glm::vec2(g.width, g.height), g.uv, g.page, color, layer,
                         static_cast<int>(n), i};
      };
      const AtlasGlyph& plain = atlas.Glyph(c, size);
      if (plain.width == 0) continue;
      if (style.outlineWidth > 0) {
        const AtlasGlyph& rim = atlas.Glyph(c, size, style.outlineWidth);
        outlines.push_back(quad(rim, {}, style.outlineColor, QuadLayer::Outline));
        if (shadow) shadows.push_back(quad(rim, style.shadowOffset, style.shadowColor, QuadLayer::Shadow));
      } else if (shadow) {
        shadows.push_back(quad(plain, style.shadowOffset, style.shadowColor, QuadLayer::Shadow));
      }
      glyphs.push_back(quad(plain, {}, style.color, QuadLayer::Glyph));
    }
  }
  layout.quads_.reserve(shadows.size() + outlines.size() + glyphs.size());
  for (auto* part : {&shadows, &outlines, &glyphs})
    layout.quads_.insert(layout.quads_.end(), part->begin(), part->end());
  return layout;
}

int TextLayout::FitPixelSize(FontAtlas& atlas, std::string_view utf8, const TextStyle& style, glm::vec2 box,
                             int minimum) {
  const int largest = style.pixelSize;
  minimum = std::clamp(minimum, 1, largest);
  if (box.x <= 0.0f || box.y <= 0.0f) return largest;
  TextStyle trial = style;
  // How far past the box the text reaches at a size, as a ratio (1 fits); outlines count, they are drawn.
  auto overflow = [&](int size) {
    trial.pixelSize = size;
    const glm::vec2 extent = Make(atlas, utf8, trial, box).size() + glm::vec2(2.0f * trial.outlineWidth);
    return trial.wrap ? extent.y / box.y : extent.x / box.x;
  };
  float ratio = overflow(largest);
  if (ratio <= 1.0f) return largest;
  // A line's width grows in proportion to the size, a wrapped block's height about with its square: start from
  // that guess, then step down to the fit.
  const float guess = static_cast<float>(largest) / (trial.wrap ? std::sqrt(ratio) : ratio);
  int size = std::clamp(static_cast<int>(guess), minimum, largest);
  while (size > minimum && overflow(size) > 1.0f) --size;
  return size;
}

} // namespace fw
