// Build step: paints every game sprite once and writes its size and the hash of its pixels (the key of the
// sprite cache) as a C++ header.
#include "content/sprites/GameSprites.h"
#include "platform/os/AssetCache.h"

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.h\n", argv[0]);
    return 2;
  }
  std::FILE* out = std::fopen(argv[1], "w");
  if (!out) {
    std::perror(argv[1]);
    return 1;
  }
  std::fprintf(out, "// Made by the build from the sprite recipes; do not edit.\n#pragma once\n\n");
  std::fprintf(out, "#include \"content/sprites/SpriteFacts.h\"\n\n");
  std::fprintf(out, "inline constexpr SpriteFacts kBuiltSpriteFacts[] = {\n");
  for (const std::string& name : GameSpriteNames()) {
    const fw::ImageRGBA image = MakeGameSprite(name);
    std::fprintf(out, "    {\"%s\", %d, %d, 0x%016llxull},\n", name.c_str(), image.width, image.height,
                 static_cast<unsigned long long>(fw::AssetCache::Hash(image.pixels)));
  }
  std::fprintf(out, "};\n");
  return std::fclose(out) == 0 ? 0 : 1;
}
