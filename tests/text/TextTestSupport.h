// The font every text test draws with, and a tiny CPU compositor that draws layouts the way the renderer will.
#pragma once

#include "platform/text/FontAtlas.h"
#include "platform/text/FontFinder.h"
#include "platform/text/TextLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace texttest {

// The system's font (as the game finds it), opened once for the whole program. Fails the test when there is
// none: the font is a dependency of the build, not an optional extra.
inline fw::FontAtlas* Atlas() {
  static std::unique_ptr<fw::FontAtlas> atlas;
  static std::string error;
  if (!atlas && error.empty()) {
    fw::FontSearchResult found = fw::FindFont(fw::FontSearchDef{});
    if (!found.found()) error = found.error;
    else atlas = fw::FontAtlas::Create(found.font, error);
  }
  EXPECT_TRUE(atlas) << error;
  return atlas.get();
}

// Coverage of a canvas, one byte a pixel, with every quad of `layout` drawn at (ox, oy) (maximum blend).
struct Canvas {
  int width, height;
  std::vector<uint8_t> pixels;
  Canvas(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h, 0) {}
  uint8_t at(int x, int y) const {
    return x < 0 || y < 0 || x >= width || y >= height ? 0 : pixels[static_cast<size_t>(y) * width + x];
  }
  // Sum of coverage in [x0, x1) × [y0, y1).
  long Ink(float x0, float y0, float x1, float y1) const {
    long sum = 0;
    for (int y = static_cast<int>(y0); y < static_cast<int>(y1); ++y)
      for (int x = static_cast<int>(x0); x < static_cast<int>(x1); ++x) sum += at(x, y);
    return sum;
  }
};

inline void Draw(Canvas& canvas, const fw::FontAtlas& atlas, const fw::GlyphQuad& quad, int ox, int oy) {
  const fw::AtlasPage& page = atlas.Page(quad.page);
  const int w = static_cast<int>(quad.max.x - quad.min.x), h = static_cast<int>(quad.max.y - quad.min.y);
  const int u = static_cast<int>(quad.uv.x * page.size + 0.5f), v = static_cast<int>(quad.uv.y * page.size + 0.5f);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int cx = static_cast<int>(quad.min.x) + ox + x, cy = static_cast<int>(quad.min.y) + oy + y;
      if (cx < 0 || cy < 0 || cx >= canvas.width || cy >= canvas.height) continue;
      uint8_t& dst = canvas.pixels[static_cast<size_t>(cy) * canvas.width + cx];
      dst = std::max(dst, page.pixels[static_cast<size_t>(v + y) * page.size + u + x]);
    }
}

} // namespace texttest
