/*
 * Checks how interface quads are cut around the opaque quads drawn after them, so that hidden
 * pixels are not painted. OpaqueTexelBoxes is tested on a painted alpha pattern, where it must
 * find rectangles that hold nothing see-through. CoverInterface is then given quads in drawing
 * order and a callback that names the opaque uv boxes of a quad. Its pieces, occluders and visible
 * boxes are compared, pixel centre by pixel centre, with what Inside and UvAt work out from the
 * uncut quads.
 */
#include "platform/render/InterfaceCover.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>

namespace {

using fw::OverlayQuad;

OverlayQuad Quad(glm::vec2 position, glm::vec2 size, float alpha = 1.0f) {
  OverlayQuad q;
  q.position = position;
  q.size = size;
  q.colour = {1, 1, 1, alpha};
  return q;
}

using Boxes = std::array<glm::vec4, fw::kOpaqueBoxes>;

// Every quad is opaque all over (the white texel).
int AllOpaque(const OverlayQuad& q, Boxes& boxes) {
  // A mirrored quad has its uv corners swapped (0.9 to 0.2 across in the test below), so min and
  // max put them in order; otherwise the box would have a negative width.
  boxes[0] = glm::vec4(glm::min(glm::vec2(q.uvRect.x, q.uvRect.y), glm::vec2(q.uvRect.z, q.uvRect.w)),
                       glm::max(glm::vec2(q.uvRect.x, q.uvRect.y), glm::vec2(q.uvRect.z, q.uvRect.w)));
  return 1;
}

bool Inside(const OverlayQuad& q, float scale, glm::vec2 pixelCentre) {
  // Left and top edges count as inside, right and bottom ones do not. A pixel centre on the edge
  // shared by two pieces therefore belongs to exactly one of them, which the counting test relies
  // on.
  const glm::vec2 a = q.position * scale, b = (q.position + q.size) * scale;
  return pixelCentre.x >= a.x && pixelCentre.x < b.x && pixelCentre.y >= a.y && pixelCentre.y < b.y;
}

// The uv a quad gives the pixel centre `p`.
glm::vec2 UvAt(const OverlayQuad& q, float scale, glm::vec2 p) {
  // The point goes from pixels back to interface units and then to a 0 to 1 position within the
  // quad. Blending the uv corners by that also works for mirrored quads, where the difference is
  // negative.
  const glm::vec2 l = (p / scale - q.position) / q.size;
  return glm::vec2(q.uvRect.x, q.uvRect.y) + (glm::vec2(q.uvRect.z, q.uvRect.w) - glm::vec2(q.uvRect.x, q.uvRect.y)) * l;
}

TEST(OpaqueTexelBoxes, CoverARoundedPanelButForItsSeeThroughCorners) {
  const int w = 40, h = 24, r = 6;
  std::vector<uint8_t> rgba(size_t(w * h) * 4, 255);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // dx and dy are zero except in the corner regions, where they measure the distance to the
      // centre of the corner's arc. In the left column dx is 6, so only rows with dy 0, that is 6
      // to 17, stay opaque.
      const int dx = std::max({r - x, x - (w - 1 - r), 0}), dy = std::max({r - y, y - (h - 1 - r), 0});
      if (dx * dx + dy * dy > r * r) rgba[size_t(y * w + x) * 4 + 3] = 0;
    }
  const auto boxes = fw::OpaqueTexelBoxes(w, h, rgba.data());
  for (const glm::ivec4& box : boxes) {
    // A box holds left, top, right and bottom, with right and bottom excluded. The loops below run
    // up to and including box.w and box.z to take in the texel just past it.
    ASSERT_LT(box.x, box.z);
    for (int y = box.y - 1; y <= box.w; ++y)  // a texel of margin, except at the texture's own edges
      for (int x = box.x - 1; x <= box.z; ++x)
        if (x >= 0 && y >= 0 && x < w && y < h) EXPECT_EQ(rgba[size_t(y * w + x) * 4 + 3], 255) << x << "," << y;
  }
  EXPECT_EQ(boxes[0].x, 0) << "the wide box";
  EXPECT_EQ(boxes[0].z, w);
  // Opaque from edge to edge are h - 2r = 12 rows; a texel of margin above and below leaves 10.
  // The tall box likewise keeps 28 - 2 = 26 columns.
  EXPECT_GE(boxes[0].w - boxes[0].y, h - 2 * r - 2);
  EXPECT_EQ(boxes[1].y, 0) << "the tall box";
  EXPECT_EQ(boxes[1].w, h);
  EXPECT_GE(boxes[1].z - boxes[1].x, w - 2 * r - 2);

  // Both boxes contain the centre texel, and one step below full alpha there is enough to leave
  // neither of them.
  rgba[size_t((h / 2) * w + w / 2) * 4 + 3] = 254;
  for (const glm::ivec4& box : fw::OpaqueTexelBoxes(w, h, rgba.data())) EXPECT_EQ(box, glm::ivec4(0)) << "a see-through centre";
  // Without texels nothing is known to be opaque, so the answer is empty boxes.
  for (const glm::ivec4& box : fw::OpaqueTexelBoxes(w, h, nullptr)) EXPECT_EQ(box, glm::ivec4(0));
}

