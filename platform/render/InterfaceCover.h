// What the interface's opaque parts hide, so that neither the world nor the interface quads beneath them are
// shaded there. A software rasteriser pays for every covered pixel of a blended quad and of the lit world, and an
// open panel (a dimmer over the whole screen, a panel over most of it, rows over the panel) otherwise shades the
// screen three times over for pixels that end up showing the panel alone.
//
// Only quads that are certainly opaque hide anything: upright, no fill, full alpha, and over the part of their
// texture whose texels are all opaque. What they hide is whole pixels, so the output is the same image.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/RenderFrame.h"

namespace fw {

// Two boxes of texels [x0, y0, x1, y1) that are fully opaque, kept a texel away from any that is not (a bilinear
// look-up inside then sees opaque texels only; the texture's own edges need no margin, being clamped). Both are
// found around the centre: the first as wide as the middle row's opaque run, then as tall as that run stays
// opaque; the second as tall as the middle column's run, then as wide as it stays opaque. Together they cover a
// rounded panel but for its corners. Empty (x1 <= x0) when the centre texel is not opaque or there are no pixels.
inline constexpr int kOpaqueBoxes = 2;
std::array<glm::ivec4, kOpaqueBoxes> OpaqueTexelBoxes(int width, int height, const uint8_t* rgba);

struct InterfaceCover {
  std::vector<OverlayQuad> quads;     // what is left to draw, in order
  std::vector<size_t> source;         // for each, the index of the quad it was cut from
  // For each, whether it lies within its own quad's opaque part: it may be drawn without blending, which shows
  // the same pixels for less.
  std::vector<bool> opaque;
  std::vector<glm::ivec4> occluders;  // drawable pixels [x0, y0, x1, y1), y down, that opaque quads fill
  // The rest of the screen, as boxes of drawable pixels [x0, y0, x1, y1), y down: the whole screen when
  // nothing is opaque, nothing when the occluders fill it. Past a few dozen boxes, a box may reach under one.
  std::vector<glm::vec4> visible;
};

// `opaqueUv(q, boxes)` puts the parts of q's texture that are opaque into `boxes`, as uv boxes (min corner .xy,
// max corner .zw), and returns how many there are. `scale` maps interface coordinates to drawable pixels. Quads
// are cut around the opaque quads drawn after them; quads they cover wholly are left out.
using OpaqueUv = std::function<int(const OverlayQuad&, std::array<glm::vec4, kOpaqueBoxes>&)>;
InterfaceCover CoverInterface(const std::vector<OverlayQuad>& quads, float scale, glm::ivec2 drawable,
                              const OpaqueUv& opaqueUv);

} // namespace fw
