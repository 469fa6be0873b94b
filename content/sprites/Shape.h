// A 2D shape as a signed distance: how far a point is from the shape's edge, in pixels, negative inside.
//
// Coordinates are image pixels (origin at the top-left corner, y down). Every factory and combinator keeps
// the distance 1-Lipschitz (it never changes faster than the point moves), which SpritePainter relies on to
// skip supersampling away from edges; unions and cuts make the outside distance an underestimate, never an
// overestimate. Shapes are cheap values (a shared function); copy them freely.
#pragma once

#include <glm/vec2.hpp>
#include <functional>
#include <vector>

namespace sprites {

class Shape {
public:
  using Distance = std::function<float(glm::vec2)>;

  Shape() = default; // the empty shape: every point is far outside
  explicit Shape(Distance distance) : distance_(std::move(distance)) {}

  float operator()(glm::vec2 p) const { return distance_ ? distance_(p) : 1e9f; }

  static Shape Circle(glm::vec2 centre, float radius);
  // A band of width `thickness` centred on the circle of `radius`.
  static Shape Ring(glm::vec2 centre, float radius, float thickness);
  // Axis-aligned box around `centre` with half extents `half` and corner `radius` (clamped to fit).
  static Shape RoundedRect(glm::vec2 centre, glm::vec2 half, float radius);
  // The same from its top-left corner and size.
  static Shape RoundedBox(float x, float y, float width, float height, float radius);
  // A closed polygon (any winding, may be concave); fewer than three points make the empty shape.
  static Shape Polygon(std::vector<glm::vec2> points);
  // A segment from `a` to `b` with round ends, `radius` wide on each side.
  static Shape Capsule(glm::vec2 a, glm::vec2 b, float radius);
  // A cone with round ends: radius `ra` at `a` narrowing (or widening) to `rb` at `b` (toes, claws, tongues).
  static Shape RoundCone(glm::vec2 a, glm::vec2 b, float ra, float rb);
  // A segment with square ends (a rotated box): `width` across, exactly from `a` to `b`.
  static Shape Line(glm::vec2 a, glm::vec2 b, float width);
  // A chain of capsules through `points` (curves drawn as strokes).
  static Shape Polyline(const std::vector<glm::vec2>& points, float radius);
  // A star of `points` tips at `outer` radius and valleys at `inner`, the first tip straight up.
  static Shape Star(glm::vec2 centre, int points, float outer, float inner, float rotation = 0.0f);
  // The part of the disc between two angles (radians, 0 = right, clockwise on screen since y is down).
  static Shape Pie(glm::vec2 centre, float radius, float fromAngle, float toAngle);
  // Everything on the side of the line through `point` that `normal` points away from.
  static Shape HalfPlane(glm::vec2 point, glm::vec2 normal);

  Shape operator|(const Shape& other) const; // union
  Shape operator&(const Shape& other) const; // intersection
  Shape operator-(const Shape& other) const; // this without other
  // Union blended over `radius` pixels, for organic joins (a heart's lobes, a flame's tongues).
  Shape SmoothUnion(const Shape& other, float radius) const;

  // Grown outwards by `amount` pixels (negative shrinks); grown shapes get round corners.
  Shape Inflated(float amount) const;
  // The band of `thickness` centred on the edge.
  Shape Shell(float thickness) const;
  Shape Translated(glm::vec2 offset) const;
  // Turned by `angle` radians (clockwise on screen) about `pivot`.
  Shape Rotated(float angle, glm::vec2 pivot) const;
  // Scaled by `factor` (> 0) about `pivot`.
  Shape Scaled(float factor, glm::vec2 pivot) const;
  // Mirrored left-right about the vertical line x = `axisX`.
  Shape MirroredX(float axisX) const;

private:
  Distance distance_;
};

} // namespace sprites
