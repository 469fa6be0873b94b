// Glyphs of one font, rasterised on demand into single-channel CPU pages that the renderer uploads.
//
// Pages are square (FontAtlasDef::pageSize), one byte of coverage per pixel (0 = empty, 255 = full ink), rows
// top to bottom; a renderer uploads them as a one-channel texture and multiplies a colour by the coverage.
// When a page is full a new one is added, so a glyph never moves once placed. Each page keeps a dirty
// rectangle that grows as glyphs are added; the renderer uploads that part and calls MarkClean.
//
// Glyphs are keyed by (code point, pixel size, outline width). A glyph with an outline width is the glyph
// grown by that many pixels on every side (FreeType's stroker, round joins): drawn in the outline colour under
// the plain glyph, it rims the text so it reads over the 3D view. A code point the font lacks is drawn as the
// font's missing-glyph box.
//
// Everything runs on the game-loop thread. References to glyphs stay valid for the atlas's lifetime.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/text/FontFinder.h"

namespace fw {

struct FontAtlasDef {
  int pageSize = 1024;  // pixels per side of each page
  int maxPixelSize = 256; // larger requests are drawn at this size, so any glyph fits one page
  int maxOutline = 16;    // outline widths are clamped to 0..maxOutline pixels
};

// Where a glyph's pixels are and how it sits on the pen position. Pixels, y down.
struct AtlasGlyph {
  int page = 0;
  int x = 0, y = 0, width = 0, height = 0; // bitmap rectangle in the page; 0×0 for blank glyphs (space)
  glm::vec4 uv{0.0f};                      // (u0, v0, u1, v1) of that rectangle in 0..1, v0 at the top row
  glm::vec2 bearing{0.0f};                 // from the pen on the baseline to the bitmap's top-left corner
  float advance = 0.0f;                    // pen movement after the glyph
};

// Vertical metrics at a pixel size, in pixels.
struct FontMetrics {
  float ascender = 0.0f;  // baseline to the top of the tallest glyphs (positive)
  float descender = 0.0f; // baseline to the bottom of the lowest glyphs (positive, below the baseline)
  float lineHeight = 0.0f; // baseline to baseline of consecutive lines
};

struct AtlasPage {
  int size = 0;
  std::vector<uint8_t> pixels{}; // size × size bytes
  // Pixels changed since the last MarkClean: [x0, x1) × [y0, y1); empty when x0 >= x1.
  int dirtyX0 = 0, dirtyY0 = 0, dirtyX1 = 0, dirtyY1 = 0;
  bool dirty() const { return dirtyX0 < dirtyX1 && dirtyY0 < dirtyY1; }
};

class FontAtlas {
public:
  // Opens `font`. On failure returns nullptr and sets `error` to a line naming the file and the fault.
  static std::unique_ptr<FontAtlas> Create(const FontSource& font, std::string& error, FontAtlasDef def = {});
  ~FontAtlas();
  FontAtlas(const FontAtlas&) = delete;
  FontAtlas& operator=(const FontAtlas&) = delete;

  // The glyph, rasterised on first use. pixelSize is the em size in pixels (clamped to 1..maxPixelSize).
  const AtlasGlyph& Glyph(char32_t codepoint, int pixelSize, int outlineWidth = 0);
  bool HasGlyph(char32_t codepoint) const;
  // Extra pen movement between `left` and `right` from the font's kerning table (0 without one), pixels.
  float Kerning(char32_t left, char32_t right, int pixelSize);
  FontMetrics Metrics(int pixelSize);

  int PageCount() const { return static_cast<int>(pages_.size()); }
  const AtlasPage& Page(int index) const { return pages_.at(index); }
  void MarkClean(int page);
  const FontSource& Source() const { return source_; }

private:
  struct Face;
  struct Shelf { int page, y, height, x; };
  FontAtlas(const FontSource& font, FontAtlasDef def, std::unique_ptr<Face> face);
  int ClampSize(int pixelSize) const;
  // Reserves width × height pixels (plus a gutter), adding a page when none has room.
  bool Place(int width, int height, int& page, int& x, int& y);

  FontSource source_;
  FontAtlasDef def_;
  std::unique_ptr<Face> face_;
  std::vector<AtlasPage> pages_;
  std::vector<Shelf> shelves_;
  std::vector<int> pageBottom_; // first free row below the last shelf of each page
  std::unordered_map<uint64_t, AtlasGlyph> glyphs_;
};

} // namespace fw
