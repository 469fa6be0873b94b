// The game sprites in fw::SpriteLibrary, each read from the sprite cache when a valid entry is there and
// painted (and stored) otherwise: painting the Home screen's sprites is most of the work of its first frame.
#include "content/sprites/GameSprites.h"
#include "content/sprites/SpriteFactsTable.h"
#include "platform/os/AssetCache.h"
#include "platform/view/SpriteLibrary.h"

#include <string_view>

namespace {

const SpriteFacts* FactsOf(std::string_view name) {
  for (const SpriteFacts& facts : kBuiltSpriteFacts)
    if (name == facts.name) return &facts;
  return nullptr;
}

fw::ImageRGBA CachedOrPainted(const std::string& name, const SpriteFacts& facts) {
  const size_t size = size_t(facts.width) * size_t(facts.height) * 4;
  if (auto pixels = fw::AssetCache::Read("sprites", facts.hash, size))
    return fw::ImageRGBA{facts.width, facts.height, std::move(*pixels)};
  fw::ImageRGBA image = MakeGameSprite(name);
  if (fw::AssetCache::Hash(image.pixels) == facts.hash) fw::AssetCache::Write("sprites", facts.hash, image.pixels);
  return image;
}

} // namespace

void RegisterGameSprites() {
  for (const std::string& name : GameSpriteNames()) {
    if (const SpriteFacts* facts = FactsOf(name)) {
      fw::SpriteLibrary::Register(name, [name, facts] { return CachedOrPainted(name, *facts); });
    } else {
      fw::SpriteLibrary::Register(name, [name] { return MakeGameSprite(name); });
    }
  }
}
