/*
 * Resizes an image in two passes, first across each source row into a float buffer, then down that
 * buffer's columns. AxisTaps works out the texels and weights once per axis, so the passes only
 * sum. Colour is multiplied by alpha in the first pass, stays so through the second, and is
 * divided out only when the bytes are written.
 */
#include "platform/render/ImageResample.h"

#include <algorithm>
#include <cmath>

namespace fw {

namespace {

struct Tap {
  int index;
  float weight;
};

// For each of `to` target positions along one axis, the source texels it takes and their weights (summing
// to 1). Texel centres sit at i + 0.5 on both sides; positions past the edges take the edge texel.
std::vector<std::vector<Tap>> AxisTaps(int from, int to) {
  std::vector<std::vector<Tap>> taps(static_cast<size_t>(to));
  const float ratio = float(from) / float(to);
  const float radius = std::max(1.0f, ratio);
  for (int i = 0; i < to; ++i) {
    // Going from 4 texels to 2, the ratio and radius are 2 and target 0 has its centre at 0.5.
    // Texels -1 to 2 weigh 0.25, 0.75, 0.75 and 0.25, then an eighth, three eighths, three eighths
    // and an eighth once divided by their total of 2. Texel -1 is clamped to 0, which is therefore
    // listed twice.
    const float centre = (float(i) + 0.5f) * ratio - 0.5f;
    float total = 0.0f;
    for (int j = int(std::ceil(centre - radius)); j <= int(std::floor(centre + radius)); ++j) {
      const float w = 1.0f - std::abs(float(j) - centre) / radius;
      if (w <= 0.0f) continue;
      taps[size_t(i)].push_back({std::clamp(j, 0, from - 1), w});
      total += w;
    }
    // The total cannot be zero: the radius is at least 1, and some whole position lies within half
    // a texel of the centre.
    for (Tap& t : taps[size_t(i)]) t.weight /= total;
  }
  return taps;
}

} // namespace

ImageRGBA ResampleImage(const ImageRGBA& source, int width, int height) {
  ImageRGBA out;
  if (source.width <= 0 || source.height <= 0 || width <= 0 || height <= 0 ||
      source.pixels.size() < size_t(source.width) * size_t(source.height) * 4)
    return out;
  out.width = width;
  out.height = height;
  out.pixels.resize(size_t(width) * size_t(height) * 4);
  // Besides saving work, the plain copy keeps the colour of fully transparent texels, which the
  // filter would write as 0.
  if (width == source.width && height == source.height) {
    std::copy_n(source.pixels.begin(), out.pixels.size(), out.pixels.begin());
    return out;
  }
  // Premultiplied floats, one row of the source at a time across, then down.
  const auto across = AxisTaps(source.width, width), down = AxisTaps(source.height, height);
  std::vector<float> rows(size_t(width) * size_t(source.height) * 4);
  for (int y = 0; y < source.height; ++y) {
    const uint8_t* in = &source.pixels[size_t(y) * size_t(source.width) * 4];
    float* row = &rows[size_t(y) * size_t(width) * 4];
    for (int x = 0; x < width; ++x) {
      float c[4] = {0, 0, 0, 0};
      for (const Tap& t : across[size_t(x)]) {
        const uint8_t* p = in + size_t(t.index) * 4;
        // Alpha stays on the 0 to 255 scale here, and the later division by the summed alpha
        // cancels it. An opaque red texel and a transparent one at equal weights give alpha 127.5
        // and red 255 * 127.5, so the result is full red at alpha 128.
        const float a = float(p[3]) * t.weight;
        c[0] += float(p[0]) * a;
        c[1] += float(p[1]) * a;
        c[2] += float(p[2]) * a;
        c[3] += a;
      }
      std::copy_n(c, 4, row + size_t(x) * 4);
    }
  }
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      float c[4] = {0, 0, 0, 0};
      for (const Tap& t : down[size_t(y)]) {
        const float* p = &rows[(size_t(t.index) * size_t(width) + size_t(x)) * 4];
        for (int k = 0; k < 4; ++k) c[k] += p[k] * t.weight;
      }
      uint8_t* o = &out.pixels[(size_t(y) * size_t(width) + size_t(x)) * 4];
      const float alpha = c[3];
      for (int k = 0; k < 3; ++k)
        o[k] = alpha > 0.0f ? uint8_t(std::clamp(std::lround(c[k] / alpha), 0L, 255L)) : 0;
      o[3] = uint8_t(std::clamp(std::lround(alpha), 0L, 255L));
    }
  return out;
}

} // namespace fw