// Pixel by pixel, what is drawn after the cut shows what the quads showed before it: each pixel centre of a quad
// outside the opaque quads drawn after it is covered by exactly one of its pieces, with the same uv; pixels under
// them by none.
TEST(CoverInterface, CutsQuadsAroundTheOpaqueQuadsDrawnAfterThem) {
  // With this scale the panel's edges fall between pixels, so the rounding of the hole is tested
  // too.
  const float scale = 1.5f;
  const glm::ivec2 drawable(300, 200);
  OverlayQuad dimmer = Quad({0, 0}, {200, 134}, 0.6f);
  OverlayQuad textured = Quad({10.3f, 20.7f}, {150.2f, 90.1f}, 0.5f);
  textured.uvRect = {0.9f, 0.1f, 0.2f, 0.8f};  // mirrored across
  OverlayQuad panel = Quad({40.2f, 30.1f}, {100, 60});
  OverlayQuad onTop = Quad({50, 40}, {30, 30}, 0.5f);
  // Turned and filled quads are expected either whole or not at all: this one lies under the panel
  // and must vanish, while turnedOut lies clear of it and must stay in one piece.
  OverlayQuad turned = Quad({60, 45}, {20, 10}, 0.5f);
  turned.rotation = 0.3f;
  OverlayQuad turnedOut = Quad({2, 2}, {20, 10}, 0.5f);
  turnedOut.rotation = 0.3f;
  OverlayQuad filled = Quad({70, 50}, {10, 10}, 0.5f);
  filled.fill = fw::FillMode::Radial;
  // The list is in drawing order, and the checks below use its indices: 0 to 4 come before the
  // panel, 5 is the panel, and 6 comes after it.
  const std::vector<OverlayQuad> quads = {dimmer, textured, turned, turnedOut, filled, panel, onTop};
  const fw::InterfaceCover cover = fw::CoverInterface(quads, scale, drawable, AllOpaque);
  ASSERT_EQ(cover.occluders.size(), 1u) << "the panel alone is opaque";
  const glm::ivec4 hole = cover.occluders[0];
  // The panel spans 60.3 to 210.3 across and 45.15 to 135.15 down in pixels. Rounding inward gives
  // 61 to 210 and 46 to 135, so no partly covered pixel counts as hidden.
  EXPECT_EQ(hole, glm::ivec4(61, 46, 210, 135)) << "the panel's whole pixels";
  for (size_t i = 0; i < quads.size(); ++i) {
    std::vector<size_t> pieces;
    // The source list runs parallel to the pieces and gives the index of the quad each was cut
    // from.
    for (size_t k = 0; k < cover.quads.size(); ++k)
      if (cover.source[k] == i) pieces.push_back(k);
    if (i == 2 || i == 4) {
      EXPECT_TRUE(pieces.empty()) << "quad " << i << " lies wholly under the panel";
      continue;
    }
    if (i == 3 || i == 6) {
      ASSERT_EQ(pieces.size(), 1u) << "quad " << i << " has nothing opaque drawn over it";
      EXPECT_FALSE(cover.opaque[pieces[0]]);
      continue;
    }
    for (int y = 0; y < drawable.y; ++y)
      for (int x = 0; x < drawable.x; ++x) {
        const glm::vec2 p(float(x) + 0.5f, float(y) + 0.5f);
        const bool inHole = x >= hole.x && x < hole.z && y >= hole.y && y < hole.w;
        const bool hidden = inHole && i < 5;  // the panel hides what comes before it
        int covering = 0;
        for (size_t k : pieces)
          if (Inside(cover.quads[k], scale, p)) {
            // Counting instead of stopping at the first hit also finds overlapping pieces, which
            // would blend a half-transparent quad twice.
            ++covering;
            // The panel's middle is drawn without blending, its rim with.
            ASSERT_EQ(cover.opaque[k], i == 5 && inHole) << "quad " << i << " at " << x << "," << y;
            const glm::vec2 d = UvAt(cover.quads[k], scale, p) - UvAt(quads[i], scale, p);
            ASSERT_LT(std::abs(d.x) + std::abs(d.y), 1e-4f) << "quad " << i << " at " << x << "," << y;
          }
        // The panel itself must still be covered once everywhere. Pixel column 60 has its centre
        // at 60.5, inside the panel but outside the hole, so it falls to a blended rim piece.
        ASSERT_EQ(covering, Inside(quads[i], scale, p) && !hidden ? 1 : 0) << "quad " << i << " at " << x << "," << y;
      }
  }
  // The visible boxes are the rest of the screen, once over.
  for (int y = 0; y < drawable.y; ++y)
    for (int x = 0; x < drawable.x; ++x) {
      const glm::vec2 p(float(x) + 0.5f, float(y) + 0.5f);
      const bool hidden = x >= hole.x && x < hole.z && y >= hole.y && y < hole.w;
      const auto in = [&](const glm::vec4& b) { return p.x >= b.x && p.x < b.z && p.y >= b.y && p.y < b.w; };
      ASSERT_EQ(std::count_if(cover.visible.begin(), cover.visible.end(), in), hidden ? 0 : 1) << x << "," << y;
    }
  // Drawing order is kept: every piece comes where its quad was.
  for (size_t k = 1; k < cover.source.size(); ++k) EXPECT_LE(cover.source[k - 1], cover.source[k]);
}

