/*
 * Checks the sprite painting toolkit from the bottom up: signed distances of shapes, then the
 * pixels SpritePainter makes from them, then the colours that Paint and Shade give. A Shape is
 * called with a point and returns a distance that is negative inside, zero on the edge and
 * positive outside. Painter tests add layers with Fill or FillSoft, whose order matters, and read
 * the bytes of ToImage through At. Expected values are worked out by hand from the geometry or the
 * blending arithmetic.
 */
#include "content/sprites/SpritePainter.h"
#include "content/sprites/SpriteArt.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <cmath>
#include <random>

using sprites::Blend;
using sprites::Paint;
using sprites::Shape;
using sprites::SpritePainter;

namespace {
// Plain ints, so that a failed check prints numbers; gtest shows uint8_t values as characters.
struct Px {
  int r, g, b, a;
};

// Does no bounds check, so x and y must lie inside the image. In one 48 pixels wide, (2, 1) is
// pixel 50 and starts at byte 200.
Px At(const fw::ImageRGBA& image, int x, int y) {
  const uint8_t* p = &image.pixels[static_cast<size_t>((y * image.width + x) * 4)];
  return {p[0], p[1], p[2], p[3]};
}
} // namespace

TEST(Shape, DistancesOfTheBasicShapes) {
  struct Case {
    const char* what;
    Shape shape;
    glm::vec2 point;
    float distance;
  };
  // How some of the distances come about: the ring's band reaches 2 to each side of radius 10, so
  // its centre is 8 away. The rounded rectangle takes half extents, and its corner arc is centred
  // on (8, 3); (11, 6) is 3 off both ways, hence the root of 18 less the radius 2. The capsule's
  // point is 5 from the end (10, 0), less 2. The second pie point has a slightly negative y, just
  // past the line where angles from atan2 jump from pi to -pi, and is nearest to the apex.
  const Case cases[] = {
      {"circle centre", Shape::Circle({10, 10}, 5), {10, 10}, -5},
      {"circle outside", Shape::Circle({10, 10}, 5), {20, 10}, 5},
      {"ring middle of band", Shape::Ring({0, 0}, 10, 4), {10, 0}, -2},
      {"ring hole centre", Shape::Ring({0, 0}, 10, 4), {0, 0}, 8},
      {"rounded rect side", Shape::RoundedRect({0, 0}, {10, 5}, 2), {0, 8}, 3},
      {"rounded rect corner is round", Shape::RoundedRect({0, 0}, {10, 5}, 2), {11, 6}, std::sqrt(2.0f * 9.0f) - 2},
      {"rounded box from corner", Shape::RoundedBox(0, 0, 20, 10, 0), {10, 5}, -5},
      {"capsule end is round", Shape::Capsule({0, 0}, {10, 0}, 2), {13, 4}, 3},
      {"line end is square", Shape::Line({0, 0}, {10, 0}, 4), {12, 0}, 2},
      {"round cone wide end", Shape::RoundCone({0, 0}, {0, 20}, 6, 2), {0, -8}, 2},
      {"round cone narrow end", Shape::RoundCone({0, 0}, {0, 20}, 6, 2), {0, 25}, 3},
      {"half plane", Shape::HalfPlane({0, 5}, {0, 1}), {3, 9}, 4},
      {"star tip points up", Shape::Star({0, 0}, 5, 10, 4), {0, -12}, 2},
      {"pie inside wedge", Shape::Pie({0, 0}, 10, 0.0f, 1.5f), {5, 2}, -2},
      {"pie outside wedge", Shape::Pie({0, 0}, 10, 0.0f, 1.5f), {-5, -0.0001f}, 5},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.shape(c.point), c.distance, 0.05f) << c.what;
}

