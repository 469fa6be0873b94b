/*
 * Rasterises shapes onto a float canvas of premultiplied colour and converts the result to bytes
 * with straight alpha. The drawing calls find candidate pixels through ForEachPixelNear, work out
 * a coverage for each and pass it to Blend, which alone changes the canvas. Calls build up in
 * order, so shadows go before fills, and effects drawn atop need a fill beneath them. Shapes,
 * paints and widths are in design units; SetView affects only later calls. ToImage leaves the
 * canvas untouched.
 */
#include "content/sprites/SpritePainter.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <algorithm>
#include <cassert>
#include <cmath>

namespace sprites {

namespace {
// Needs e0 != e1. The curve is flat at both ends: a quarter of the way gives 0.156, halfway 0.5.
float SmoothStep(float e0, float e1, float x) {
  const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

glm::vec2 Centre(int x, int y) { return {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}; }

// Rounds a 0..1 channel to a byte.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
} // namespace

SpritePainter::SpritePainter(int width, int height, int supersample)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), supersample_(std::clamp(supersample, 1, 4)),
      canvas_(static_cast<size_t>(width_) * static_cast<size_t>(height_), glm::vec4(0.0f)) {
  // The members are already clamped, so a build without asserts carries on with at least one
  // pixel.
  assert(width > 0 && height > 0 && "a sprite needs at least one pixel");
}

void SpritePainter::SetView(float scale, glm::vec2 offset) {
  assert(scale > 0.0f && "a view needs a positive scale");
  // The floor matters because Bevel divides by the scale.
  scale_ = std::max(scale, 1e-3f);
  offset_ = offset;
}

glm::vec2 SpritePainter::DesignCentre(int x, int y) const { return ToDesign(Centre(x, y)); }

float SpritePainter::Coverage(const Shape& shape, int x, int y) const {
  // Distances in canvas pixels: design distances grow with the view's scale.
  const float d = shape(DesignCentre(x, y)) * scale_;
  // The distance changes no faster than the point moves, so a pixel whose centre is more than its
  // half-diagonal (plus a sample's ramp) from the edge is wholly in or out: no need to supersample it.
  if (d >= 1.0f) return 0.0f;
  if (d <= -1.0f) return 1.0f;
  // With n = 4 the farthest sample centre is 0.53 from the pixel's centre and half its ramp is
  // 0.125. Together that is 0.66, within the margin of 1 used above.
  const int n = supersample_;
  const float step = 1.0f / static_cast<float>(n);
  float sum = 0.0f;
  for (int j = 0; j < n; ++j) {
    for (int i = 0; i < n; ++i) {
      const glm::vec2 q(static_cast<float>(x) + (static_cast<float>(i) + 0.5f) * step,
                        static_cast<float>(y) + (static_cast<float>(j) + 0.5f) * step);
      // Each sample is a little box of side `step`: its edge ramp is one sample wide.
      sum += std::clamp(0.5f - shape(ToDesign(q)) * scale_ / step, 0.0f, 1.0f);
    }
  }
  return sum / static_cast<float>(n * n);
}

// The pixel must lie on the canvas; no check is made here, and ForEachPixelNear only hands out
// such pixels.
void SpritePainter::Blend(int x, int y, glm::vec4 colour, float coverage, sprites::Blend blend) {
  const float a = std::clamp(colour.a, 0.0f, 1.0f) * coverage;
  if (a <= 0.0f) return;
  glm::vec4& dst = canvas_[static_cast<size_t>(y * width_ + x)];
  const glm::vec3 rgb = glm::clamp(glm::vec3(colour), glm::vec3(0.0f), glm::vec3(1.0f));
  switch (blend) {
  case Blend::Over:
    // Stored premultiplied: white at half coverage on an empty pixel becomes (0.5, 0.5, 0.5, 0.5).
    dst = glm::vec4(rgb * a, a) + dst * (1.0f - a);
    break;
  case Blend::Atop:
    // The existing alpha scales the new colour and is kept, so an empty pixel stays empty and
    // effects cannot spill past what was painted.
    dst = glm::vec4(rgb * a * dst.a + glm::vec3(dst) * (1.0f - a), dst.a);
    break;
  case Blend::Erase:
    // Only the colour's alpha and the coverage count here; its red, green and blue are ignored.
    dst *= 1.0f - a;
    break;
  }
}

// Calls fn for whole tiles that may hold pixels from `inside` within the edge to `outside` beyond
// it, both in canvas pixels. It is a coarse filter, so fn must still test each pixel. An `inside`
// of 1e9 keeps the whole interior.
template <typename PixelFn>
void SpritePainter::ForEachPixelNear(const Shape& shape, float outside, float inside, PixelFn&& fn) const {
  constexpr int kTile = 8;
  // The half-diagonal of a tile, in canvas pixels, plus the half-diagonal of a pixel.
  const float reach = static_cast<float>(kTile) * 0.7072f + 0.71f;
  for (int ty = 0; ty < height_; ty += kTile) {
    for (int tx = 0; tx < width_; tx += kTile) {
      const int x1 = std::min(tx + kTile, width_);
      const int y1 = std::min(ty + kTile, height_);
      // One distance at the tile's middle bounds every pixel of it (the distance is 1-Lipschitz).
      const glm::vec2 middle(static_cast<float>(tx + x1) * 0.5f, static_cast<float>(ty + y1) * 0.5f);
      const float d = shape(ToDesign(middle)) * scale_;
      // reach is 5.66 + 0.71 = 6.37, so with outside = 1 a tile is skipped once its middle is more
      // than 7.37 pixels away. Tiles cut short by the canvas edge are smaller, so the bound still
      // holds.
      if (d > reach + outside || d < -(reach + inside)) continue;
      for (int y = ty; y < y1; ++y) {
        for (int x = tx; x < x1; ++x) fn(x, y);
      }
    }
  }
}

void SpritePainter::Fill(const Shape& shape, const Paint& paint, sprites::Blend blend) {
  ForEachPixelNear(shape, 1.0f, 1e9f, [&](int x, int y) {
    const float c = Coverage(shape, x, y);
    if (c > 0.0f) Blend(x, y, paint.At(DesignCentre(x, y)), c, blend);
  });
}

// The ramp is centred on the edge: softness 5 gives full strength 5 units inside, half on the edge
// and nothing 5 units outside. The ramp takes the place of supersampling.
void SpritePainter::FillSoft(const Shape& shape, const Paint& paint, float softness, sprites::Blend blend) {
  const float s = std::max(softness, 0.5f);
  ForEachPixelNear(shape, s * scale_ + 1.0f, 1e9f, [&](int x, int y) {
    const glm::vec2 p = DesignCentre(x, y);
    const float c = 1.0f - SmoothStep(-s, s, shape(p));
    if (c > 0.0f) Blend(x, y, paint.At(p), c, blend);
  });
}

// Half the width falls on each side of the edge. To keep a stroke inside, shrink the shape first:
// width 2 on a shape inflated by -2.5 covers 1.5 to 3.5 units inside the original.
void SpritePainter::Stroke(const Shape& shape, float width, const Paint& paint, sprites::Blend blend) {
  Fill(shape.Shell(width), paint, blend);
}

// Fills the whole grown shape, not just a rim, so it has to come before the shape's own fill.
void SpritePainter::Outline(const Shape& shape, float width, glm::vec4 colour) {
  Fill(shape.Inflated(width), Paint(colour));
}

void SpritePainter::DropShadow(const Shape& shape, glm::vec2 offset, float blur, glm::vec4 colour) {
  FillSoft(shape.Translated(offset), Paint(colour), blur);
}

// Shades a rim of `width` inside the edge, light where the edge faces lightDirection and dark
// where it faces away. The direction must not be zero.
void SpritePainter::Bevel(const Shape& shape, float width, glm::vec4 light, glm::vec4 dark, glm::vec2 lightDirection) {
  const glm::vec2 l = glm::normalize(lightDirection);
  const float w = std::max(width, 0.5f);
  const float eps = 0.75f / scale_;
  const float edge = 1.0f / scale_; // one canvas pixel, in design units
  ForEachPixelNear(shape, 1.0f, w * scale_ + 1.0f, [&](int x, int y) {
      const glm::vec2 p = DesignCentre(x, y);
      const float d = shape(p);
      if (d > edge || d < -w) return;
      const float c = Coverage(shape, x, y);
      if (c <= 0.0f) return;
      // The distance's slope is the outward normal of the nearest edge.
      glm::vec2 n(shape(p + glm::vec2(eps, 0.0f)) - shape(p - glm::vec2(eps, 0.0f)),
                  shape(p + glm::vec2(0.0f, eps)) - shape(p - glm::vec2(0.0f, eps)));
      const float len = glm::length(n);
      // On a ridge, such as a circle's centre, the slopes cancel and there is no direction to
      // light.
      if (len < 1e-5f) return;
      n /= len;
      const float facing = glm::dot(n, l);
      const float depth = std::clamp(-d / w, 0.0f, 1.0f);
      const float fade = 1.0f - SmoothStep(0.0f, 1.0f, depth);
      const glm::vec4 tone = facing >= 0.0f ? light : dark;
      // With w = 4, a point 1 unit inside has fade 0.844. At facing 0.5 and a light alpha of 0.4,
      // the strength is 0.4 * 0.5 * 0.844 = 0.169.
      Blend(x, y, WithAlpha(tone, tone.a * std::abs(facing) * fade), c, Blend::Atop);
  });
}

void SpritePainter::InnerShadow(const Shape& shape, float width, glm::vec4 colour, glm::vec2 offset) {
  const float w = std::max(width, 0.5f);
  const Shape moved = shape.Translated(offset);
  ForEachPixelNear(shape, 1.0f, 1e9f, [&](int x, int y) {
    const float c = Coverage(shape, x, y);
    if (c <= 0.0f) return;
    // The shadow is full where the moved copy no longer covers the shape and fades over `width`
    // inside the copy. With width 10 and offset (0, 5), the top edge is dark for 5 units and fades
    // out by 15, while the bottom edge starts at half strength.
    const float strength = SmoothStep(-w, 0.0f, moved(DesignCentre(x, y)));
    Blend(x, y, WithAlpha(colour, colour.a * strength), c, Blend::Atop);
  });
}

void SpritePainter::Gloss(const Shape& shape, float top, float bottom, float fraction, float strength, float inset) {
  // For rows 16 to 92 and a fraction of 0.45, the cut is at 50.2. The half plane keeps what lies
  // above it.
  const float cut = top + (bottom - top) * std::clamp(fraction, 0.0f, 1.0f);
  const Shape band = shape.Inflated(-inset) & Shape::HalfPlane({0.0f, cut}, {0.0f, 1.0f});
  const Paint paint = Paint::Vertical(top + inset, cut, glm::vec4(1.0f, 1.0f, 1.0f, strength),
                                      glm::vec4(1.0f, 1.0f, 1.0f, strength * 0.15f));
  Fill(band, paint, Blend::Atop);
}

fw::ImageRGBA SpritePainter::ToImage() const {
  fw::ImageRGBA image;
  image.width = width_;
  image.height = height_;
  const size_t count = canvas_.size();
  image.pixels.assign(count * 4, 0);
  std::vector<glm::vec3> colour(count, glm::vec3(0.0f));
  std::vector<uint8_t> known(count, 0);
  // Summed in doubles so that adding many small values to a large total loses little precision.
  glm::dvec3 total(0.0);
  size_t visible = 0;
  for (size_t i = 0; i < count; ++i) {
    const glm::vec4 c = canvas_[i];
    const uint8_t alpha = ToByte(c.a);
    image.pixels[i * 4 + 3] = alpha;
    // Alpha that rounds to 0 counts as transparent, which also keeps the division below away from
    // zero.
    if (alpha == 0) continue;
    colour[i] = glm::vec3(c) / c.a; // straight colour, exact because the canvas is float
    known[i] = 1;
    total += glm::dvec3(colour[i]);
    ++visible;
  }
  // Transparent pixels take the colour of their visible neighbours (a few rings out), so a linearly filtered
  // edge blends towards the shape's colour rather than towards black.
  constexpr int kBleedRings = 6;
  // New pixels are marked in a second map, so each pass grows by exactly one ring. Marked in
  // `known` at once, they would feed the next pixel of the same pass and smear colour along the
  // scan direction.
  std::vector<uint8_t> next = known;
  for (int ring = 0; ring < kBleedRings; ++ring) {
    bool changed = false;
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        const size_t i = static_cast<size_t>(y * width_ + x);
        if (known[i]) continue;
        glm::vec3 sum(0.0f);
        int n = 0;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx;
            const int ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
            const size_t j = static_cast<size_t>(ny * width_ + nx);
            if (!known[j]) continue;
            sum += colour[j];
            ++n;
          }
        }
        if (n == 0) continue;
        colour[i] = sum / static_cast<float>(n);
        next[i] = 1;
        changed = true;
      }
    }
    known = next;
    // Stops early when every pixel has a colour or when nothing was visible to begin with.
    if (!changed) break;
  }
  // Pixels beyond the bleed rings get the mean visible colour, or white on an empty canvas. Their
  // alpha stays 0.
  const glm::vec3 average = visible > 0 ? glm::vec3(total / static_cast<double>(visible)) : glm::vec3(1.0f);
  for (size_t i = 0; i < count; ++i) {
    const glm::vec3 c = known[i] ? colour[i] : average;
    image.pixels[i * 4 + 0] = ToByte(c.r);
    image.pixels[i * 4 + 1] = ToByte(c.g);
    image.pixels[i * 4 + 2] = ToByte(c.b);
  }
  return image;
}

} // namespace sprites
