// A triangle cut into n x n equal pieces by n - 1 lines parallel to each of its sides. A receiver's triangle
// near a shadow's edge is drawn again piece by piece, and only the pieces the shadow can reach take the costly
// look-up: a large ground triangle then pays for it over a sliver instead of all over.
#pragma once

#include <array>
#include <vector>

#include <glm/vec2.hpp>

namespace fw {

// Each piece as the weights (w1, w2) of its three corners: corner = p0 + (p1 - p0) * w1 + (p2 - p0) * w2. The
// pieces wind as the triangle does. A corner shared by several pieces has the same weights in each, bit for bit,
// so the pieces meet without cracks. n is clamped to 1 .. kMaxTrianglePieces.
inline constexpr int kMaxTrianglePieces = 8;
const std::vector<std::array<glm::vec2, 3>>& TrianglePieces(int n);

} // namespace fw
