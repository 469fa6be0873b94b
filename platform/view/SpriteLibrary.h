// Named sprites: images made in code (content/ registers the game's; a few generic ones are built in), turned
// into textures by the view the first time something draws them. Names are what widgets and emitters hold.
#pragma once

#include "platform/render/TextureBuilder.h"

#include <functional>
#include <string>
#include <string_view>

namespace fw::SpriteLibrary {

using Generator = std::function<ImageRGBA()>;

// Registers (or replaces) the sprite `name`.
void Register(const std::string& name, Generator generator);
bool Has(std::string_view name);
// The image of `name`, made on first use and cached; an empty image for an unknown name.
const ImageRGBA& Image(std::string_view name);

} // namespace fw::SpriteLibrary