TEST(Shape, ConcavePolygonSidesAndCombinators) {
  // An L: the notch at the top right is outside.
  const Shape ell = Shape::Polygon({{0, 0}, {10, 0}, {10, 20}, {30, 20}, {30, 30}, {0, 30}});
  EXPECT_LT(ell({5, 5}), 0.0f);
  EXPECT_LT(ell({25, 25}), 0.0f);
  EXPECT_GT(ell({20, 10}), 0.0f);
  // The point is 10 from the side at x = 10 and 10 from the one at y = 20.
  EXPECT_NEAR(ell({20, 10}), 10.0f, 1e-3f);
  EXPECT_GT(Shape::Polygon({{0, 0}, {1, 1}})({0, 0}), 1e6f) << "a degenerate polygon is empty";

  // a covers x from -10 to 10 and b from 2 to 22, so 6 lies in both, -5 only in a and 18 only in
  // b.
  const Shape a = Shape::Circle({0, 0}, 10);
  const Shape b = Shape::Circle({12, 0}, 10);
  EXPECT_LT((a | b)({18, 0}), 0.0f);
  EXPECT_GT((a & b)({-5, 0}), 0.0f);
  EXPECT_LT((a & b)({6, 0}), 0.0f);
  EXPECT_GT((a - b)({6, 0}), 0.0f);
  EXPECT_LT((a - b)({-5, 0}), 0.0f);
  EXPECT_NEAR(a.Translated({5, 0})({5, 0}), -10.0f, 1e-4f);
  // The distance has to grow with the shape: radius 20 leaves 10 at x = 30, while the unscaled
  // distance at x = 15 would be 5.
  EXPECT_NEAR(a.Scaled(2.0f, {0, 0})({30, 0}), 10.0f, 1e-4f);
  EXPECT_NEAR(Shape::Line({0, 0}, {10, 0}, 2).Rotated(1.5707963f, {0, 0})({0, 10}), 0.0f, 1e-3f)
      << "a positive turn is clockwise on screen (y down): +x goes to +y";
  EXPECT_NEAR(Shape::Circle({2, 0}, 1).MirroredX(0)({-2, 0}), -1.0f, 1e-4f);
}

// The painter skips supersampling where |distance| > 1, which is only sound if no shape's distance changes
// faster than the point moves: check that on the kind of compound shapes the art is made of.
TEST(Shape, CompoundShapesNeverOverstateTheDistance) {
  const Shape shapes[] = {
      (Shape::Circle({40, 40}, 20) | Shape::RoundedBox(10, 50, 60, 20, 6)) - Shape::Circle({40, 40}, 8),
      sprites::RoundedPolygon({{10, 10}, {70, 20}, {40, 70}, {30, 40}}, 5),
      sprites::Footprint({40, 40}, 1.2f, 0.4f),
      sprites::TaperedStroke({10, 10}, {60, 20}, {70, 70}, 16),
      sprites::RoundedStar({40, 40}, 5, 30, 12, 3).Rotated(0.3f, {40, 40}).Scaled(1.3f, {40, 40}),
      Shape::Circle({30, 30}, 15).SmoothUnion(Shape::Capsule({30, 30}, {70, 60}, 6), 8),
  };
  // The fixed seed repeats the same points on each run, so a failure can be reproduced.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> coord(-10.0f, 90.0f);
  std::uniform_real_distribution<float> step(-1.5f, 1.5f);
  for (size_t s = 0; s < std::size(shapes); ++s) {
    for (int i = 0; i < 4000; ++i) {
      const glm::vec2 p(coord(rng), coord(rng));
      const glm::vec2 q = p + glm::vec2(step(rng), step(rng));
      // Two points 1 apart may differ by at most 1.021; the margin allows for rounding. ASSERT
      // ends the test at the first bad pair, where EXPECT could report up to 24,000.
      ASSERT_LE(std::abs(shapes[s](p) - shapes[s](q)), glm::length(p - q) * 1.02f + 1e-3f)
          << "shape " << s << " at " << p.x << "," << p.y;
    }
  }
}

