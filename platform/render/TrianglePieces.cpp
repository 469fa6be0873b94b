/*
 * Cuts the unit triangle once for each allowed n and hands out the kept lists by reference.
 */
#include "platform/render/TrianglePieces.h"

#include <algorithm>

namespace fw {

namespace {

std::vector<std::array<glm::vec2, 3>> Cut(int n) {
  std::vector<std::array<glm::vec2, 3>> pieces;
  pieces.reserve(size_t(n * n));
  const float step = 1.0f / float(n);
  auto at = [step](int i, int j) { return glm::vec2(float(i) * step, float(j) * step); };
  for (int j = 0; j < n; ++j)
    for (int i = 0; i + j < n; ++i) {
      pieces.push_back({at(i, j), at(i + 1, j), at(i, j + 1)});
      // The upside-down piece filling the gap beside the upright one; the last cell of a row has
      // none. For n = 2 that makes 3 upright and 1 inverted, 4 in all.
      if (i + j + 1 < n) pieces.push_back({at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)});
    }
  return pieces;
}

} // namespace

const std::vector<std::array<glm::vec2, 3>>& TrianglePieces(int n) {
  // Built on the first call and never changed, so returned references stay valid until the
  // program's statics are destroyed.
  static const std::array<std::vector<std::array<glm::vec2, 3>>, kMaxTrianglePieces> cuts = [] {
    std::array<std::vector<std::array<glm::vec2, 3>>, kMaxTrianglePieces> all;
    for (int k = 0; k < kMaxTrianglePieces; ++k) all[size_t(k)] = Cut(k + 1);
    return all;
  }();
  return cuts[size_t(std::clamp(n, 1, kMaxTrianglePieces) - 1)];
}

} // namespace fw
