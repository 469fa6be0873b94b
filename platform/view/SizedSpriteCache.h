// Sprites redrawn at the pixel size the interface shows them at, so that they can be drawn texel for pixel
// (without filtering: about half the cost per pixel on a software rasteriser, for the same picture).
//
// A size earns its own texture only once it has been asked for on kStableFrames frames in a row, so a panel
// that grows open or a button that pops does not make a texture per frame; until then (and while it
// animates) the sprite's own texture is drawn stretched, as before. Textures unused for kIdleFrames frames
// are given back, and at most kMadePerFrame are made in one frame.
#pragma once

#include "platform/render/RenderIds.h"
#include "platform/render/TextureBuilder.h"

#include <functional>
#include <glm/vec2.hpp>
#include <map>
#include <string>
#include <tuple>

namespace fw {

class SizedSpriteCache {
public:
  static constexpr int kStableFrames = 3;
  static constexpr int kIdleFrames = 600;
  static constexpr int kMadePerFrame = 4;
  static constexpr int kMaxPixels = 1 << 20;  // larger pictures stay stretched

  using MakeTexture = std::function<TextureId(const ImageRGBA&)>;
  using FreeTexture = std::function<void(TextureId)>;

  SizedSpriteCache(MakeTexture make, FreeTexture free) : make_(std::move(make)), free_(std::move(free)) {}
  ~SizedSpriteCache() { Clear(); }
  SizedSpriteCache(const SizedSpriteCache&) = delete;
  SizedSpriteCache& operator=(const SizedSpriteCache&) = delete;

  // Starts a frame: counts it and gives back what has lain unused too long.
  void BeginFrame();
  // The texture of `image` (the sprite `name`) resized to `pixels`, or an empty id: not at a steady size yet,
  // already that size, or too large.
  TextureId At(const std::string& name, const ImageRGBA& image, glm::ivec2 pixels);
  void Clear();
  size_t textures() const;

private:
  struct Entry {
    TextureId texture;
    long long lastAsked = -2;  // frame number
    int framesInARow = 0;
  };
  MakeTexture make_;
  FreeTexture free_;
  std::map<std::tuple<std::string, int, int>, Entry, std::less<>> entries_;
  long long frame_ = 0;
  int madeThisFrame_ = 0;
};

} // namespace fw