TEST(SpritePainter, FillsWithAntiAliasedEdgesAndTheRightArea) {
  SpritePainter painter(64, 64, 4);
  painter.Fill(Shape::Circle({32, 32}, 20), Paint(sprites::Rgb(0x3366cc)));
  const fw::ImageRGBA image = painter.ToImage();
  ASSERT_EQ(image.width, 64);
  ASSERT_EQ(image.height, 64);
  ASSERT_EQ(image.pixels.size(), 64u * 64u * 4u);
  // Alpha summed as coverage must come to the circle's area, about 1256.6 pixels, within one
  // percent. An edge that is too hard, too soft or shifted outwards would show up here even if
  // single pixels looked right.
  double area = 0.0;
  int partial = 0;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const Px p = At(image, x, y);
      area += p.a / 255.0;
      if (p.a > 0 && p.a < 255) ++partial;
    }
  }
  EXPECT_NEAR(area, 3.14159265 * 400.0, 400.0 * 3.14159 * 0.01);
  EXPECT_GT(partial, 80) << "the rim is anti-aliased";
  EXPECT_EQ(At(image, 32, 32).a, 255);
  EXPECT_EQ(At(image, 32, 32).r, 0x33);
  EXPECT_EQ(At(image, 2, 2).a, 0);

  // A straight edge through the middle of a column covers it by half.
  SpritePainter half(8, 8, 3);
  // The normal points to +x, so ink lies left of x = 4.5: column 3 is full, column 4 spans 4 to 5
  // and is cut in half, column 5 is empty.
  half.Fill(Shape::HalfPlane({4.5f, 0}, {1, 0}), Paint(glm::vec4(1.0f)));
  EXPECT_NEAR(At(half.ToImage(), 4, 4).a, 128, 1);
  EXPECT_EQ(At(half.ToImage(), 3, 4).a, 255);
  EXPECT_EQ(At(half.ToImage(), 5, 4).a, 0);
}

// Straight alpha out, edges keep the shape's colour, transparent pixels carry the colour of their neighbours:
// no black halo when the renderer blends or filters the sprite.
TEST(SpritePainter, EdgesAndTheirSurroundingsKeepTheShapesColour) {
  SpritePainter painter(48, 48, 3);
  const glm::vec4 cream = sprites::Rgb(0xfff0c0);
  painter.Fill(Shape::Circle({24, 24}, 13), Paint(cream));
  // Both layers have the same colour, so any pixel that is not cream got its error from blending
  // or bleeding.
  painter.FillSoft(Shape::Circle({24, 24}, 15), Paint(cream), 3.0f);
  const fw::ImageRGBA image = painter.ToImage();
  int edges = 0;
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 48; ++x) {
      const Px p = At(image, x, y);
      if (p.a == 0 && (std::abs(x - 24) > 22 || std::abs(y - 24) > 22)) continue; // beyond the bleed
      // Counts every pixel that is not opaque, transparent ones near the shape included, to prove
      // that the colour checks met enough of them.
      if (p.a < 255) ++edges;
      EXPECT_NEAR(p.r, 0xff, 1) << x << "," << y << " alpha " << p.a;
      EXPECT_NEAR(p.g, 0xf0, 1) << x << "," << y << " alpha " << p.a;
      EXPECT_NEAR(p.b, 0xc0, 1) << x << "," << y << " alpha " << p.a;
    }
  }
  EXPECT_GT(edges, 100);
}

