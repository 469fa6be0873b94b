#include "platform/render/TrianglePieces.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

float Cross(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  const glm::vec2 u = b - a, v = c - a;
  return u.x * v.y - u.y * v.x;
}

// The pieces tile the triangle: n * n of them, each an n-th of the edges wide and winding the same way, their
// areas adding up to the whole, and every inner edge shared by exactly two pieces (no cracks, no overlaps),
// the outer edges by one.
TEST(TrianglePieces, TileTheTriangleWithoutGapsOrOverlaps) {
  for (int n : {1, 2, 3, 5, fw::kMaxTrianglePieces}) {
    const auto& pieces = fw::TrianglePieces(n);
    ASSERT_EQ(pieces.size(), size_t(n * n)) << n;
    float area = 0.0f;
    std::map<std::pair<std::pair<float, float>, std::pair<float, float>>, int> edges;
    for (const auto& p : pieces) {
      const float a = Cross(p[0], p[1], p[2]);
      EXPECT_NEAR(a, 1.0f / float(n * n), 1e-5f) << n;
      area += a;
      for (int k = 0; k < 3; ++k) {
        glm::vec2 u = p[size_t(k)], v = p[size_t((k + 1) % 3)];
        if (std::make_pair(u.x, u.y) > std::make_pair(v.x, v.y)) std::swap(u, v);
        edges[{{u.x, u.y}, {v.x, v.y}}]++;
      }
    }
    EXPECT_NEAR(area, 1.0f, 1e-4f) << n;
    int outer = 0;
    for (const auto& [edge, count] : edges) {
      const auto [u, v] = edge;
      const bool onSide = (u.second == 0.0f && v.second == 0.0f) || (u.first == 0.0f && v.first == 0.0f) ||
                          (std::abs(u.first + u.second - 1.0f) < 1e-6f && std::abs(v.first + v.second - 1.0f) < 1e-6f);
      EXPECT_EQ(count, onSide ? 1 : 2) << n;
      outer += onSide;
    }
    EXPECT_EQ(outer, 3 * n) << n;
  }
  EXPECT_EQ(fw::TrianglePieces(0).size(), 1u);
  EXPECT_EQ(fw::TrianglePieces(99).size(), size_t(fw::kMaxTrianglePieces * fw::kMaxTrianglePieces));
}

} // namespace
