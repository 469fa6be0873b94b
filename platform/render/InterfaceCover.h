// What the interface's opaque parts hide, so that neither the world nor the interface quads beneath them are
// shaded there. A software rasteriser pays for every covered pixel of a blended quad and of the lit world, and an
// open panel (a dimmer over the whole screen, a panel over most of it, rows over the panel) otherwise shades the
// screen three times over for pixels that end up showing the panel alone.
//
// Only quads that are certainly opaque hide anything: upright, no fill, full alpha, and over the part of their
// texture whose texels are all opaque. What they hide is whole pixels, so the output is the same image.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/RenderFrame.h"

namespace fw {

// Texels [x0, y0, x1, y1) that are fully opaque, kept a texel away from any that is not (a bilinear look-up
// inside then sees opaque texels only; the texture's own edges need no margin, being clamped). Found around the
// centre: as wide as the middle row's opaque run, then as tall as that run stays opaque. Empty (x1 <= x0) when
// the centre texel is not opaque or there are no pixels.
glm::ivec4 OpaqueTexelBox(int width, int height, const uint8_t* rgba);

struct InterfaceCover {
  std::vector<OverlayQuad> quads;     // what is left to draw, in order
  std::vector<size_t> source;         // for each, the index of the quad it was cut from
  std::vector<glm::ivec4> occluders;  // drawable pixels [x0, y0, x1, y1), y down, that opaque quads fill
  // The rest of the screen, as boxes of drawable pixels [x0, y0, x1, y1), y down: the whole screen when
  // nothing is opaque, nothing when the occluders fill it. Past a few dozen boxes, a box may reach under one.
  std::vector<glm::vec4> visible;
};

// `opaqueUv(q)` gives the part of q's texture that is opaque as a uv box (min corner .xy, max corner .zw), or
// nothing. `scale` maps interface coordinates to drawable pixels. Quads are cut around the opaque quads drawn
// after them; quads they cover wholly are left out.
InterfaceCover CoverInterface(const std::vector<OverlayQuad>& quads, float scale, glm::ivec2 drawable,
                              const std::function<std::optional<glm::vec4>(const OverlayQuad&)>& opaqueUv);

} // namespace fw
