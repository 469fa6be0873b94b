/*
 * Turns a few shape parameters into flat-shaded triangles, each with three vertices of its own.
 * Most shapes hand their triangles to one emitter, which computes the face normal from the vertex
 * order, so each shape first settles the winding by comparing the face with a direction pointing
 * away from its inside. Limb segments are lofts built along +Z and then rotated into place, while
 * balls come from the mesh builder's sphere, scaled and moved. Nothing is kept between calls.
 */
#include "content/models/LowPolyMesh.h"

#include "platform/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace content {

namespace {

constexpr float kPi = glm::pi<float>();

// Adds the triangle so that its face looks along `outward` (the side away from the piece's inside).
void Outward(fw::MeshData& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 outward, glm::vec4 colour) {
  // Only the sign of the dot product matters, so neither this normal nor `outward` needs unit
  // length.
  const glm::vec3 n = glm::cross(b - a, c - a);
  if (glm::dot(n, outward) < 0.0f) std::swap(b, c);
  LowPolyMesh::Triangle(m, a, b, c, colour);
}

// Expects the vertices in their final winding, because reversing them flips the sign of `ny` and
// would exchange back and belly. The limits are sines of the tilt: -0.35 is about 20 degrees below
// horizontal, 0.2 about 12 degrees above. A zero-area face gets `main`.
glm::vec4 FaceColour(glm::vec3 a, glm::vec3 b, glm::vec3 c, const LoftPaint& paint, bool stripe) {
  const glm::vec3 n = glm::cross(b - a, c - a);
  const float len = glm::length(n);
  const float ny = len > 0.0f ? n.y / len : 0.0f;
  if (ny < -0.35f) return paint.belly;
  if (stripe && ny > 0.2f) return paint.stripe;
  return paint.main;
}

} // namespace

void LowPolyMesh::Triangle(fw::MeshData& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 colour) {
  const glm::vec3 cross = glm::cross(b - a, c - a);
  const float len = glm::length(cross);
  if (len < 1e-10f) return; // collapsed (a loft closing to a point): nothing to see
  const glm::vec3 n = cross / len;
  // Vertices are never shared, so each run of three is one face; Segment relies on this when it
  // recolours faces.
  for (const glm::vec3& p : {a, b, c}) {
    m.positions.push_back(p);
    m.normals.push_back(n);
    m.colours.push_back(colour);
    m.uvs.emplace_back(0.0f);
    m.indices.push_back(uint32_t(m.positions.size() - 1));
  }
}

fw::MeshData LowPolyMesh::Loft(const std::vector<LoftRing>& rings, int sides, const LoftPaint& paint) {
  fw::MeshData m;
  if (rings.size() < 2) return m;
  sides = std::max(sides, 3);
  // Flat tops and bellies read best: for 4 and 8 sides turn the polygon by half a face.
  const float offset = (sides % 4 == 0) ? kPi / float(sides) : 0.0f;
  std::vector<std::vector<glm::vec3>> points(rings.size());
  for (size_t r = 0; r < rings.size(); ++r) {
    const LoftRing& ring = rings[r];
    for (int k = 0; k < sides; ++k) {
      // The half turn puts corners off the axes, so the flats lie inside `w` and `h`: with 4 sides
      // and w = 1 the corners are at 45 degrees and the tube reaches only 0.707 sideways. With 6
      // sides the first corner reaches the full `w`.
      const float a = offset + 2.0f * kPi * float(k) / float(sides);
      points[r].push_back({ring.x + ring.w * std::cos(a), ring.y + ring.h * std::sin(a), ring.z});
    }
  }
  auto centre = [&](size_t r) { return glm::vec3(rings[r].x, rings[r].y, rings[r].z); };
  for (size_t r = 0; r + 1 < rings.size(); ++r) {
    const glm::vec3 axis = 0.5f * (centre(r) + centre(r + 1));
    for (int k = 0; k < sides; ++k) {
      const int k1 = (k + 1) % sides;
      const glm::vec3 a = points[r][k], b = points[r][k1], c = points[r + 1][k1], d = points[r + 1][k];
      for (auto [p, q, s] : {std::tuple{a, b, c}, std::tuple{a, c, d}}) {
        const glm::vec3 mid = (p + q + s) / 3.0f;
        glm::vec3 out = mid - axis;
        // Each triangle has two corners on one ring and one on the other, so its centre is off the
        // midpoint along z. Dropping that part judges outwards purely sideways.
        out.z = 0.0f;
        glm::vec3 n = glm::cross(q - p, s - p);
        if (glm::dot(n, out) < 0.0f) std::swap(q, s);
        // The stripe flag comes from the ring that starts the span, so the flag of the last ring
        // has no effect.
        Triangle(m, p, q, s, FaceColour(p, q, s, paint, rings[r].stripe));
      }
    }
  }
  // End caps: fans around each end ring's centre, facing away from the neighbouring ring.
  for (size_t end : {size_t(0), rings.size() - 1}) {
    const size_t next = end == 0 ? 1 : end - 1;
    // For rings at z = 0 and z = 2 the first cap faces -Z and the last +Z; listing them in reverse
    // swaps the two.
    const glm::vec3 outward(0.0f, 0.0f, rings[end].z >= rings[next].z ? 1.0f : -1.0f);
    const glm::vec3 c = centre(end);
    if (rings[end].w <= 1e-5f || rings[end].h <= 1e-5f) continue;
    for (int k = 0; k < sides; ++k) {
      const glm::vec3 a = points[end][k], b = points[end][(k + 1) % sides];
      Outward(m, c, a, b, outward, paint.main);
    }
  }
  return m;
}

