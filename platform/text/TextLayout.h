// Places the glyphs of a UTF-8 string as screen quads, ready to draw with the atlas pages as textures.
//
// Coordinates are pixels, x to the right and y down, relative to the layout box's top-left corner. The box
// gives the width that lines wrap at and the alignment lines are placed against: a line aligned right ends at
// box.x, centred ones centre on box.x / 2; vertically the block of lines sits at the top, middle or bottom of
// box.y. A zero box aligns around its origin instead (centred text centres on x = 0), which is what a label
// anchored at a point wants.
//
// "\n" starts a new line ("\r" is ignored, a tab is four spaces wide). Wrapping breaks after spaces, and
// between Chinese or Japanese characters (not before closing punctuation like "，" or after opening like "「");
// a word wider than the box is split between characters. Spaces at a wrap point hang past the line's end.
// Quads come shadow first, then outlines, then the glyphs, so drawing them in order layers them right.
#pragma once

#include "platform/text/FontAtlas.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string_view>
#include <vector>

namespace fw {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
  int pixelSize = 24;
  glm::vec4 color{1.0f};
  HorizontalAlign horizontal = HorizontalAlign::Left;
  VerticalAlign vertical = VerticalAlign::Top;
  bool wrap = false;        // wrap at the box width (when it is > 0)
  float lineSpacing = 1.0f; // multiple of the font's line height between baselines
  bool kerning = true;
  int outlineWidth = 0;     // pixels around each glyph in outlineColor; 0 for none
  glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
  glm::vec2 shadowOffset{0.0f}; // pixels; (0, 0) for no shadow
  glm::vec4 shadowColor{0.0f, 0.0f, 0.0f, 0.5f};
};

enum class QuadLayer { Shadow, Outline, Glyph };

struct GlyphQuad {
  glm::vec2 min{0.0f}, max{0.0f}; // screen rectangle, pixel-aligned
  glm::vec4 uv{0.0f};             // (u0, v0, u1, v1) in the atlas page
  int page = 0;
  glm::vec4 color{1.0f};
  QuadLayer layer = QuadLayer::Glyph;
  int line = 0;
  int index = 0; // position of the code point in the decoded text (for effects that reveal text gradually)
};

struct TextLine {
  int first = 0, end = 0; // code points [first, end) of the decoded text, without the line break
  float x = 0.0f;         // left edge after alignment
  float baseline = 0.0f;
  float width = 0.0f;     // pen advance of the visible characters (trailing spaces excluded)
};

class TextLayout {
public:
  // Lays out `utf8`; glyphs not yet in `atlas` are rasterised into it (check its dirty pages afterwards).
  static TextLayout Make(FontAtlas& atlas, std::string_view utf8, const TextStyle& style, glm::vec2 box = {});
  // The largest pixel size, at most style.pixelSize and at least `minimum`, at which `utf8` fits `box`: one
  // line no wider than the box, or wrapped lines no taller than it. A label that would overflow shrinks
  // instead (a caption that is longer in one language than in another). A zero box fits anything.
  static int FitPixelSize(FontAtlas& atlas, std::string_view utf8, const TextStyle& style, glm::vec2 box,
                          int minimum);

  const std::vector<GlyphQuad>& quads() const { return quads_; }
  const std::vector<TextLine>& lines() const { return lines_; }
  // Width of the widest line and height from the first line's top to the last line's bottom. Outlines and the
  // shadow may reach beyond by their width and offset.
  glm::vec2 size() const { return size_; }
  // Top-left corner of that block after alignment.
  glm::vec2 origin() const { return origin_; }

private:
  std::vector<GlyphQuad> quads_;
  std::vector<TextLine> lines_;
  glm::vec2 size_{0.0f};
  glm::vec2 origin_{0.0f};
};

} // namespace fw
