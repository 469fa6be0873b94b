/*
 * Drives a sprite cache frame by frame, with callbacks that tally textures instead of touching a
 * graphics device, to check when a requested size earns its own texture and when that texture is
 * given back. Each simulated frame calls BeginFrame and then asks At for the sizes it wants. The
 * tallies belong to a Textures object whose address the callbacks hold, so it has to outlive the
 * cache made from it.
 */
#include "platform/view/SizedSpriteCache.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using fw::SizedSpriteCache;

// Textures are counted, not uploaded: the cache only decides when to make and free them.
struct Textures {
  std::vector<glm::ivec2> made;
  int freed = 0;
  SizedSpriteCache Cache() {
    return SizedSpriteCache(
        [this](const fw::ImageRGBA& image) {
          made.push_back({image.width, image.height});
          // The push comes first, so ids run 1, 2, 3 and the first is not 0.
          return fw::TextureId{uint32_t(made.size())};
        },
        [this](fw::TextureId) { ++freed; });
  }
};

fw::ImageRGBA Picture(int w, int h) {
  fw::ImageRGBA image;
  image.width = w;
  image.height = h;
  image.pixels.assign(size_t(w) * size_t(h) * 4, 255);
  return image;
}

TEST(SizedSpriteCache, ASizeHeldStillGetsItsOwnTextureAnAnimatedOneNever) {
  Textures t;
  SizedSpriteCache cache = t.Cache();
  const fw::ImageRGBA panel = Picture(64, 32);
  fw::TextureId got;
  for (int frame = 0; frame < SizedSpriteCache::kStableFrames; ++frame) {
    cache.BeginFrame();
    // Runs before this frame's At, so it sees the previous frame's answer: only the last of the
    // kStableFrames requests may return a texture.
    EXPECT_FALSE(got) << "made before the size held still";
    got = cache.At("panel", panel, {100, 40});
    // A panel growing open asks for a new size every frame.
    EXPECT_FALSE(cache.At("opening", panel, {10 + frame, 10 + frame}));
  }
  EXPECT_TRUE(got);
  ASSERT_EQ(t.made.size(), 1u);
  EXPECT_EQ(t.made[0], glm::ivec2(100, 40));
  cache.BeginFrame();
  EXPECT_EQ(cache.At("panel", panel, {100, 40}), got);  // kept, not made again
  EXPECT_EQ(t.made.size(), 1u);
  // Its own size, or too large a size, never needs a texture of its own.
  for (int frame = 0; frame < 5; ++frame) {
    cache.BeginFrame();
    EXPECT_FALSE(cache.At("panel", panel, {64, 32}));
    EXPECT_FALSE(cache.At("panel", panel, {2048, 2048}));
  }
  EXPECT_EQ(t.made.size(), 1u);
}

TEST(SizedSpriteCache, MakesFewPerFrameAndFreesWhatLiesUnused) {
  Textures t;
  {
    SizedSpriteCache cache = t.Cache();
    const fw::ImageRGBA icon = Picture(16, 16);
    auto askAll = [&] {
      for (int i = 0; i < 10; ++i) cache.At("icon", icon, {20 + i, 20});
    };
    for (int frame = 0; frame < SizedSpriteCache::kStableFrames; ++frame) {
      cache.BeginFrame();
      askAll();
    }
    // All ten sizes become stable in the same frame, but only kMadePerFrame are made; the rest
    // wait for later frames.
    EXPECT_EQ(cache.textures(), size_t(SizedSpriteCache::kMadePerFrame));
    cache.BeginFrame();
    askAll();
    EXPECT_EQ(cache.textures(), size_t(2 * SizedSpriteCache::kMadePerFrame));
    // Frames without At leave both batches idle, running 64 frames past the limit.
    for (int frame = 0; frame <= SizedSpriteCache::kIdleFrames + 64; ++frame) cache.BeginFrame();
    EXPECT_EQ(cache.textures(), 0u);
    EXPECT_EQ(t.freed, 2 * SizedSpriteCache::kMadePerFrame);
    // Leaves one live texture for the cache's destructor to free.
    for (int frame = 0; frame < SizedSpriteCache::kStableFrames; ++frame) {
      cache.BeginFrame();
      cache.At("icon", icon, {30, 30});
    }
  }
  EXPECT_EQ(t.freed, int(t.made.size())) << "the cache gives back every texture when it goes";
}

} // namespace