TEST(CoverInterface, OnlyCertainlyOpaqueQuadsHideAnything) {
  // Each case lays one quad over a see-through quad that fills the drawable, and expects either
  // one hole in that quad or none.
  const glm::ivec2 drawable(400, 300);
  const OverlayQuad under = Quad({0, 0}, {400, 300}, 0.5f);
  struct Case {
    const char* what;
    OverlayQuad over;
    std::optional<glm::vec4> opaqueUv;  // of the over quad's texture
    size_t occluders;
  };
  OverlayQuad plain = Quad({100, 100}, {100, 100});
  OverlayQuad seeThrough = Quad({100, 100}, {100, 100}, 0.99f);
  OverlayQuad turned = plain;
  turned.rotation = 0.01f;
  OverlayQuad filled = plain;
  filled.fill = fw::FillMode::Horizontal;
  // 60 x 60 pixels is expected to be too little to cut for, while the 80 x 80 opaque part of the
  // partly opaque case is enough.
  OverlayQuad small = Quad({100, 100}, {60, 60});
  OverlayQuad clipped = plain;
  clipped.scissor = glm::vec4(100, 100, 100, 10);  // 100 x 10 pixels left to hide
  const Case cases[] = {
      {"opaque", plain, glm::vec4(0, 0, 1, 1), 1},
      {"texture partly opaque", plain, glm::vec4(0.1f, 0.1f, 0.9f, 0.9f), 1},
      {"texture not opaque", plain, std::nullopt, 0},
      {"alpha below one", seeThrough, glm::vec4(0, 0, 1, 1), 0},
      {"turned", turned, glm::vec4(0, 0, 1, 1), 0},
      {"filled", filled, glm::vec4(0, 0, 1, 1), 0},
      {"too small to be worth it", small, glm::vec4(0, 0, 1, 1), 0},
      {"scissored down to a strip", clipped, glm::vec4(0, 0, 1, 1), 0},
  };
  for (const Case& c : cases) {
    const fw::InterfaceCover cover = fw::CoverInterface(
        {under, c.over}, 1.0f, drawable,
        [&](const OverlayQuad& q, Boxes& boxes) {
          // The quad beneath is recognised by its alpha and width and reported as not opaque. The
          // 0.99 alpha quad is still reported as opaque, so CoverInterface itself has to turn it
          // down for its colour.
          if ((q.colour.a < 1.0f && q.size.x == 400.0f) || !c.opaqueUv) return 0;
          boxes[0] = *c.opaqueUv;
          return 1;
        });
    EXPECT_EQ(cover.occluders.size(), c.occluders) << c.what;
    // A hole in the middle leaves four rectangles around it; an uncut quad stays a single piece.
    EXPECT_EQ(std::count(cover.source.begin(), cover.source.end(), 0u), c.occluders ? 4 : 1)
        << c.what << ": the quad beneath around the hole";
  }
  // Two opaque parts of one texture: the quad beneath is cut around both.
  const fw::InterfaceCover partly = fw::CoverInterface({under, plain}, 1.0f, drawable, [](const OverlayQuad& q, Boxes& boxes) {
    if (q.colour.a < 1.0f) return 0;
    // On the quad at 100 to 200 these uv boxes become 110 to 190 by 120 to 180, and 120 to 180 by
    // 100 to 200: a cross whose arms overlap.
    boxes = {glm::vec4(0.1f, 0.2f, 0.9f, 0.8f), glm::vec4(0.2f, 0.0f, 0.8f, 1.0f)};
    return 2;
  });
  ASSERT_EQ(partly.occluders.size(), 2u);
  EXPECT_EQ(partly.occluders[0], glm::ivec4(110, 120, 190, 180));
  EXPECT_EQ(partly.occluders[1], glm::ivec4(120, 100, 180, 200));
  double drawn = 0.0;
  for (size_t k = 0; k < partly.quads.size(); ++k)
    if (partly.source[k] == 0) drawn += double(partly.quads[k].size.x * partly.quads[k].size.y);
  // The first part takes 80 x 60 = 4800 pixels, and the second adds only the strips above and
  // below it, 2 x 60 x 20 = 2400. That leaves 112800 drawn; subtracting the overlap twice would
  // miss this.
  EXPECT_NEAR(drawn, 400.0 * 300.0 - (80.0 * 60.0 + 2 * 60.0 * 20.0), 0.5) << "the quad beneath, less the two parts";
}

} // namespace
