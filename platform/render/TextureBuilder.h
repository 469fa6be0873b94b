// Procedural RGBA8 images for effects: particle dots, rings, the screen vignette. Upload with
// Renderer::CreateTexture. Pixels are rows from the top, 4 bytes each, straight (not premultiplied) alpha.
#pragma once

#include <glm/vec4.hpp>
#include <cstdint>
#include <vector>

namespace fw {

struct ImageRGBA {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
};

class TextureBuilder {
public:
  static ImageRGBA Solid(int width, int height, glm::vec4 colour);
  // A white dot fading smoothly to transparent at the edge: particles, glows, soft shadows.
  static ImageRGBA SoftDot(int size = 64);
  // A white disc with a one-pixel soft rim: round buttons, markers.
  static ImageRGBA Disc(int size = 64);
  // A thin white ring on transparent (level-up ring, target marker).
  static ImageRGBA Ring(int size = 64, float thickness = 0.18f);
  // Transparent in the middle, `colour` towards the edges: opaque past `outer`, clear inside `inner` (both as
  // fractions of the half-diagonal). The blood overlay, a dark vignette.
  static ImageRGBA Vignette(int width, int height, glm::vec4 colour, float inner = 0.45f, float outer = 1.0f);
};

} // namespace fw
