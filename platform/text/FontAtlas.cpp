/*
 * Turns code points into coverage bitmaps with FreeType and packs them into square pages kept in
 * memory. Create opens the font and builds the Face that the other methods share. Glyph looks in
 * the cache first; on a miss it loads the glyph, strokes it if an outline is wanted, renders it,
 * has Place reserve room, copies the pixels with Blit and widens the page's dirty rectangle.
 * Glyph, Kerning and Metrics all set the size on the one shared face, so each must call SetSize
 * before reading anything that depends on size.
 */
#include "platform/text/FontAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <fmt/format.h>

#include <algorithm>
#include <cstring>

namespace fw {

// Owns the FreeType handles. The stroker and the face must go before the library they were made
// from, and the null checks let Create give up halfway with only some of them made. A pixelSize of
// 0 means no size is set yet; callers pass at least 1, so the first SetSize always reaches
// FreeType.
struct FontAtlas::Face {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  FT_Stroker stroker = nullptr;
  int pixelSize = 0; // the size FreeType is set to; switching sizes costs, so it is only done on change

  ~Face() {
    if (stroker) FT_Stroker_Done(stroker);
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }

  bool SetSize(int size) {
    if (size == pixelSize) return true;
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size)) != 0) return false;
    pixelSize = size;
    return true;
  }
};

namespace {

// One pixel of empty gutter around every glyph, so a scaled, linearly filtered quad never samples its neighbour.
constexpr int kGutter = 1;

std::string FreeTypeMessage(FT_Error error) {
  const char* text = FT_Error_String(error);
  return text ? fmt::format("{} (FreeType error {})", text, error) : fmt::format("FreeType error {}", error);
}

// Copies an 8-bit grey or 1-bit FreeType bitmap into `page` at (x, y).
void Blit(const FT_Bitmap& bitmap, AtlasPage& page, int x, int y) {
  for (unsigned row = 0; row < bitmap.rows; ++row) {
    // Rows are copied one at a time because the pitch, the step in bytes between rows, can differ
    // from the width.
    const unsigned char* src = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
    uint8_t* dst = page.pixels.data() + static_cast<size_t>(y + static_cast<int>(row)) * page.size + x;
    if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
      std::memcpy(dst, src, bitmap.width);
    } else {
      for (unsigned col = 0; col < bitmap.width; ++col)
        dst[col] = (src[col / 8] & (0x80 >> (col % 8))) ? 255 : 0;
    }
  }
}

// Packs the code point into bits 0 to 20, the size into bits 21 to 39 and the outline from bit 40
// up. 'A' (65) at size 32 with outline 2 gives 65 + 67108864 + 2199023255552. The fields stay
// apart only while the size is below 524288, and neither number may be negative, so Glyph clamps
// both first.
uint64_t GlyphKey(char32_t codepoint, int pixelSize, int outline) {
  return (static_cast<uint64_t>(codepoint) & 0x1FFFFF) | (static_cast<uint64_t>(pixelSize) << 21) |
         (static_cast<uint64_t>(outline) << 40);
}

} // namespace

std::unique_ptr<FontAtlas> FontAtlas::Create(const FontSource& font, std::string& error, FontAtlasDef def) {
  // The page size is settled first because the other two limits derive from it: at the minimum of
  // 64, sizes stop at 32 and outlines at 8.
  def.pageSize = std::max(def.pageSize, 64);
  def.maxPixelSize = std::clamp(def.maxPixelSize, 1, def.pageSize / 2);
  def.maxOutline = std::clamp(def.maxOutline, 0, def.pageSize / 8);
  auto face = std::make_unique<Face>();
  FT_Error status = FT_Init_FreeType(&face->library);
  if (status != 0) {
    error = "cannot start FreeType: " + FreeTypeMessage(status);
    return nullptr;
  }
  status = FT_New_Face(face->library, font.path.c_str(), font.faceIndex, &face->face);
  if (status != 0) {
    // Nulling the handle keeps ~Face from releasing a face that was never opened.
    face->face = nullptr;
    error = fmt::format("cannot open the font \"{}\" (face {}): {}", font.path, font.faceIndex,
                        FreeTypeMessage(status));
    return nullptr;
  }
  if (!FT_IS_SCALABLE(face->face)) {
    error = fmt::format("the font \"{}\" has only fixed-size bitmaps; text needs a scalable (outline) font",
                        font.path);
    return nullptr;
  }
  // Code points go to FT_Get_Char_Index unchanged, which is only right with a Unicode map
  // selected.
  if (FT_Select_Charmap(face->face, FT_ENCODING_UNICODE) != 0) {
    error = fmt::format("the font \"{}\" has no Unicode character map", font.path);
    return nullptr;
  }
  status = FT_Stroker_New(face->library, &face->stroker);
  if (status != 0) {
    face->stroker = nullptr;
    error = "cannot create FreeType's stroker: " + FreeTypeMessage(status);
    return nullptr;
  }
  return std::unique_ptr<FontAtlas>(new FontAtlas(font, def, std::move(face)));
}