fw::MeshData LowPolyMesh::Slab(const std::vector<glm::vec2>& outline, glm::vec3 uAxis, glm::vec3 vAxis,
                                float thickness, const std::function<glm::vec4(float)>& colour) {
  fw::MeshData m;
  if (outline.size() < 3) return m;
  // The axes must not be parallel, or there is no normal to normalise. Their lengths scale the
  // outline but not the thickness.
  const glm::vec3 normal = glm::normalize(glm::cross(uAxis, vAxis));
  float vMin = outline[0].y, vMax = outline[0].y;
  glm::vec2 middle(0.0f);
  for (glm::vec2 p : outline) {
    vMin = std::min(vMin, p.y);
    vMax = std::max(vMax, p.y);
    middle += p;
  }
  middle /= float(outline.size());
  auto at = [&](glm::vec2 p, float side) { return p.x * uAxis + p.y * vAxis + side * 0.5f * thickness * normal; };
  // Maps v to 0..1 over the outline's range; the floor avoids dividing by zero when all points
  // share one v. With v from 0 to 2, an edge from 0 to 1 has its middle at 0.5 and is coloured for
  // 0.25.
  auto tint = [&](float v) { return colour((v - vMin) / std::max(vMax - vMin, 1e-6f)); };
  const glm::vec3 centreFront = at(middle, 1.0f), centreBack = at(middle, -1.0f);
  const size_t n = outline.size();
  for (size_t i = 0; i < n; ++i) {
    const glm::vec2 p = outline[i], q = outline[(i + 1) % n];
    const glm::vec4 c = tint(0.5f * (p.y + q.y));
    // Faces: a fan from the outline's middle on each side (the outline is convex), a quad along each edge.
    Outward(m, centreFront, at(p, 1.0f), at(q, 1.0f), normal, c);
    Outward(m, centreBack, at(p, -1.0f), at(q, -1.0f), -normal, c);
    const glm::vec2 edgeMid = 0.5f * (p + q) - middle;
    const glm::vec3 out = edgeMid.x * uAxis + edgeMid.y * vAxis;
    Outward(m, at(p, 1.0f), at(q, 1.0f), at(q, -1.0f), out, c);
    Outward(m, at(p, 1.0f), at(q, -1.0f), at(p, -1.0f), out, c);
  }
  return m;
}

fw::MeshData LowPolyMesh::Spike(glm::vec3 base, glm::vec3 tip, float radius, int sides, glm::vec4 colour) {
  fw::MeshData m;
  const glm::vec3 axis = tip - base;
  if (glm::length(axis) < 1e-6f) return m;
  const glm::vec3 dir = glm::normalize(axis);
  // A nearly vertical spike would be almost parallel to the Y helper and leave no usable cross
  // product, so X takes over.
  const glm::vec3 helper = std::abs(dir.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
  const glm::vec3 u = glm::normalize(glm::cross(dir, helper)), v = glm::cross(dir, u);
  sides = std::max(sides, 3);
  for (int k = 0; k < sides; ++k) {
    const float a0 = 2.0f * kPi * float(k) / float(sides), a1 = 2.0f * kPi * float(k + 1) / float(sides);
    const glm::vec3 p = base + radius * (std::cos(a0) * u + std::sin(a0) * v);
    const glm::vec3 q = base + radius * (std::cos(a1) * u + std::sin(a1) * v);
    Outward(m, p, q, tip, 0.5f * (p + q) - base, colour);
    Outward(m, base, p, q, -dir, colour);
  }
  return m;
}

fw::MeshData LowPolyMesh::Ball(glm::vec3 centre, glm::vec3 radii, int segments, int rings, glm::vec4 colour) {
  fw::MeshData sphere = fw::MeshBuilder::Faceted(fw::MeshBuilder::Sphere(1.0f, segments, rings, colour));
  fw::MeshData m;
  glm::mat4 t(1.0f);
  t[0][0] = radii.x;
  t[1][1] = radii.y;
  t[2][2] = radii.z;
  t[3] = glm::vec4(centre, 1.0f);
  fw::MeshBuilder::Append(m, sphere, t);
  return m;
}

fw::MeshData LowPolyMesh::Segment(glm::vec3 from, glm::vec3 to, float fromRadius, float toRadius, int sides,
                                  glm::vec4 colour, glm::vec4 bellyColour) {
  // A loft along +Z turned onto the segment's direction.
  const float length = glm::length(to - from);
  fw::MeshData m;
  if (length < 1e-6f) return m;
  // All three paints are the same because the loft's idea of down applies before the turn; the
  // belly is coloured afterwards.
  fw::MeshData tube = Loft({{.z = 0.0f, .w = fromRadius, .h = fromRadius}, {.z = length, .w = toRadius, .h = toRadius}},
                           sides, {colour, colour, colour});
  const glm::vec3 dir = (to - from) / length;
  const glm::vec3 helper = std::abs(dir.y) < 0.95f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1);
  const glm::vec3 x = glm::normalize(glm::cross(helper, dir));
  // This order makes x, y and `dir` a right-handed frame, so the matrix rotates without mirroring
  // and the loft's winding stays outward.
  const glm::vec3 y = glm::cross(dir, x);
  glm::mat4 t(1.0f);
  t[0] = glm::vec4(x, 0.0f);
  t[1] = glm::vec4(y, 0.0f);
  t[2] = glm::vec4(dir, 0.0f);
  t[3] = glm::vec4(from, 1.0f);
  fw::MeshBuilder::Append(m, tube, t);
  // Shade the faces that ended up looking down with the belly colour.
  for (size_t i = 0; i + 2 < m.positions.size(); i += 3)
    if (m.normals[i].y < -0.5f) m.colours[i] = m.colours[i + 1] = m.colours[i + 2] = bellyColour;
  return m;
}

} // namespace content
