// A small vector painter for interface sprites: fills signed-distance shapes (Shape) with paints (Paint) onto
// a float canvas, then hands out an RGBA8 image.
//
// Edges are anti-aliased by supersampling (`supersample`² samples a pixel, 2..4) only where an edge crosses
// the pixel. The canvas is kept premultiplied, so layering semi-transparent paint never darkens edges; the
// image it gives out is straight alpha (what fw::ImageRGBA and the renderer's SRC_ALPHA blending expect),
// with the colour of every fully transparent pixel bled in from its visible neighbours, so that bilinear
// sampling at a sprite's edge never pulls in black.
//
// The effect calls (drop shadow, outline, bevel, gloss) are conveniences built on the same fills; calling
// them in the order shadow, outline, fill, bevel, gloss gives the glossy outlined look of the game's art.
#pragma once

#include "content/sprites/Paint.h"
#include "content/sprites/Shape.h"
#include "platform/render/TextureBuilder.h"

#include <glm/vec4.hpp>
#include <vector>

namespace sprites {

enum class Blend {
  Over,  // paint on top (the usual)
  Atop,  // paint only where the canvas already has ink, keeping its alpha (shading clipped to a shape)
  Erase, // remove ink under the shape (holes and gaps)
};

class SpritePainter {
public:
  // A transparent canvas of `width` × `height` pixels (each at least 1).
  SpritePainter(int width, int height, int supersample = 3);

  int width() const { return width_; }
  int height() const { return height_; }

  // From now on shapes, paints and effect sizes are in design units: pixel = design × scale + offset. Lets a
  // drawing made on one grid be placed smaller or moved on the canvas without touching its numbers.
  void SetView(float scale, glm::vec2 offset);
  // The design point under a canvas position (pixels).
  glm::vec2 ToDesign(glm::vec2 pixel) const { return (pixel - offset_) / scale_; }

  // Fills `shape` with `paint`, edges anti-aliased.
  void Fill(const Shape& shape, const Paint& paint, Blend blend = Blend::Over);
  // Fills with a soft edge: full strength `softness` pixels inside the edge, nothing `softness` outside.
  void FillSoft(const Shape& shape, const Paint& paint, float softness, Blend blend = Blend::Over);
  // Paints the band of `width` pixels centred on the shape's edge.
  void Stroke(const Shape& shape, float width, const Paint& paint, Blend blend = Blend::Over);
  // Paints `width` pixels around the outside of the shape (and the shape itself, so fill over it next).
  void Outline(const Shape& shape, float width, glm::vec4 colour);
  // A blurred copy of the shape, moved by `offset`, under whatever is painted next.
  void DropShadow(const Shape& shape, glm::vec2 offset, float blur, glm::vec4 colour);
  // Lights the inside rim of the shape: `light` on edges facing `lightDirection` (towards the light, y
  // down, so {0,-1} is light from above), `dark` on edges facing away, fading over `width` pixels inwards.
  // Clipped to ink already on the canvas.
  void Bevel(const Shape& shape, float width, glm::vec4 light, glm::vec4 dark, glm::vec2 lightDirection = {-0.35f, -1.0f});
  // A darkening along the inside of the shape's edge, `width` pixels deep (sunken troughs, inset tiles).
  void InnerShadow(const Shape& shape, float width, glm::vec4 colour, glm::vec2 offset = {0.0f, 0.0f});
  // The glassy highlight of a glossy button or icon: white fading downwards over the upper `fraction` of the
  // shape's rows `top`..`bottom`, inset by `inset` pixels from its edge.
  void Gloss(const Shape& shape, float top, float bottom, float fraction = 0.5f, float strength = 0.55f, float inset = 3.0f);

  // The canvas as straight-alpha RGBA8, rows from the top.
  fw::ImageRGBA ToImage() const;
  // The premultiplied value of one canvas pixel (tests and compositing helpers).
  glm::vec4 PixelPremultiplied(int x, int y) const { return canvas_[static_cast<size_t>(y * width_ + x)]; }

private:
  // Coverage (0..1) of pixel (x, y) by the shape.
  float Coverage(const Shape& shape, int x, int y) const;
  // Calls fn(x, y) for the pixels that may lie within `outside` pixels outside the shape's edge and `inside`
  // pixels inside it, skipping 8×8 tiles that are certainly farther away.
  template <typename PixelFn>
  void ForEachPixelNear(const Shape& shape, float outside, float inside, PixelFn&& fn) const;
  // The design point at the centre of pixel (x, y).
  glm::vec2 DesignCentre(int x, int y) const;
  void Blend(int x, int y, glm::vec4 colour, float coverage, sprites::Blend blend);

  int width_;
  int height_;
  int supersample_;
  float scale_ = 1.0f;
  glm::vec2 offset_{0.0f};
  std::vector<glm::vec4> canvas_; // premultiplied RGBA, 0..1
};

} // namespace sprites