FontAtlas::FontAtlas(const FontSource& font, FontAtlasDef def, std::unique_ptr<Face> face)
    : source_(font), def_(def), face_(std::move(face)) {}

// Defined here because destroying the unique_ptr needs the full definition of Face, which the
// header only declares.
FontAtlas::~FontAtlas() = default;

int FontAtlas::ClampSize(int pixelSize) const { return std::clamp(pixelSize, 1, def_.maxPixelSize); }

bool FontAtlas::HasGlyph(char32_t codepoint) const { return FT_Get_Char_Index(face_->face, codepoint) != 0; }

float FontAtlas::Kerning(char32_t left, char32_t right, int pixelSize) {
  FT_Face face = face_->face;
  if (!FT_HAS_KERNING(face) || !face_->SetSize(ClampSize(pixelSize))) return 0.0f;
  FT_Vector delta{0, 0};
  if (FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_DEFAULT,
                     &delta) != 0)
    return 0.0f;
  // FreeType counts in 1/64 pixel, so a delta of -64 pulls the right glyph one pixel closer.
  return static_cast<float>(delta.x) / 64.0f;
}

FontMetrics FontAtlas::Metrics(int pixelSize) {
  const int size = ClampSize(pixelSize);
  if (!face_->SetSize(size)) {
    // Rough proportions for when the size cannot be set: size 20 gives 16 above the baseline, 4
    // below and 24 per line.
    const float s = static_cast<float>(size);
    return {0.8f * s, 0.2f * s, 1.2f * s};
  }
  const FT_Size_Metrics& m = face_->face->size->metrics;
  FontMetrics metrics{static_cast<float>(m.ascender) / 64.0f, static_cast<float>(-m.descender) / 64.0f,
                      static_cast<float>(m.height) / 64.0f};
  // Some fonts leave the line height at zero; ascender plus descender is the least a line needs.
  metrics.lineHeight = std::max(metrics.lineHeight, metrics.ascender + metrics.descender);
  return metrics;
}

void FontAtlas::MarkClean(int page) {
  if (page < 0 || page >= PageCount()) return;
  AtlasPage& p = pages_[page];
  p.dirtyX0 = p.dirtyY0 = p.dirtyX1 = p.dirtyY1 = 0;
}

// Packs glyphs left to right on horizontal shelves. A 10×12 glyph needs 12×14 with its gutter and
// fits shelves 14 to 28 pixels high, on any page, that still have 12 columns free. False means it
// exceeds a whole page, and the outputs are then untouched.
bool FontAtlas::Place(int width, int height, int& page, int& x, int& y) {
  const int w = width + 2 * kGutter, h = height + 2 * kGutter;
  const int size = def_.pageSize;
  if (w > size || h > size) return false;
  // The lowest shelf that takes the glyph without wasting more than its own height again.
  Shelf* best = nullptr;
  for (Shelf& shelf : shelves_) {
    if (shelf.height < h || shelf.height > 2 * h || shelf.x + w > size) continue;
    if (!best || shelf.height < best->height) best = &shelf;
  }
  if (!best) {
    // New shelves open only at the bottom of the last page; earlier pages still fill up through
    // the shelves they have.
    if (pages_.empty() || pageBottom_.back() + h > size) {
      AtlasPage fresh;
      fresh.size = size;
      fresh.pixels.assign(static_cast<size_t>(size) * size, 0);
      pages_.push_back(std::move(fresh));
      pageBottom_.push_back(0);
    }
    const int last = PageCount() - 1;
    shelves_.push_back(Shelf{last, pageBottom_[last], h, 0});
    pageBottom_[last] += h;
    best = &shelves_.back();
  }
  page = best->page;
  x = best->x + kGutter;
  y = best->y + kGutter;
  best->x += w;
  return true;
}

