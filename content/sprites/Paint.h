// What a painted shape is filled with: one colour or a gradient, each a straight-alpha RGBA colour (0..1) at
// every pixel position (image pixels, y down).
//
// Gradients interpolate between stops (positions 0..1, in increasing order) and clamp past the ends: a linear
// gradient along the line from `from` to `to`, a radial one from `centre` (0) out to `radius` (1). Colour
// channels are interpolated weighted by alpha, so a stop fading to transparent keeps its hue instead of
// picking up the transparent stop's colour.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <functional>
#include <vector>

namespace sprites {

struct ColourStop {
  float position = 0.0f;
  glm::vec4 colour{1.0f};
};

class Paint {
public:
  Paint() = default; // opaque white
  Paint(glm::vec4 colour) : colour_(colour) {} // NOLINT: a colour is a paint

  static Paint Solid(glm::vec4 colour) { return Paint(colour); }
  static Paint Linear(glm::vec2 from, glm::vec2 to, std::vector<ColourStop> stops);
  // Top-to-bottom between two colours over rows `top`..`bottom`, the most common button and panel fill.
  static Paint Vertical(float top, float bottom, glm::vec4 topColour, glm::vec4 bottomColour);
  static Paint Radial(glm::vec2 centre, float radius, std::vector<ColourStop> stops);
  // Any colour field (vignettes, noise); `field` must be a pure function of the position.
  static Paint Custom(std::function<glm::vec4(glm::vec2)> field);

  glm::vec4 At(glm::vec2 p) const;
  // The same paint with every alpha multiplied by `factor`.
  Paint Faded(float factor) const;

private:
  enum class Kind { Solid, Linear, Radial, Custom };
  glm::vec4 Sample(float t) const;

  Kind kind_ = Kind::Solid;
  glm::vec4 colour_{1.0f};
  glm::vec2 a_{0.0f};
  glm::vec2 b_{0.0f};
  float radius_ = 1.0f;
  float alphaScale_ = 1.0f;
  std::vector<ColourStop> stops_;
  std::function<glm::vec4(glm::vec2)> field_;
};

// A colour from 0xRRGGBB and an alpha (0..1).
glm::vec4 Rgb(unsigned hex, float alpha = 1.0f);
// `colour` lit (amount > 0, towards white) or shaded (amount < 0: darker and richer, yellows towards orange),
// amount 0..1; alpha kept.
glm::vec4 Shade(glm::vec4 colour, float amount);
// `colour` with alpha replaced.
glm::vec4 WithAlpha(glm::vec4 colour, float alpha);

} // namespace sprites
