/*
 * Maps sprite names to generators and the images they made. Image runs a generator on the first
 * request and keeps the result, so registering a sprite costs nothing until it is used.
 */
#include "platform/view/SpriteLibrary.h"

#include <map>
#include <optional>

namespace fw::SpriteLibrary {

namespace {
struct Entry {
  Generator generator;
  std::optional<ImageRGBA> image;
};

std::map<std::string, Entry, std::less<>>& Entries() {
  // Built on the first call, so Register works even during static initialisation elsewhere. The
  // std::less<> comparison lets a string_view be looked up without making a string.
  static std::map<std::string, Entry, std::less<>> entries = [] {
    std::map<std::string, Entry, std::less<>> builtIn;
    builtIn["white"] = {[] { return TextureBuilder::Solid(4, 4, glm::vec4(1.0f)); }, {}};
    builtIn["soft_dot"] = {[] { return TextureBuilder::SoftDot(64); }, {}};
    builtIn["disc"] = {[] { return TextureBuilder::Disc(64); }, {}};
    builtIn["ring"] = {[] { return TextureBuilder::Ring(64); }, {}};
    builtIn["vignette"] = {[] { return TextureBuilder::Vignette(256, 144, glm::vec4(0.55f, 0.0f, 0.0f, 1.0f)); }, {}};
    return builtIn;
  }();
  return entries;
}
} // namespace

// Replacing an entry also drops its cached image, so the next Image call runs the new generator; a
// reference returned earlier for that name must not be kept across this.
void Register(const std::string& name, Generator generator) { Entries()[name] = {std::move(generator), {}}; }

bool Has(std::string_view name) { return Entries().count(name) > 0; }

const ImageRGBA& Image(std::string_view name) {
  static const ImageRGBA empty;
  auto it = Entries().find(name);
  if (it == Entries().end()) return empty;
  // Map entries stay where they are when others are added, so the returned reference survives new
  // names.
  if (!it->second.image) it->second.image = it->second.generator();
  return *it->second.image;
}

} // namespace fw::SpriteLibrary
