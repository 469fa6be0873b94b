// Resizing RGBA8 images on the CPU, for pictures that will then be shown texel for pixel.
#pragma once

#include "platform/render/TextureBuilder.h"

namespace fw {

// `source` at `width` x `height` (each at least 1): a tent filter as wide as one source texel when enlarging
// (the same blend a bilinear look-up makes) and as wide as the footprint of a target pixel when shrinking (an
// average with no dropped texels). Filtered in premultiplied alpha, so transparent texels lend no colour to
// the edges. An empty source gives an empty image.
ImageRGBA ResampleImage(const ImageRGBA& source, int width, int height);

} // namespace fw
