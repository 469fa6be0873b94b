// The showcase drawn in a real window: sky, terrain, shadows and text are where they must be.
#include "GameProcess.h"

#include <gtest/gtest.h>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <cstdlib>
#include <memory>

namespace {

struct Rgb {
  float r, g, b;
  float luma() const { return 0.3f * r + 0.59f * g + 0.11f * b; }
};

class Picture {
public:
  explicit Picture(const std::string& path) { data_ = stbi_load(path.c_str(), &w_, &h_, &n_, 3); }
  ~Picture() { stbi_image_free(data_); }
  bool ok() const { return data_ != nullptr; }
  int width() const { return w_; }
  int height() const { return h_; }
  Rgb At(int x, int y) const {
    const unsigned char* p = data_ + (static_cast<size_t>(y) * w_ + x) * 3;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
  }
  // Mean colour of a rectangle.
  Rgb Mean(int x0, int y0, int x1, int y1) const {
    Rgb sum{0, 0, 0};
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        Rgb c = At(x, y);
        sum.r += c.r, sum.g += c.g, sum.b += c.b;
      }
    const float n = static_cast<float>((x1 - x0) * (y1 - y0));
    return {sum.r / n, sum.g / n, sum.b / n};
  }
  // How many pixels of the rectangle are darker than `luma`.
  int Dark(int x0, int y0, int x1, int y1, float luma) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += At(x, y).luma() < luma;
    return n;
  }

private:
  unsigned char* data_ = nullptr;
  int w_ = 0, h_ = 0, n_ = 0;
};

TEST(ShowcaseRender, SkyGroundShadowAndTextAreDrawn) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (make test starts Xvfb)";
  TempDir dir;
  const std::string shot = (dir / "showcase.png").string();
  RunResult r = RunGame({"--scene", "Showcase", "--store", (dir / "p.db").string(), "--screenshot", shot});
  ASSERT_EQ(r.status, 0) << r.err;
  Picture pic(shot);
  ASSERT_TRUE(pic.ok());
  ASSERT_EQ(pic.width(), 1280);
  ASSERT_EQ(pic.height(), 720);

  const Rgb sky = pic.Mean(600, 2, 680, 20);
  EXPECT_GT(sky.b, sky.r) << "a blue sky at the top";
  const Rgb ground = pic.Mean(560, 640, 700, 700);
  EXPECT_GT(ground.g, ground.r);
  EXPECT_GT(ground.g, ground.b) << "green ground below";
  // The sphere casts its shadow on the ground beside it: darker than open ground at the same depth.
  EXPECT_LT(pic.Mean(690, 340, 740, 360).luma(), pic.Mean(560, 340, 610, 360).luma() - 0.05f);
  // The title bar's text leaves dark outline ink inside the title box.
  EXPECT_GT(pic.Dark(440, 60, 840, 110, 0.3f), 300);
}

} // namespace
