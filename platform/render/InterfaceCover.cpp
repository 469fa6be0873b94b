#include "platform/render/InterfaceCover.h"

#include <algorithm>
#include <cmath>

namespace fw {

namespace {

// Smaller opaque quads (icons, text) are not worth looking for what they hide.
constexpr int kMinOccluderPixels = 64 * 64;
// A quad cut into more pieces than this is drawn as the pieces it has so far.
constexpr size_t kMaxPieces = 64;
// The screen's visible part is not cut into more boxes than this.
constexpr size_t kMaxVisibleBoxes = 32;

struct Box {  // drawable pixels, y down; an occluder's edges are whole pixels
  float x0, y0, x1, y1;
};

bool Overlaps(const Box& a, const glm::ivec4& o) {
  return a.x0 < float(o.z) && a.x1 > float(o.x) && a.y0 < float(o.w) && a.y1 > float(o.y);
}

bool Contains(const glm::ivec4& o, const Box& a) {
  return float(o.x) <= a.x0 && a.x1 <= float(o.z) && float(o.y) <= a.y0 && a.y1 <= float(o.w);
}

// `b` less `o`, as up to four boxes: the bands above and below, then left and right of it.
void Subtract(const Box& b, const glm::ivec4& o, std::vector<Box>& out) {
  const float ox0 = float(o.x), oy0 = float(o.y), ox1 = float(o.z), oy1 = float(o.w);
  if (b.y0 < oy0) out.push_back({b.x0, b.y0, b.x1, oy0});
  if (b.y1 > oy1) out.push_back({b.x0, oy1, b.x1, b.y1});
  const float my0 = std::max(b.y0, oy0), my1 = std::min(b.y1, oy1);
  if (b.x0 < ox0) out.push_back({b.x0, my0, ox0, my1});
  if (b.x1 > ox1) out.push_back({ox1, my0, b.x1, my1});
}

// Takes `o` out of `boxes`, the parts of them under it going to `under` if given; true when any box overlapped it.
bool CutAway(std::vector<Box>& boxes, const glm::ivec4& o, std::vector<Box>& scratch, std::vector<Box>* under = nullptr) {
  scratch.clear();
  bool overlapped = false;
  for (const Box& b : boxes) {
    if (!Overlaps(b, o)) {
      scratch.push_back(b);
      continue;
    }
    overlapped = true;
    if (under)
      under->push_back({std::max(b.x0, float(o.x)), std::max(b.y0, float(o.y)), std::min(b.x1, float(o.z)),
                        std::min(b.y1, float(o.w))});
    if (!Contains(o, b)) Subtract(b, o, scratch);
  }
  boxes.swap(scratch);
  return overlapped;
}

bool Upright(const OverlayQuad& q) { return q.rotation == 0.0f && q.size.x > 0.0f && q.size.y > 0.0f; }

Box PixelBox(const OverlayQuad& q, float scale) {
  return {q.position.x * scale, q.position.y * scale, (q.position.x + q.size.x) * scale,
          (q.position.y + q.size.y) * scale};
}

// The pixels a quad may touch, whatever its turn or mirroring.
Box Bounds(const OverlayQuad& q, float scale) {
  const glm::vec2 centre = (q.position + q.size * 0.5f) * scale;
  const float c = std::abs(std::cos(q.rotation)), s = std::abs(std::sin(q.rotation));
  const glm::vec2 half = 0.5f * scale * glm::abs(q.size);
  const glm::vec2 reach(half.x * c + half.y * s, half.x * s + half.y * c);
  return {std::floor(centre.x - reach.x), std::floor(centre.y - reach.y), std::ceil(centre.x + reach.x),
          std::ceil(centre.y + reach.y)};
}

// The whole pixels the quad fills with opaque texels, within its scissor and the screen.
std::optional<glm::ivec4> Occluder(const OverlayQuad& q, float scale, glm::ivec2 drawable, const glm::vec4& opaque) {
  if (!Upright(q) || q.fill != FillMode::None || !(q.colour.a >= 1.0f)) return std::nullopt;
  const glm::vec2 uv0(q.uvRect.x, q.uvRect.y), uv1(q.uvRect.z, q.uvRect.w);
  if (uv0.x == uv1.x || uv0.y == uv1.y) return std::nullopt;
  // Where the opaque uv box falls across the quad, 0..1 each way (a mirrored uv rect runs backwards).
  const glm::vec2 la = (glm::vec2(opaque.x, opaque.y) - uv0) / (uv1 - uv0);
  const glm::vec2 lb = (glm::vec2(opaque.z, opaque.w) - uv0) / (uv1 - uv0);
  const glm::vec2 l0 = glm::clamp(glm::min(la, lb), 0.0f, 1.0f), l1 = glm::clamp(glm::max(la, lb), 0.0f, 1.0f);
  const glm::vec2 p0 = (q.position + l0 * q.size) * scale, p1 = (q.position + l1 * q.size) * scale;
  glm::ivec4 o(int(std::ceil(p0.x)), int(std::ceil(p0.y)), int(std::floor(p1.x)), int(std::floor(p1.y)));
  if (q.scissor) {
    const glm::vec4 s = *q.scissor * scale;  // drawn pixels: those the rounded-out scissor box lets through
    o = {std::max(o.x, int(std::floor(s.x))), std::max(o.y, int(std::floor(s.y))),
         std::min(o.z, int(std::ceil(s.x + s.z))), std::min(o.w, int(std::ceil(s.y + s.w)))};
  }
  o = {std::max(o.x, 0), std::max(o.y, 0), std::min(o.z, drawable.x), std::min(o.w, drawable.y)};
  if (o.z <= o.x || o.w <= o.y || (o.z - o.x) * (o.w - o.y) < kMinOccluderPixels) return std::nullopt;
  return o;
}

// The piece `b` of quad `q` as a quad of its own: same look, uv following the cut.
OverlayQuad Piece(const OverlayQuad& q, const Box& b, float scale) {
  OverlayQuad p = q;
  p.position = glm::vec2(b.x0, b.y0) / scale;
  p.size = glm::vec2(b.x1 - b.x0, b.y1 - b.y0) / scale;
  const glm::vec2 l0 = (p.position - q.position) / q.size, l1 = (p.position + p.size - q.position) / q.size;
  const glm::vec2 uv0(q.uvRect.x, q.uvRect.y), uv1(q.uvRect.z, q.uvRect.w);
  const glm::vec2 a = uv0 + (uv1 - uv0) * l0, c = uv0 + (uv1 - uv0) * l1;
  p.uvRect = {a.x, a.y, c.x, c.y};
  return p;
}

} // namespace

std::array<glm::ivec4, kOpaqueBoxes> OpaqueTexelBoxes(int width, int height, const uint8_t* rgba) {
  std::array<glm::ivec4, kOpaqueBoxes> boxes{glm::ivec4(0), glm::ivec4(0)};
  if (!rgba || width <= 0 || height <= 0) return boxes;
  // Worked out once along rows and once along columns: `u` runs along the first run, `v` across it.
  for (int k = 0; k < kOpaqueBoxes; ++k) {
    const bool rows = k == 0;
    const int nu = rows ? width : height, nv = rows ? height : width;
    auto opaque = [&](int u, int v) {
      const int x = rows ? u : v, y = rows ? v : u;
      return rgba[(size_t(y) * size_t(width) + size_t(x)) * 4 + 3] == 255;
    };
    const int cu = nu / 2, cv = nv / 2;
    if (!opaque(cu, cv)) return boxes;
    int u0 = cu, u1 = cu + 1;
    while (u0 > 0 && opaque(u0 - 1, cv)) --u0;
    while (u1 < nu && opaque(u1, cv)) ++u1;
    auto runOpaque = [&](int v) {
      for (int u = u0; u < u1; ++u)
        if (!opaque(u, v)) return false;
      return true;
    };
    int v0 = cv, v1 = cv + 1;
    while (v0 > 0 && runOpaque(v0 - 1)) --v0;
    while (v1 < nv && runOpaque(v1)) ++v1;
    const glm::ivec2 lo(u0 > 0 ? u0 + 1 : 0, v0 > 0 ? v0 + 1 : 0), hi(u1 < nu ? u1 - 1 : nu, v1 < nv ? v1 - 1 : nv);
    if (hi.x <= lo.x || hi.y <= lo.y) continue;
    boxes[size_t(k)] = rows ? glm::ivec4(lo.x, lo.y, hi.x, hi.y) : glm::ivec4(lo.y, lo.x, hi.y, hi.x);
  }
  return boxes;
}

InterfaceCover CoverInterface(const std::vector<OverlayQuad>& quads, float scale, glm::ivec2 drawable,
                              const OpaqueUv& opaqueUv) {
  InterfaceCover out;
  std::vector<std::pair<size_t, glm::ivec4>> occluders;  // by quad index, in drawing order
  std::array<glm::vec4, kOpaqueBoxes> uv;
  if (scale > 0.0f)
    for (size_t i = 0; i < quads.size(); ++i) {
      const int n = std::min(opaqueUv(quads[i], uv), kOpaqueBoxes);
      for (int k = 0; k < n; ++k)
        if (const std::optional<glm::ivec4> o = Occluder(quads[i], scale, drawable, uv[size_t(k)])) {
          occluders.emplace_back(i, *o);
          out.occluders.push_back(*o);
        }
    }

  // Cutting by the largest first leaves the fewest pieces when the limits stop the cutting.
  std::vector<size_t> byArea(occluders.size());
  for (size_t k = 0; k < byArea.size(); ++k) byArea[k] = k;
  auto area = [&](size_t k) {
    const glm::ivec4& o = occluders[k].second;
    return (o.z - o.x) * (o.w - o.y);
  };
  std::stable_sort(byArea.begin(), byArea.end(), [&](size_t a, size_t b) { return area(a) > area(b); });

  std::vector<Box> pieces(1, Box{0.0f, 0.0f, float(drawable.x), float(drawable.y)}), next;
  for (size_t k : byArea) {
    if (pieces.size() > kMaxVisibleBoxes) break;
    CutAway(pieces, occluders[k].second, next);
  }
  for (const Box& b : pieces) out.visible.emplace_back(b.x0, b.y0, b.x1, b.y1);

  auto keep = [&](const OverlayQuad& q, size_t i) {
    out.quads.push_back(q);
    out.source.push_back(i);
    out.opaque.push_back(false);
  };
  // The pieces left of quad i, each split into what lies in the quad's own opaque boxes and the rest.
  std::vector<Box> rest, inside;
  auto emit = [&](const OverlayQuad& q, size_t i, const std::vector<Box>& kept, size_t firstOwn) {
    rest = kept;
    inside.clear();
    for (size_t k = firstOwn; k < occluders.size() && occluders[k].first == i; ++k)
      CutAway(rest, occluders[k].second, next, &inside);
    for (const Box& b : rest) {
      out.quads.push_back(Piece(q, b, scale));
      out.source.push_back(i);
      out.opaque.push_back(false);
    }
    for (const Box& b : inside) {
      out.quads.push_back(Piece(q, b, scale));
      out.source.push_back(i);
      out.opaque.push_back(true);
    }
  };

  size_t firstLater = 0;  // the first occluder drawn after the quad in hand
  for (size_t i = 0; i < quads.size(); ++i) {
    const OverlayQuad& q = quads[i];
    const size_t firstOwn = firstLater;  // the quad's own occluders, if any, come first
    while (firstLater < occluders.size() && occluders[firstLater].first <= i) ++firstLater;
    const bool ownOpaque = firstOwn < firstLater && occluders[firstOwn].first == i;
    if (firstLater == occluders.size() && !ownOpaque) {
      keep(q, i);
      continue;
    }
    // Turned, mirrored or filled quads are kept or left out whole.
    const bool cuttable = Upright(q) && q.fill == FillMode::None;
    if (!cuttable) {
      const Box b = Bounds(q, scale);
      const bool hidden = std::any_of(occluders.begin() + std::ptrdiff_t(firstLater), occluders.end(),
                                      [&](const auto& o) { return Contains(o.second, b); });
      if (!hidden) keep(q, i);
      continue;
    }
    pieces.assign(1, PixelBox(q, scale));
    bool cut = false;
    for (size_t k : byArea) {
      if (pieces.empty() || pieces.size() > kMaxPieces) break;
      if (occluders[k].first <= i) continue;  // drawn before the quad: it hides nothing of it
      cut = CutAway(pieces, occluders[k].second, next) || cut;
    }
    if (!cut && !ownOpaque) {
      keep(q, i);
      continue;
    }
    emit(q, i, pieces, firstOwn);
  }
  return out;
}

} // namespace fw