TEST(SpritePainter, LayersCompositeInStraightAlpha) {
  SpritePainter painter(4, 1, 2);
  const Shape all = Shape::RoundedBox(-1, -1, 6, 3, 0);
  // The boxes reach from y = -1 to 2, past the single row on both sides, so that only their
  // vertical sides matter.
  painter.Fill(Shape::RoundedBox(0, -1, 2, 3, 0), Paint(glm::vec4(1.0f)));          // x 0..1: opaque white
  painter.Fill(Shape::RoundedBox(1, -1, 2, 3, 0), Paint(glm::vec4(1, 0, 0, 0.5f))); // x 1..2: half red
  painter.Fill(all, Paint(glm::vec4(0, 0, 1, 0.5f)), Blend::Atop);                  // blue only over ink
  const fw::ImageRGBA image = painter.ToImage();
  // White, then red over white, then blue atop both.
  const Px p0 = At(image, 0, 0);
  EXPECT_EQ(p0.a, 255);
  EXPECT_NEAR(p0.r, 128, 1);
  EXPECT_NEAR(p0.b, 255, 1);
  const Px p1 = At(image, 1, 0);
  EXPECT_EQ(p1.a, 255);
  // Red at half over white gives (1, 0.5, 0.5); blue at half over that gives (0.5, 0.25, 0.75),
  // which is 128, 64, 191.
  EXPECT_NEAR(p1.r, 128, 1);
  EXPECT_NEAR(p1.g, 64, 1);
  EXPECT_NEAR(p1.b, 191, 1);
  // Half-transparent red alone keeps its full red as straight colour, blue atop keeps the alpha.
  const Px p2 = At(image, 2, 0);
  EXPECT_NEAR(p2.a, 128, 1);
  EXPECT_NEAR(p2.r, 128, 1);
  EXPECT_NEAR(p2.b, 128, 1);
  EXPECT_EQ(At(image, 3, 0).a, 0) << "atop paints nothing where there was no ink";

  // Painting goes on after ToImage: the painter keeps its layers, and the next image shows them
  // with this change.
  painter.Fill(Shape::RoundedBox(0, -1, 1, 3, 0), Paint(glm::vec4(1.0f)), Blend::Erase);
  EXPECT_EQ(At(painter.ToImage(), 0, 0).a, 0);
}

TEST(Paint, GradientsInterpolateAndKeepHueWhenFading) {
  const Paint linear = Paint::Linear({0, 0}, {10, 0}, {{0.0f, glm::vec4(1, 0, 0, 1)}, {1.0f, glm::vec4(0, 0, 1, 1)}});
  // Only the position along the axis counts, so y = 3 changes nothing.
  EXPECT_NEAR(linear.At({5, 3}).r, 0.5f, 1e-4f);
  EXPECT_NEAR(linear.At({-5, 0}).r, 1.0f, 1e-4f) << "clamped before the start";
  EXPECT_NEAR(linear.At({50, 0}).b, 1.0f, 1e-4f) << "clamped past the end";
  const Paint fade = Paint::Radial({0, 0}, 10, {{0.0f, glm::vec4(1, 0.5f, 0, 1)}, {1.0f, glm::vec4(0, 0, 0, 0)}});
  const glm::vec4 mid = fade.At({5, 0});
  EXPECT_NEAR(mid.a, 0.5f, 1e-4f);
  // Colours are weighted by alpha: (1 * 1 + 0 * 0) / 2 is 0.5, divided by the alpha 0.5 gives 1.
  // Mixing the straight colours would give 0.5, a dark ring in a glow.
  EXPECT_NEAR(mid.r, 1.0f, 1e-4f) << "fading to a transparent stop must not darken";
  EXPECT_NEAR(mid.g, 0.5f, 1e-4f);
  EXPECT_NEAR(Paint(glm::vec4(1.0f)).Faded(0.25f).At({0, 0}).a, 0.25f, 1e-6f);
}

TEST(Paint, ShadingLightensAndDeepens) {
  const glm::vec4 yellow = sprites::Rgb(0xffd21f);
  const glm::vec4 lit = sprites::Shade(yellow, 0.3f);
  const glm::vec4 deep = sprites::Shade(yellow, -0.3f);
  // Red is left out because it is already at its maximum in this yellow and cannot rise.
  EXPECT_GT(lit.g + lit.b, yellow.g + yellow.b);
  EXPECT_LT(deep.r + deep.g + deep.b, yellow.r + yellow.g + yellow.b);
  // Shaded yellow turns towards orange (red stays above green by more), not towards olive.
  EXPECT_GT(deep.r - deep.g, yellow.r - yellow.g);
  // Compared exactly: an amount of zero must hand the colour back without rounding.
  EXPECT_EQ(sprites::Shade(yellow, 0.0f), yellow);
  EXPECT_FLOAT_EQ(sprites::Shade(sprites::Rgb(0x336699, 0.4f), -0.5f).a, 0.4f);
}
