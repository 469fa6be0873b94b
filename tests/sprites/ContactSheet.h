// Test helper: composes sprites into one RGBA picture (a labelled grid on a checkerboard and a mock game
// screen) and writes it as PNG, so that the art can be looked at in one place.
//
// Compositing mimics the renderer: bilinear sampling of straight-alpha pixels blended source-over, so dark
// fringes or colour bleeding problems show up here as they would on screen.
#pragma once

#include "platform/render/TextureBuilder.h"

#include <glm/vec4.hpp>
#include <string>

namespace sheet {

class Canvas {
public:
  Canvas(int width, int height, glm::vec4 colour);

  void Checker(int x, int y, int w, int h, int cell, glm::vec4 a, glm::vec4 b);
  void VerticalGradient(int x, int y, int w, int h, glm::vec4 top, glm::vec4 bottom);
  // Draws `image` scaled into the rectangle (x, y, w, h) with `tint`, bilinear, straight alpha over.
  void Draw(const fw::ImageRGBA& image, float x, float y, float w, float h, glm::vec4 tint = glm::vec4(1.0f));
  // Horizontally cut: only the left `fraction` of the image, into the left part of the rectangle.
  void DrawFilled(const fw::ImageRGBA& image, float x, float y, float w, float h, float fraction);
  // Small bitmap text, `scale` pixels a font unit.
  void Text(const std::string& text, float x, float y, glm::vec4 colour, float scale = 1.0f);

  bool WritePng(const std::string& path) const;
  const fw::ImageRGBA& image() const { return image_; }

private:
  void BlendPixel(int x, int y, glm::vec4 colour);
  fw::ImageRGBA image_;
};

// The full sheet of every game sprite plus a mock Home and battle screen.
Canvas ComposeGameSpriteSheet();

} // namespace sheet
