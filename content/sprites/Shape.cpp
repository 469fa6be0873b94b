/*
 * Each shape here is a function from a point to its signed distance, negative inside, and nothing
 * is drawn. Factories capture their parameters by value and combinators capture copies of their
 * operands, so a composed shape owns all it needs and may outlive the shapes it was built from.
 * Calling it runs the whole tree of functions again for that point. The empty shape answers 1e9,
 * which the operators carry through: it adds nothing to a union, cuts nothing away, and empties an
 * intersection.
 */
#include "content/sprites/Shape.h"

#include <glm/geometric.hpp>
#include <algorithm>
#include <cmath>
#include <memory>

namespace sprites {

namespace {
constexpr float kPi = 3.14159265358979f;

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 pa = p - a;
  const glm::vec2 ba = b - a;
  const float len2 = glm::dot(ba, ba);
  const float h = len2 > 0.0f ? std::clamp(glm::dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::length(pa - ba * h);
}
} // namespace

Shape Shape::Circle(glm::vec2 centre, float radius) {
  return Shape([=](glm::vec2 p) { return glm::length(p - centre) - radius; });
}

Shape Shape::Ring(glm::vec2 centre, float radius, float thickness) {
  return Shape([=](glm::vec2 p) { return std::abs(glm::length(p - centre) - radius) - thickness * 0.5f; });
}

Shape Shape::RoundedRect(glm::vec2 centre, glm::vec2 half, float radius) {
  // The half extents must not be negative, since clamp needs its upper bound at or above the lower
  // one.
  const float r = std::clamp(radius, 0.0f, std::min(half.x, half.y));
  return Shape([=](glm::vec2 p) {
    // q is measured from the box of corner centres. For half (10, 5), r = 2 and a point (11, 7)
    // from the centre, q = (3, 4) and the distance is 5 - 2 = 3. Inside that box the first term is
    // zero and the larger of q.x and q.y takes over.
    const glm::vec2 q = glm::abs(p - centre) - half + glm::vec2(r);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
  });
}

Shape Shape::RoundedBox(float x, float y, float width, float height, float radius) {
  return RoundedRect({x + width * 0.5f, y + height * 0.5f}, {width * 0.5f, height * 0.5f}, radius);
}

Shape Shape::Polygon(std::vector<glm::vec2> points) {
  if (points.size() < 3) return Shape();
  // Shared so that copying the shape, which every combinator does, never copies the points.
  auto shared = std::make_shared<const std::vector<glm::vec2>>(std::move(points));
  return Shape([shared](glm::vec2 p) {
    const std::vector<glm::vec2>& v = *shared;
    const size_t n = v.size();
    // Squared distances are compared, so one square root at the end is enough.
    float best = glm::dot(p - v[0], p - v[0]);
    float sign = 1.0f;
    // Nearest edge for the distance, a crossing count along x for the side (so concave outlines work).
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
      const glm::vec2 e = v[j] - v[i];
      const glm::vec2 w = p - v[i];
      const float len2 = glm::dot(e, e);
      const glm::vec2 b = w - e * (len2 > 0.0f ? std::clamp(glm::dot(w, e) / len2, 0.0f, 1.0f) : 0.0f);
      best = std::min(best, glm::dot(b, b));
      const bool c1 = p.y >= v[i].y;
      const bool c2 = p.y < v[j].y;
      const bool c3 = e.x * w.y > e.y * w.x;
      // An edge counts only if the point's row lies between its ends, lower y included and upper y
      // excluded. A vertex shared by two edges is therefore not counted twice, and horizontal
      // edges never count. An odd number of crossings leaves the sign negative: inside.
      if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
    }
    return sign * std::sqrt(best);
  });
}

Shape Shape::Capsule(glm::vec2 a, glm::vec2 b, float radius) {
  return Shape([=](glm::vec2 p) { return SegmentDistance(p, a, b) - radius; });
}

Shape Shape::RoundCone(glm::vec2 a, glm::vec2 b, float ra, float rb) {
  const float h = glm::length(b - a);
  // This also covers a == b, and keeps the division by h and the square root below valid.
  if (h <= std::abs(ra - rb)) return Circle(ra > rb ? a : b, std::max(ra, rb)); // one end swallows the other
  const glm::vec2 axis = (b - a) / h;
  const glm::vec2 side(axis.y, -axis.x);
  const float k1 = (ra - rb) / h;
  const float k2 = std::sqrt(1.0f - k1 * k1);
  return Shape([=](glm::vec2 p) {
    // In the cone's own frame: y along the axis from a, x the distance from it.
    const glm::vec2 q(std::abs(glm::dot(p - a, side)), glm::dot(p - a, axis));
    // k is the position along the slanted side. Below 0 the cap at a is nearest, beyond k2 * h the
    // cap at b, and in between the side itself.
    const float k = glm::dot(q, glm::vec2(-k1, k2));
    if (k < 0.0f) return glm::length(q) - ra;
    if (k > k2 * h) return glm::length(q - glm::vec2(0.0f, h)) - rb;
    return glm::dot(q, glm::vec2(k2, k1)) - ra;
  });
}

Shape Shape::Line(glm::vec2 a, glm::vec2 b, float width) {
  const glm::vec2 d = b - a;
  const float len = glm::length(d);
  // Without a direction there is no box, so this gives the empty shape, where Capsule would give a
  // disc.
  if (len <= 0.0f) return Shape();
  const glm::vec2 along = d / len;
  const glm::vec2 across(-along.y, along.x);
  const glm::vec2 mid = (a + b) * 0.5f;
  const glm::vec2 half(len * 0.5f, width * 0.5f);
  return Shape([=](glm::vec2 p) {
    const glm::vec2 local(glm::dot(p - mid, along), glm::dot(p - mid, across));
    const glm::vec2 q = glm::abs(local) - half;
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f);
  });
}

