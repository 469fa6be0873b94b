#include "platform/render/ImageResample.h"

#include <gtest/gtest.h>
#include <array>

namespace {

using fw::ImageRGBA;
using Texel = std::array<int, 4>;

ImageRGBA Row(std::initializer_list<Texel> texels) {
  ImageRGBA image;
  image.width = int(texels.size());
  image.height = 1;
  for (const Texel& t : texels)
    for (int c : t) image.pixels.push_back(uint8_t(c));
  return image;
}
Texel At(const ImageRGBA& image, int x, int y = 0) {
  const uint8_t* p = &image.pixels[(size_t(y) * size_t(image.width) + size_t(x)) * 4];
  return {p[0], p[1], p[2], p[3]};
}

TEST(ImageResample, EnlargingBlendsLikeABilinearLookUp) {
  const ImageRGBA out = fw::ResampleImage(Row({{0, 0, 0, 255}, {200, 100, 40, 255}}), 4, 2);
  ASSERT_EQ(out.width, 4);
  ASSERT_EQ(out.height, 2);
  // Target centres at source 0.5 x -0.5 + ...: -0.25, 0.25, 0.75, 1.25 (the outer two clamp to the edge).
  EXPECT_EQ(At(out, 0), (Texel{0, 0, 0, 255}));
  EXPECT_EQ(At(out, 1), (Texel{50, 25, 10, 255}));
  EXPECT_EQ(At(out, 2), (Texel{150, 75, 30, 255}));
  EXPECT_EQ(At(out, 3), (Texel{200, 100, 40, 255}));
  EXPECT_EQ(At(out, 2, 1), At(out, 2, 0));
}

TEST(ImageResample, ShrinkingAveragesEveryTexelAndKeepsTheSameSizeExact) {
  // A fine stripe pattern shrunk to a quarter: a bilinear look-up would land on two stripes out of eight and
  // show pure black or white; an average shows grey everywhere.
  ImageRGBA stripes;
  stripes.width = 16;
  stripes.height = 4;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 16; ++x)
      for (int c = 0; c < 4; ++c) stripes.pixels.push_back(c == 3 ? 255 : (x % 2 ? 255 : 0));
  const ImageRGBA small = fw::ResampleImage(stripes, 4, 1);
  for (int x = 0; x < 4; ++x) {
    EXPECT_GT(At(small, x)[0], 64) << x;
    EXPECT_LT(At(small, x)[0], 192) << x;
  }
  const ImageRGBA same = fw::ResampleImage(stripes, 16, 4);
  EXPECT_EQ(same.pixels, stripes.pixels);
}

TEST(ImageResample, TransparentTexelsLendNoColourAndBadSizesGiveNothing) {
  const ImageRGBA out = fw::ResampleImage(Row({{255, 0, 0, 255}, {0, 0, 0, 0}}), 4, 1);
  // Half covered, still pure red: straight-alpha filtering would darken it towards the transparent black.
  EXPECT_EQ(At(out, 2), (Texel{255, 0, 0, 64}));
  EXPECT_EQ(At(out, 3), (Texel{0, 0, 0, 0}));
  EXPECT_EQ(fw::ResampleImage(ImageRGBA{}, 4, 4).width, 0);
  EXPECT_EQ(fw::ResampleImage(Row({{1, 2, 3, 4}}), 0, 4).width, 0);
}

} // namespace