// The reference outlives later insertions because unordered_map does not move its elements when it
// grows. Failures are cached as well, so a glyph that cannot be loaded is not tried again.
const AtlasGlyph& FontAtlas::Glyph(char32_t codepoint, int pixelSize, int outlineWidth) {
  const int size = ClampSize(pixelSize);
  const int outline = std::clamp(outlineWidth, 0, def_.maxOutline);
  const uint64_t key = GlyphKey(codepoint, size, outline);
  if (auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;

  // A glyph that cannot be drawn still takes its place in the line, so the text after it does not shift.
  AtlasGlyph glyph;
  glyph.advance = 0.5f * static_cast<float>(size);
  FT_Face face = face_->face;
  const FT_UInt index = FT_Get_Char_Index(face, codepoint);
  if (!face_->SetSize(size) ||
      (FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0 &&
       FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0))
    return glyphs_.emplace(key, glyph).first->second;

  FT_GlyphSlot slot = face->glyph;
  // Read before any stroking, so the outlined and plain forms of a character advance alike and
  // stay lined up.
  glyph.advance = static_cast<float>(slot->advance.x) / 64.0f;
  FT_Glyph stroked = nullptr;
  const FT_Bitmap* bitmap = nullptr;
  int left = 0, top = 0;
  if (outline > 0 && slot->format == FT_GLYPH_FORMAT_OUTLINE && slot->outline.n_contours > 0 &&
      FT_Get_Glyph(slot, &stroked) == 0) {
    // Only the outer border of the stroke: filled, it is the glyph grown by the outline width on every side.
    FT_Stroker_Set(face_->stroker, static_cast<FT_Fixed>(outline) * 64, FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    // Both calls replace `stroked` and free the glyph they were given, so one handle is left to
    // release whichever step fails. If one does, `bitmap` stays null and the glyph is blank but
    // keeps its advance.
    if (FT_Glyph_StrokeBorder(&stroked, face_->stroker, false, true) == 0 &&
        FT_Glyph_To_Bitmap(&stroked, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
      auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(stroked);
      bitmap = &bitmapGlyph->bitmap;
      left = bitmapGlyph->left;
      top = bitmapGlyph->top;
    }
  } else if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0) {
    bitmap = &slot->bitmap;
    left = slot->bitmap_left;
    top = slot->bitmap_top;
  }

  // Blank glyphs such as the space stop here, as do pixel formats Blit cannot read.
  const bool drawable = bitmap && bitmap->width > 0 && bitmap->rows > 0 &&
                        (bitmap->pixel_mode == FT_PIXEL_MODE_GRAY || bitmap->pixel_mode == FT_PIXEL_MODE_MONO);
  int page = 0, x = 0, y = 0;
  if (drawable && Place(static_cast<int>(bitmap->width), static_cast<int>(bitmap->rows), page, x, y)) {
    AtlasPage& target = pages_[page];
    Blit(*bitmap, target, x, y);
    glyph.page = page;
    glyph.x = x;
    glyph.y = y;
    glyph.width = static_cast<int>(bitmap->width);
    glyph.height = static_cast<int>(bitmap->rows);
    const float s = static_cast<float>(target.size);
    glyph.uv = {x / s, y / s, (x + glyph.width) / s, (y + glyph.height) / s};
    // FreeType measures `top` upwards from the baseline while y runs down here, so a top of 20
    // becomes -20.
    glyph.bearing = {static_cast<float>(left), static_cast<float>(-top)};
    // A clean page's rectangle is all zeros; merging with it would stretch the dirty area to the
    // page's top-left corner.
    if (!target.dirty()) {
      target.dirtyX0 = x; target.dirtyY0 = y; target.dirtyX1 = x + glyph.width; target.dirtyY1 = y + glyph.height;
    } else {
      target.dirtyX0 = std::min(target.dirtyX0, x);
      target.dirtyY0 = std::min(target.dirtyY0, y);
      target.dirtyX1 = std::max(target.dirtyX1, x + glyph.width);
      target.dirtyY1 = std::max(target.dirtyY1, y + glyph.height);
    }
  }
  // `bitmap` may point into `stroked`, so this must come after the copy.
  if (stroked) FT_Done_Glyph(stroked);
  return glyphs_.emplace(key, glyph).first->second;
}

} // namespace fw