Shape Shape::Polyline(const std::vector<glm::vec2>& points, float radius) {
  if (points.empty()) return Shape();
  if (points.size() == 1) return Circle(points[0], radius);
  auto shared = std::make_shared<const std::vector<glm::vec2>>(points);
  return Shape([shared, radius](glm::vec2 p) {
    const std::vector<glm::vec2>& v = *shared;
    float best = 1e9f;
    for (size_t i = 1; i < v.size(); ++i) best = std::min(best, SegmentDistance(p, v[i - 1], v[i]));
    return best - radius;
  });
}

Shape Shape::Star(glm::vec2 centre, int points, float outer, float inner, float rotation) {
  std::vector<glm::vec2> v;
  const int n = std::max(points, 2);
  for (int i = 0; i < n * 2; ++i) {
    const float angle = rotation - kPi * 0.5f + kPi * static_cast<float>(i) / static_cast<float>(n);
    // Even steps are tips and odd ones valleys. Five points give ten vertices 36 degrees apart,
    // starting at -90 degrees, which is up because y points down.
    const float r = (i % 2 == 0) ? outer : inner;
    v.push_back(centre + r * glm::vec2(std::cos(angle), std::sin(angle)));
  }
  return Polygon(std::move(v));
}

Shape Shape::Pie(glm::vec2 centre, float radius, float fromAngle, float toAngle) {
  // A fan reaching past the circle, cut by the circle: exact enough at the arc and along both sides.
  std::vector<glm::vec2> fan{centre};
  // A quarter turn gives ceil(1.571 / 0.2) = 8 steps. With at most 0.2 radians a step, the fan's
  // chords stay beyond 1.49 radii, so the circle alone shapes the arc. Keep the sweep below a full
  // turn, as overlapping parts of the fan would count as outside.
  const int steps = std::max(2, static_cast<int>(std::ceil(std::abs(toAngle - fromAngle) / 0.2f)));
  for (int i = 0; i <= steps; ++i) {
    const float a = fromAngle + (toAngle - fromAngle) * static_cast<float>(i) / static_cast<float>(steps);
    fan.push_back(centre + radius * 1.5f * glm::vec2(std::cos(a), std::sin(a)));
  }
  return Polygon(std::move(fan)) & Circle(centre, radius);
}

Shape Shape::HalfPlane(glm::vec2 point, glm::vec2 normal) {
  // The normal may have any length except zero; unit length keeps the result in pixels.
  const glm::vec2 n = glm::normalize(normal);
  return Shape([=](glm::vec2 p) { return glm::dot(p - point, n); });
}

Shape Shape::operator|(const Shape& other) const {
  return Shape([a = *this, b = other](glm::vec2 p) { return std::min(a(p), b(p)); });
}

Shape Shape::operator&(const Shape& other) const {
  return Shape([a = *this, b = other](glm::vec2 p) { return std::max(a(p), b(p)); });
}

Shape Shape::operator-(const Shape& other) const {
  return Shape([a = *this, b = other](glm::vec2 p) { return std::max(a(p), -b(p)); });
}

Shape Shape::SmoothUnion(const Shape& other, float radius) const {
  const float k = std::max(radius, 1e-3f);
  return Shape([a = *this, b = other, k](glm::vec2 p) {
    const float da = a(p);
    const float db = b(p);
    // h is 1 where both distances agree and 0 once they differ by k, so the blend adds at most k /
    // 4. With k = 8 and da = db = 3 the result is 3 - 2 = 1.
    const float h = std::max(k - std::abs(da - db), 0.0f) / k;
    return std::min(da, db) - h * h * k * 0.25f;
  });
}

Shape Shape::Inflated(float amount) const {
  return Shape([a = *this, amount](glm::vec2 p) { return a(p) - amount; });
}

Shape Shape::Shell(float thickness) const {
  return Shape([a = *this, thickness](glm::vec2 p) { return std::abs(a(p)) - thickness * 0.5f; });
}

Shape Shape::Translated(glm::vec2 offset) const {
  return Shape([a = *this, offset](glm::vec2 p) { return a(p - offset); });
}

Shape Shape::Rotated(float angle, glm::vec2 pivot) const {
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  return Shape([a = *this, c, s, pivot](glm::vec2 p) {
    // The inverse turn brings the point into the shape's own frame.
    const glm::vec2 d = p - pivot;
    return a(pivot + glm::vec2(c * d.x + s * d.y, -s * d.x + c * d.y));
  });
}

Shape Shape::Scaled(float factor, glm::vec2 pivot) const {
  const float f = std::max(factor, 1e-4f);
  // The point is shrunk into the original's frame and the distance grown back, or it would no
  // longer be in pixels. At f = 2, a point 10 from the pivot is read at 5, and a distance of 3
  // there returns as 6.
  return Shape([a = *this, f, pivot](glm::vec2 p) { return a(pivot + (p - pivot) / f) * f; });
}

Shape Shape::MirroredX(float axisX) const {
  // The point is reflected, not the shape: about axisX = 256, x = 502 reads the original at x =
  // 10.
  return Shape([a = *this, axisX](glm::vec2 p) { return a({2.0f * axisX - p.x, p.y}); });
}

} // namespace sprites
