// What a run knows of each game sprite before it paints it: its size and the hash of its pixels, the key of the
// sprite cache. The build makes the table (facts/MakeSpriteFacts.cpp) from the recipes themselves.
#pragma once

#include <cstdint>

struct SpriteFacts {
  const char* name;
  int width;
  int height;
  uint64_t hash; // fw::AssetCache::Hash of the RGBA pixels
};
