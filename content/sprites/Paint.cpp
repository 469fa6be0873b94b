/*
 * Turns a pixel position into a colour and provides the colour arithmetic used to choose fills.
 * The factories fix the kind of paint and its geometry; At reduces a position to one number along
 * the gradient, Sample looks that number up among the stops, and the alpha scale is applied last,
 * whatever the kind.
 */
#include "content/sprites/Paint.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <algorithm>
#include <cmath>

namespace sprites {

Paint Paint::Linear(glm::vec2 from, glm::vec2 to, std::vector<ColourStop> stops) {
  Paint paint;
  // Sample reads the first and last stop unchecked, so a gradient without stops becomes a solid
  // paint, opaque white. The test must come before the stops are moved away.
  paint.kind_ = stops.empty() ? Kind::Solid : Kind::Linear;
  paint.a_ = from;
  paint.b_ = to;
  paint.stops_ = std::move(stops);
  return paint;
}

Paint Paint::Vertical(float top, float bottom, glm::vec4 topColour, glm::vec4 bottomColour) {
  return Linear({0.0f, top}, {0.0f, bottom}, {{0.0f, topColour}, {1.0f, bottomColour}});
}

Paint Paint::Radial(glm::vec2 centre, float radius, std::vector<ColourStop> stops) {
  Paint paint;
  paint.kind_ = stops.empty() ? Kind::Solid : Kind::Radial;
  paint.a_ = centre;
  // Keeps the division in At away from zero.
  paint.radius_ = std::max(radius, 1e-4f);
  paint.stops_ = std::move(stops);
  return paint;
}

Paint Paint::Custom(std::function<glm::vec4(glm::vec2)> field) {
  Paint paint;
  // Calling an empty std::function throws, so a missing field gives opaque white instead.
  if (!field) return paint;
  paint.kind_ = Kind::Custom;
  paint.field_ = std::move(field);
  return paint;
}

Paint Paint::Faded(float factor) const {
  Paint paint = *this;
  // Factors multiply up: fading by 0.5 twice leaves a quarter of the alpha.
  paint.alphaScale_ *= factor;
  return paint;
}

glm::vec4 Paint::At(glm::vec2 p) const {
  glm::vec4 c = colour_;
  if (kind_ == Kind::Linear) {
    const glm::vec2 axis = b_ - a_;
    const float len2 = glm::dot(axis, axis);
    // Projects p onto the axis: for rows 10 to 30, row 15 gives 5 * 20 / 400 = 0.25. If both ends
    // coincide, the first stop is used everywhere.
    c = Sample(len2 > 0.0f ? glm::dot(p - a_, axis) / len2 : 0.0f);
  } else if (kind_ == Kind::Radial) {
    c = Sample(glm::length(p - a_) / radius_);
  } else if (kind_ == Kind::Custom) {
    c = field_(p);
  }
  c.a *= alphaScale_;
  return c;
}

glm::vec4 Paint::Sample(float t) const {
  if (t <= stops_.front().position) return stops_.front().colour;
  if (t >= stops_.back().position) return stops_.back().colour;
  for (size_t i = 1; i < stops_.size(); ++i) {
    const ColourStop& lo = stops_[i - 1];
    const ColourStop& hi = stops_[i];
    if (t > hi.position) continue;
    const float span = hi.position - lo.position;
    const float f = span > 0.0f ? (t - lo.position) / span : 1.0f;
    // Mix premultiplied, then divide back: fading to a transparent stop does not drag in its colour.
    const glm::vec3 pre = glm::vec3(lo.colour) * lo.colour.a * (1.0f - f) + glm::vec3(hi.colour) * hi.colour.a * f;
    const float alpha = lo.colour.a * (1.0f - f) + hi.colour.a * f;
    // Halfway from opaque red to transparent black, pre is half red and alpha 0.5, so the result
    // is still full red. When both stops are transparent the division is impossible and the plain
    // colours are mixed.
    const glm::vec3 rgb = alpha > 1e-6f ? pre / alpha : glm::vec3(lo.colour) * (1.0f - f) + glm::vec3(hi.colour) * f;
    return {rgb, alpha};
  }
  return stops_.back().colour;
}

glm::vec4 Rgb(unsigned hex, float alpha) {
  return {static_cast<float>((hex >> 16) & 0xff) / 255.0f, static_cast<float>((hex >> 8) & 0xff) / 255.0f,
          static_cast<float>(hex & 0xff) / 255.0f, alpha};
}

namespace {
// Hue is a fraction of a full turn, 0 to 1. Greys get hue 0, and black also saturation 0.
glm::vec3 ToHsv(glm::vec3 c) {
  const float hi = std::max({c.r, c.g, c.b});
  const float lo = std::min({c.r, c.g, c.b});
  const float d = hi - lo;
  float h = 0.0f;
  if (d > 1e-6f) {
    if (hi == c.r) h = (c.g - c.b) / d / 6.0f;
    else if (hi == c.g) h = ((c.b - c.r) / d + 2.0f) / 6.0f;
    else h = ((c.r - c.g) / d + 4.0f) / 6.0f;
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.083, which wraps to 0.917.
    if (h < 0.0f) h += 1.0f;
  }
  return {h, hi > 0.0f ? d / hi : 0.0f, hi};
}

glm::vec3 FromHsv(glm::vec3 hsv) {
  const float h = (hsv.x - std::floor(hsv.x)) * 6.0f;
  const float s = hsv.y;
  const float v = hsv.z;
  // A tiny negative hue can round up to exactly 6 after wrapping; the remainder sends it back to
  // sector 0.
  const int i = static_cast<int>(h) % 6;
  const float f = h - std::floor(h);
  const float p = v * (1.0f - s);
  const float q = v * (1.0f - s * f);
  const float t = v * (1.0f - s * (1.0f - f));
  switch (i) {
  case 0: return {v, t, p};
  case 1: return {q, v, p};
  case 2: return {p, v, t};
  case 3: return {p, q, v};
  case 4: return {t, p, v};
  default: return {v, p, q};
  }
}
} // namespace

glm::vec4 Shade(glm::vec4 colour, float amount) {
  if (amount == 0.0f) return colour;
  const float t = std::clamp(std::abs(amount), 0.0f, 1.0f);
  glm::vec3 hsv = ToHsv(glm::vec3(colour));
  if (amount >= 0.0f) {
    // Lighter: towards white, losing a little saturation, as a lit surface does.
    hsv.y *= 1.0f - 0.55f * t;
    // Closes a share t of the gap to full value: 0.5 with t 0.2 becomes 0.6.
    hsv.z += (1.0f - hsv.z) * t;
    return {glm::mix(FromHsv(hsv), glm::vec3(1.0f), 0.35f * t), colour.a};
  }
  // Darker: less value, more saturation, and yellows lean towards orange, so shading stays rich instead of
  // turning muddy olive.
  hsv.z *= 1.0f - 0.75f * t;
  hsv.y = std::min(1.0f, hsv.y + (1.0f - hsv.y) * 0.6f * t);
  // Hue 0.15 at amount -0.5 moves to 0.115. The floor of 0.02 stops oranges from sliding past red.
  if (hsv.x > 0.02f && hsv.x < 0.2f) hsv.x = std::max(0.02f, hsv.x - 0.07f * t);
  return {FromHsv(hsv), colour.a};
}

glm::vec4 WithAlpha(glm::vec4 colour, float alpha) { return {colour.r, colour.g, colour.b, alpha}; }

} // namespace sprites
