/*
 * Paints each image in one pass over its pixels: a shape's distance becomes an opacity, and Put
 * stores the colour as bytes. Loops and distances use the size held in the image, not the
 * arguments, because Make raises anything below 1 to 1. The round shapes stay white and vary only
 * in alpha.
 */
#include "platform/render/TextureBuilder.h"

#include <algorithm>
#include <cmath>

namespace fw {

namespace {

// Rounds to nearest after clamping, so 0.5 gives 128 and 1.7 gives 255.
uint8_t Byte(float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Eases from 0 at e0 to 1 at e1, flat at both ends; the two must differ, as their difference is
// the divisor.
float Smooth(float e0, float e1, float x) {
  const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

ImageRGBA Make(int w, int h) {
  ImageRGBA img;
  img.width = std::max(w, 1);
  img.height = std::max(h, 1);
  img.pixels.resize(size_t(img.width) * size_t(img.height) * 4);
  return img;
}

// Does no bounds check: x and y must lie inside the image.
void Put(ImageRGBA& img, int x, int y, glm::vec4 c) {
  uint8_t* p = &img.pixels[(size_t(y) * size_t(img.width) + size_t(x)) * 4];
  p[0] = Byte(c.r);
  p[1] = Byte(c.g);
  p[2] = Byte(c.b);
  p[3] = Byte(c.a);
}

// Distance of a pixel centre from the image centre, 1 at the middle of an edge.
float Radius(int x, int y, int size) {
  const float half = 0.5f * float(size);
  const float dx = (float(x) + 0.5f - half) / half, dy = (float(y) + 0.5f - half) / half;
  return std::sqrt(dx * dx + dy * dy);
}

} // namespace

ImageRGBA TextureBuilder::Solid(int width, int height, glm::vec4 colour) {
  ImageRGBA img = Make(width, height);
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) Put(img, x, y, colour);
  return img;
}

ImageRGBA TextureBuilder::SoftDot(int size) {
  ImageRGBA img = Make(size, size);
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      const float r = Radius(x, y, img.width);
      const float a = 1.0f - Smooth(0.0f, 1.0f, r);
      // Squaring thins the outer part: halfway out, a is 0.5 and the stored alpha 0.25.
      Put(img, x, y, {1.0f, 1.0f, 1.0f, a * a});
    }
  return img;
}

ImageRGBA TextureBuilder::Disc(int size) {
  ImageRGBA img = Make(size, size);
  const float pixel = 2.0f / float(img.width);  // one pixel in Radius() units
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      const float r = Radius(x, y, img.width);
      // Alpha is 0.5 at radius 1 and reaches 1 half a pixel inside it, which smooths the rim.
      Put(img, x, y, {1.0f, 1.0f, 1.0f, std::clamp((1.0f - r) / pixel + 0.5f, 0.0f, 1.0f)});
    }
  return img;
}

ImageRGBA TextureBuilder::Ring(int size, float thickness) {
  ImageRGBA img = Make(size, size);
  // Centred so that the outer fade ends at radius 1: with 0.18 the middle is 0.82 and alpha
  // reaches 0 at 0.64 and 1.
  const float mid = 1.0f - thickness;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      const float d = std::abs(Radius(x, y, img.width) - mid) / thickness;
      Put(img, x, y, {1.0f, 1.0f, 1.0f, 1.0f - Smooth(0.3f, 1.0f, d)});
    }
  return img;
}

ImageRGBA TextureBuilder::Vignette(int width, int height, glm::vec4 colour, float inner, float outer) {
  ImageRGBA img = Make(width, height);
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      const float dx = (float(x) + 0.5f) / float(img.width) * 2.0f - 1.0f;
      const float dy = (float(y) + 0.5f) / float(img.height) * 2.0f - 1.0f;
      // Dividing by the root of 2 puts 1 at the corners, so the middle of an edge is only about
      // 0.71.
      const float r = std::sqrt(dx * dx + dy * dy) / std::sqrt(2.0f);
      Put(img, x, y, {colour.r, colour.g, colour.b, colour.a * Smooth(inner, outer, r)});
    }
  return img;
}

} // namespace fw
