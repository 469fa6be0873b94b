/*
 * Builds reusable outlines and materials, and paints a shape with them in layers. The outline
 * helpers compute points and hand them to Shape, so their results combine like other shapes.
 * PaintToken first asks RowsOf which rows the shape covers, then stretches the gradient and gloss
 * over those rows. Both work through the painter's view, so the view must be set before painting,
 * as IconPainter does for icons.
 */
#include "content/sprites/SpriteArt.h"

#include <glm/geometric.hpp>
#include <algorithm>
#include <cmath>

namespace sprites {

namespace palette {
glm::vec4 Ink() { return Rgb(0x3a2213); }
glm::vec4 Shadow() { return Rgb(0x1c0f06); }
glm::vec4 Cream() { return Rgb(0xfff6e0); }
glm::vec4 CreamDeep() { return Rgb(0xf6dfb2); }
glm::vec4 White() { return Rgb(0xffffff); }
glm::vec4 OffWhite() { return Rgb(0xe9e2d6); }
glm::vec4 GoldLight() { return Rgb(0xffe46b); }
glm::vec4 Gold() { return Rgb(0xffbf2e); }
glm::vec4 GoldDeep() { return Rgb(0xd98413); }
} // namespace palette

Rows RowsOf(const Shape& shape, const SpritePainter& painter) {
  // Starts inside out, so bottom < top afterwards means that no pixel centre was inside.
  Rows rows{1e9f, -1e9f};
  const float unitsPerPixel = painter.ToDesign({1.0f, 0.0f}).x - painter.ToDesign({0.0f, 0.0f}).x;
  for (int y = 0; y < painter.height(); ++y) {
    // March along the row by the distance to the shape: it cannot start sooner than that.
    for (float x = 0.5f; x < static_cast<float>(painter.width());) {
      const glm::vec2 p = painter.ToDesign({x, static_cast<float>(y) + 0.5f});
      const float d = shape(p);
      if (d < 0.0f) {
        rows.top = std::min(rows.top, p.y);
        rows.bottom = std::max(rows.bottom, p.y);
        break;
      }
      // The distance is in design units and x in canvas pixels, hence the division. Rounding down
      // keeps x on pixel centres, and the minimum of 1 keeps the march moving near the edge. At
      // 1.136 units per pixel, a distance of 5.4 allows a step of 4.
      x += std::max(1.0f, std::floor(d / unitsPerPixel));
    }
  }
  if (rows.bottom < rows.top) {
    // The full canvas height stands in, so gradients still get a span that is not inverted.
    rows = {painter.ToDesign({0.0f, 0.0f}).y, painter.ToDesign({0.0f, static_cast<float>(painter.height())}).y};
  }
  return rows;
}

// The layers go from back to front. Shadow and outline use the grown silhouette, which the fill
// then covers except for the rim. Bevel and gloss blend atop what is already there, so they must
// follow the fill. The rows come from the shape without its outline, so the gradient's end colours
// fall on the visible face.
void PaintToken(SpritePainter& painter, const Shape& shape, const Material& m) {
  const Rows rows = RowsOf(shape, painter);
  const Shape outer = shape.Inflated(m.outlineWidth);
  if (m.shadowDrop > 0.0f) {
    painter.DropShadow(outer, {0.0f, m.shadowDrop}, m.shadowBlur, WithAlpha(palette::Shadow(), m.shadowAlpha));
  }
  if (m.outlineWidth > 0.0f) painter.Fill(outer, Paint(m.outline));
  painter.Fill(shape, Paint::Vertical(rows.top, rows.bottom, m.top, m.bottom));
  // The test is needed because Bevel raises a zero width to 0.5 and would still draw.
  if (m.bevelWidth > 0.0f) {
    painter.Bevel(shape, m.bevelWidth, glm::vec4(1.0f, 1.0f, 1.0f, m.bevelLight),
                  WithAlpha(palette::Shadow(), m.bevelDark));
  }
  if (m.gloss > 0.0f) painter.Gloss(shape, rows.top, rows.bottom, m.glossFraction, m.gloss, 3.0f);
}

SpritePainter IconPainter() {
  SpritePainter painter(kIconSize, kIconSize);
  // Drawn at 88% about a point a little above the middle: outline and drop shadow then stay inside.
  constexpr float kScale = 0.88f;
  // This offset keeps (64, 60) in place: 64 * 0.88 + 7.68 = 64. A default outline of 5 units comes
  // out 4.4 pixels wide.
  painter.SetView(kScale, glm::vec2(64.0f, 60.0f) * (1.0f - kScale));
  return painter;
}

// Only the gradient is set; outline, shadow, bevel and gloss keep Material's defaults for the
// caller to adjust.
Material Glossy(glm::vec4 colour, float spread) {
  Material m;
  m.top = Shade(colour, spread);
  m.bottom = Shade(colour, -spread);
  return m;
}

Material WhiteIcon() {
  Material m;
  m.top = palette::White();
  m.bottom = palette::OffWhite();
  m.gloss = 0.0f;
  // A white rim or highlight would not show on white, so only the dark side of the bevel gives
  // form.
  m.bevelLight = 0.0f;
  m.bevelDark = 0.18f;
  return m;
}

Shape Arc(glm::vec2 centre, float radius, float fromAngle, float toAngle, float thickness) {
  std::vector<glm::vec2> points;
  // Chords are about 3 pixels long or shorter. A quarter turn at radius 30 is 47.1 pixels, so 16
  // steps.
  const int steps = std::max(4, static_cast<int>(std::ceil(std::abs(toAngle - fromAngle) * radius / 3.0f)));
  for (int i = 0; i <= steps; ++i) {
    const float a = fromAngle + (toAngle - fromAngle) * static_cast<float>(i) / static_cast<float>(steps);
    points.push_back(centre + radius * glm::vec2(std::cos(a), std::sin(a)));
  }
  return Shape::Polyline(points, thickness * 0.5f);
}

Shape TaperedStroke(glm::vec2 a, glm::vec2 c, glm::vec2 b, float width) {
  constexpr int kSteps = 24;
  std::vector<glm::vec2> left;
  std::vector<glm::vec2> right;
  for (int i = 0; i <= kSteps; ++i) {
    const float t = static_cast<float>(i) / kSteps;
    const glm::vec2 p = (1 - t) * (1 - t) * a + 2 * (1 - t) * t * c + t * t * b;
    // The curve's derivative. It must not vanish, so c has to differ from both a and b.
    const glm::vec2 tangent = glm::normalize(2 * (1 - t) * (c - a) + 2 * t * (b - c));
    const glm::vec2 normal(-tangent.y, tangent.x);
    // A sine profile: round in the middle, sharp at the tips.
    const float half = 0.5f * width * std::sin(3.14159265f * t);
    left.push_back(p + normal * half);
    right.push_back(p - normal * half);
  }
  std::vector<glm::vec2> outline(left.begin(), left.end());
  // The right side is walked backwards to close the loop. Its two end points are dropped because
  // the width is zero there and they repeat the left side's tips: 25 + 23 = 48 points.
  outline.insert(outline.end(), right.rbegin() + 1, right.rend() - 1);
  return Shape::Polygon(std::move(outline));
}

// Consecutive points must differ, since each edge is normalised, and the radius must be small
// enough that the inset outline does not turn inside out. Growing back rounds the corners that
// point outwards; notches stay sharp.
Shape RoundedPolygon(const std::vector<glm::vec2>& points, float radius) {
  const size_t n = points.size();
  if (n < 3 || radius <= 0.0f) return Shape::Polygon(points);
  float area = 0.0f;
  for (size_t i = 0; i < n; ++i) {
    const glm::vec2 a = points[i];
    const glm::vec2 b = points[(i + 1) % n];
    area += a.x * b.y - b.x * a.y;
  }
  // The sign of the shoelace sum gives the winding, so points may be listed in either direction.
  const float inward = area > 0.0f ? 1.0f : -1.0f; // which side of each edge is inside
  std::vector<glm::vec2> inset;
  for (size_t i = 0; i < n; ++i) {
    const glm::vec2 prev = points[(i + n - 1) % n];
    const glm::vec2 cur = points[i];
    const glm::vec2 next = points[(i + 1) % n];
    const glm::vec2 e1 = glm::normalize(cur - prev);
    const glm::vec2 e2 = glm::normalize(next - cur);
    const glm::vec2 n1 = inward * glm::vec2(-e1.y, e1.x);
    const glm::vec2 n2 = inward * glm::vec2(-e2.y, e2.x);
    // Move the corner so both neighbouring edges shift `radius` inwards; very sharp tips are capped.
    const float denom = std::max(1.0f + glm::dot(n1, n2), 0.15f);
    // At a right angle the normals' dot product is 0 and the corner moves by one radius along each
    // normal. The cap applies to tips under about 32 degrees: they move in less than the full
    // amount, so growing back carries their sides slightly past the original edges.
    inset.push_back(cur + (n1 + n2) * (radius / denom));
  }
  return Shape::Polygon(std::move(inset)).Inflated(radius);
}

// Uses the same vertex order as Shape::Star, but keeps the points because RoundedPolygon has to
// move them.
Shape RoundedStar(glm::vec2 centre, int points, float outer, float inner, float radius) {
  std::vector<glm::vec2> v;
  const int n = std::max(points, 2);
  for (int i = 0; i < n * 2; ++i) {
    const float a = -1.5707963f + 3.14159265f * static_cast<float>(i) / static_cast<float>(n);
    v.push_back(centre + ((i % 2 == 0) ? outer : inner) * glm::vec2(std::cos(a), std::sin(a)));
  }
  return RoundedPolygon(v, radius);
}

Shape Footprint(glm::vec2 centre, float scale, float angle) {
  // A pear-shaped heel pad and three separate claw-tipped toes fanning out above it: reads as a track at a
  // glance. Spans about -45..32 vertically and ±33 across, before scaling.
  const Shape pad = Shape::RoundCone({0, 18}, {0, 2}, 14.0f, 8.0f);
  const Shape toes = Shape::RoundCone({-19, -8}, {-31, -30}, 6.5f, 2.5f) |
                     Shape::RoundCone({0, -19}, {0, -42}, 7.0f, 2.5f) |
                     Shape::RoundCone({19, -8}, {31, -30}, 6.5f, 2.5f);
  // The order matters: scaling and turning happen about the origin the print is designed around,
  // and only then is it moved. Moved first, it would swing around the canvas origin.
  return (pad | toes).Scaled(scale, {0, 0}).Rotated(angle, {0, 0}).Translated(centre);
}

} // namespace sprites
