/*
 * Keeps resized copies of sprites, one per name and pixel size, made only for sizes that hold
 * steady. BeginFrame must run once per frame before the calls to At: run lengths, the idle sweep
 * and the limit on new textures all count by it.
 */
#include "platform/view/SizedSpriteCache.h"

#include "platform/render/ImageResample.h"

namespace fw {

void SizedSpriteCache::BeginFrame() {
  ++frame_;
  madeThisFrame_ = 0;
  // The sweep runs every 64th frame, so an idle texture goes 601 to 664 frames after it was last
  // asked for.
  if (frame_ % 64 != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastAsked > kIdleFrames) {
      if (it->second.texture) free_(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

TextureId SizedSpriteCache::At(const std::string& name, const ImageRGBA& image, glm::ivec2 pixels) {
  if (pixels.x <= 0 || pixels.y <= 0 || image.width <= 0 || image.height <= 0) return {};
  if (pixels.x == image.width && pixels.y == image.height) return {};
  if (static_cast<long long>(pixels.x) * pixels.y > kMaxPixels) return {};
  Entry& e = entries_[{name, pixels.x, pixels.y}];
  // Several asks in one frame count once. Asked on frames 10, 11 and 12, the run is 1, 2, 3 and
  // the texture may be made on 12; a missed frame restarts at 1, but a texture already made is
  // still returned.
  if (e.lastAsked != frame_) e.framesInARow = e.lastAsked == frame_ - 1 ? e.framesInARow + 1 : 1;
  e.lastAsked = frame_;
  if (!e.texture && e.framesInARow >= kStableFrames && madeThisFrame_ < kMadePerFrame) {
    ++madeThisFrame_;
    e.texture = make_(ResampleImage(image, pixels.x, pixels.y));
  }
  return e.texture;
}

void SizedSpriteCache::Clear() {
  for (auto& [key, e] : entries_)
    if (e.texture) free_(e.texture);
  entries_.clear();
}

size_t SizedSpriteCache::textures() const {
  size_t n = 0;
  for (const auto& [key, e] : entries_) n += e.texture ? 1 : 0;
  return n;
}

} // namespace fw
