// Build step: paints every game sprite once and writes its size and the hash of its pixels (the key of the
// sprite cache) as a C++ header.
#include "content/facts/FactsTable.h"
#include "content/sprites/GameSprites.h"
#include "platform/os/AssetCache.h"

int main(int argc, char** argv) {
  std::FILE* out = facts::OpenTable(argc, argv, "content/sprites/SpriteFacts.h", "SpriteFacts", "kBuiltSpriteFacts");
  if (!out) return 2;
  for (const std::string& name : GameSpriteNames()) {
    const fw::ImageRGBA image = MakeGameSprite(name);
    std::fprintf(out, "    {\"%s\", %d, %d, 0x%016llxull},\n", name.c_str(), image.width, image.height,
                 static_cast<unsigned long long>(fw::AssetCache::Hash(image.pixels)));
  }
  return facts::CloseTable(out);
}
