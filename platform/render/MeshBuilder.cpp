/*
 * Builds triangle meshes in code, with front faces counter-clockwise seen from outside, or from
 * above for the plane. The round shapes describe their outline as a profile from top to bottom,
 * which AddRevolution turns about Y; the cylinder and cone close their open ends with AddCap.
 * Indices count from the start of the whole mesh, so code adding a part notes the vertex count
 * before it adds any. Append and Faceted then work on finished meshes, joining them or giving each
 * triangle its own flat normal.
 */
#include "platform/render/MeshBuilder.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <algorithm>
#include <cmath>

namespace fw {

namespace {

constexpr float kPi = glm::pi<float>();

// Grows all four attribute arrays together, so one index serves them all.
uint32_t AddVertex(MeshData& m, glm::vec3 p, glm::vec3 n, glm::vec2 uv, glm::vec4 c) {
  m.positions.push_back(p);
  m.normals.push_back(n);
  m.uvs.push_back(uv);
  m.colours.push_back(c);
  return uint32_t(m.positions.size() - 1);
}

void AddTriangle(MeshData& m, uint32_t a, uint32_t b, uint32_t c) {
  m.indices.insert(m.indices.end(), {a, b, c});
}

// A flat disc facing +Y (up) or -Y at height y: a fan around a centre vertex.
void AddCap(MeshData& m, float radius, float y, bool up, int segments, glm::vec4 colour) {
  const glm::vec3 n(0.0f, up ? 1.0f : -1.0f, 0.0f);
  const uint32_t centre = AddVertex(m, {0.0f, y, 0.0f}, n, {0.5f, 0.5f}, colour);
  // The rim gets vertices of its own, even where a side wall already has some at the same places,
  // because the cap's normal differs and the edge must stay sharp.
  const uint32_t first = uint32_t(m.positions.size());
  for (int i = 0; i <= segments; ++i) {
    const float a = 2.0f * kPi * float(i) / float(segments);
    const float c = std::cos(a), s = std::sin(a);
    AddVertex(m, {radius * c, y, radius * s}, n, {0.5f + 0.5f * c, 0.5f + 0.5f * s}, colour);
  }
  for (int i = 0; i < segments; ++i) {
    // Points run from +X towards +Z, which is clockwise seen from above.
    if (up)
      AddTriangle(m, centre, first + i + 1, first + i);
    else
      AddTriangle(m, centre, first + i, first + i + 1);
  }
}

// A surface of revolution about Y from a profile of (radius, y, normal radial part, normal y part) rows.
struct ProfilePoint {
  // v is the row's texture coordinate. nr and ny need not have unit length, as AddRevolution
  // normalises them, but they must not both be zero.
  float radius, y, nr, ny, v;
};

// The profile must run from top to bottom, or the faces turn inwards. Neighbouring rows share
// their vertices, so shading is smooth along the profile.
void AddRevolution(MeshData& m, const std::vector<ProfilePoint>& profile, int segments, glm::vec4 colour) {
  const uint32_t base = uint32_t(m.positions.size());
  for (const ProfilePoint& p : profile) {
    // The first point is repeated at the end of the row, so the seam has both u = 0 and u = 1 and
    // the texture does not run backwards across the last segment.
    for (int i = 0; i <= segments; ++i) {
      const float u = float(i) / float(segments);
      const float a = 2.0f * kPi * u;
      const float c = std::cos(a), s = std::sin(a);
      const glm::vec3 n = glm::normalize(glm::vec3(p.nr * c, p.ny, p.nr * s));
      AddVertex(m, {p.radius * c, p.y, p.radius * s}, n, {u, p.v}, colour);
    }
  }
  const uint32_t row = uint32_t(segments + 1);
  for (size_t r = 0; r + 1 < profile.size(); ++r) {
    for (int i = 0; i < segments; ++i) {
      // Rows run from the top (r) down (r + 1); around Y the points turn from +X to +Z.
      const uint32_t a = base + uint32_t(r) * row + i, b = a + 1, c = a + row, d = c + 1;
      // Where a row has radius 0 its points coincide, and the triangle with an edge on that row
      // would have no area. The test is exact, so callers must give poles a radius of exactly 0.
      if (profile[r].radius > 0.0f) AddTriangle(m, a, b, c);
      if (profile[r + 1].radius > 0.0f) AddTriangle(m, b, d, c);
    }
  }
}

} // namespace

MeshData MeshBuilder::Box(glm::vec3 size, glm::vec4 colour) {
  MeshData m;
  const glm::vec3 h = size * 0.5f;
  struct Face {
    glm::vec3 n, u, v;  // normal, the face's right and up axes (u x v = n)
  };
  const Face faces[6] = {
      {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
      {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
      {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
  };
  for (const Face& f : faces) {
    const uint32_t first = uint32_t(m.positions.size());
    const glm::vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const glm::vec2& c : corners) {
      // The sum has 1 or -1 in each component, so multiplying by the half size lands on a corner.
      // For size (2, 4, 6), the first corner of the +X face is (1, -1, 1) * (1, 2, 3) = (1, -2,
      // 3).
      const glm::vec3 p = (f.n + f.u * c.x + f.v * c.y) * h;
      // v is flipped so that it is 0 along the face's top edge.
      AddVertex(m, p, f.n, {c.x * 0.5f + 0.5f, 0.5f - c.y * 0.5f}, colour);
    }
    AddTriangle(m, first, first + 1, first + 2);
    AddTriangle(m, first, first + 2, first + 3);
  }
  return m;
}

MeshData MeshBuilder::Sphere(float radius, int segments, int rings, glm::vec4 colour) {
  // Below 3 segments or 2 rings the surface would enclose nothing; the smallest sphere is two
  // pyramids joined at the equator.
  segments = std::max(segments, 3);
  rings = std::max(rings, 2);
  std::vector<ProfilePoint> profile;
  for (int r = 0; r <= rings; ++r) {
    const float t = float(r) / float(rings);
    const float phi = kPi * t;  // 0 at the top pole
    const float sr = std::sin(phi), cy = std::cos(phi);
    // The pole radii are set to 0 outright because the sine of a float pi is not exactly 0, and
    // AddRevolution would then add the collapsed triangles.
    profile.push_back({radius * (r == 0 || r == rings ? 0.0f : sr), radius * cy, sr, cy, t});
  }
  MeshData m;
  AddRevolution(m, profile, segments, colour);
  return m;
}

MeshData MeshBuilder::Cylinder(float radius, float height, int segments, glm::vec4 colour) {
  segments = std::max(segments, 3);
  const float h = height * 0.5f;
  MeshData m;
  AddRevolution(m, {{radius, h, 1, 0, 0}, {radius, -h, 1, 0, 1}}, segments, colour);
  AddCap(m, radius, h, true, segments, colour);
  AddCap(m, radius, -h, false, segments, colour);
  return m;
}

MeshData MeshBuilder::Cone(float radius, float height, int segments, glm::vec4 colour) {
  segments = std::max(segments, 3);
  const float h = height * 0.5f;
  // The side's normal leans up by the slope: (height, radius) normalised in the radial/y plane.
  const float len = std::sqrt(height * height + radius * radius);
  // For radius 3 and height 4 the slant is 5, giving the normal (0.8, 0.6). With both at zero the
  // normal falls back to horizontal, so it can still be normalised.
  const float nr = len > 0 ? height / len : 1.0f, ny = len > 0 ? radius / len : 0.0f;
  MeshData m;
  // Although the apex is one point, it gets a vertex per segment step, each with the normal of its
  // own direction.
  AddRevolution(m, {{0.0f, h, nr, ny, 0}, {radius, -h, nr, ny, 1}}, segments, colour);
  AddCap(m, radius, -h, false, segments, colour);
  return m;
}

MeshData MeshBuilder::Capsule(float radius, float height, int segments, int capRings, glm::vec4 colour) {
  segments = std::max(segments, 3);
  capRings = std::max(capRings, 1);
  // The height includes both caps: radius 0.5 and height 2 leave a straight part of 1, so half is
  // 0.5. A height under twice the radius gives a sphere of that radius.
  const float half = std::max(height * 0.5f - radius, 0.0f);  // half the straight part
  std::vector<ProfilePoint> profile;
  const float total = 2.0f * half + 2.0f * radius;
  // v falls evenly with height rather than by ring. In that same example the two equators, at y
  // 0.5 and -0.5, get v 0.25 and 0.75.
  auto v = [&](float y) { return total > 0 ? (half + radius - y) / total : 0.0f; };
  for (int r = 0; r <= capRings; ++r) {  // top cap, pole to equator
    const float phi = 0.5f * kPi * float(r) / float(capRings);
    const float sr = std::sin(phi), cy = std::cos(phi);
    const float y = half + radius * cy;
    profile.push_back({r == 0 ? 0.0f : radius * sr, y, sr, cy, v(y)});
  }
  // The equator is added a second time, lower by the straight part, and the strip between the two
  // equal rings forms the capsule's wall.
  for (int r = 0; r <= capRings; ++r) {  // bottom cap, equator to pole
    const float phi = 0.5f * kPi + 0.5f * kPi * float(r) / float(capRings);
    const float sr = std::sin(phi), cy = std::cos(phi);
    const float y = -half + radius * cy;
    profile.push_back({r == capRings ? 0.0f : radius * sr, y, sr, cy, v(y)});
  }
  MeshData m;
  AddRevolution(m, profile, segments, colour);
  return m;
}

MeshData MeshBuilder::Plane(float width, float depth, int cellsX, int cellsZ, const HeightFn& height,
                            const ColourFn& colour) {
  cellsX = std::max(cellsX, 1);
  cellsZ = std::max(cellsZ, 1);
  MeshData m;
  auto heightAt = [&](float x, float z) { return height ? height(x, z) : 0.0f; };
  const float dx = width / float(cellsX), dz = depth / float(cellsZ);
  for (int j = 0; j <= cellsZ; ++j) {
    for (int i = 0; i <= cellsX; ++i) {
      const float x = -0.5f * width + dx * float(i), z = -0.5f * depth + dz * float(j);
      const float y = heightAt(x, z);
      // Normal from central differences of the height field.
      const float e = 0.5f * std::min(dx, dz);
      // A height rising 1 per unit of x gives (-2e, 2e, 0), which leans back against the slope as
      // it should. On the borders the samples lie up to half a cell outside the plane, so the
      // height function must accept such points.
      const glm::vec3 n = glm::normalize(
          glm::vec3(heightAt(x - e, z) - heightAt(x + e, z), 2.0f * e, heightAt(x, z - e) - heightAt(x, z + e)));
      // The colour function takes the height last, after x and z.
      AddVertex(m, {x, y, z}, n, {float(i) / float(cellsX), float(j) / float(cellsZ)},
                colour ? colour(x, z, y) : glm::vec4(1.0f));
    }
  }
  const uint32_t row = uint32_t(cellsX + 1);
  for (int j = 0; j < cellsZ; ++j) {
    for (int i = 0; i < cellsX; ++i) {
      const uint32_t a = uint32_t(j) * row + i, b = a + 1, c = a + row, d = c + 1;
      // Seen from above, +X then +Z is clockwise; wind a, c, b for an up-facing triangle.
      AddTriangle(m, a, c, b);
      AddTriangle(m, b, c, d);
    }
  }
  return m;
}

void MeshBuilder::Append(MeshData& into, const MeshData& part, const glm::mat4& transform) {
  // Must be read before any vertex is added, since it shifts the part's indices. The part must be
  // a different mesh from the target, because the index loop below walks one list while growing
  // the other.
  const uint32_t base = uint32_t(into.positions.size());
  // The inverse transpose keeps normals perpendicular under uneven scaling: stretching x by 2
  // turns the direction (1, 1, 0) into (0.5, 1, 0). The transform must therefore be invertible,
  // with no axis scaled to zero.
  const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(transform));
  const size_t n = part.positions.size();
  const size_t firstIndex = into.indices.size();
  for (size_t i = 0; i < n; ++i) {
    into.positions.push_back(glm::vec3(transform * glm::vec4(part.positions[i], 1.0f)));
    // Attributes the part lacks are filled in (normal up, white, uv 0), so every added position
    // brings one entry to each array.
    const glm::vec3 normal = i < part.normals.size() ? part.normals[i] : glm::vec3(0, 1, 0);
    into.normals.push_back(glm::normalize(normalMatrix * normal));
    into.colours.push_back(i < part.colours.size() ? part.colours[i] : glm::vec4(1.0f));
    into.uvs.push_back(i < part.uvs.size() ? part.uvs[i] : glm::vec2(0.0f));
  }
  // A part without indices is read as consecutive triples and gets explicit indices here. One or
  // two vertices left over are copied but belong to no triangle.
  if (part.indices.empty()) {
    for (size_t i = 0; i + 2 < n; i += 3)
      into.indices.insert(into.indices.end(), {base + uint32_t(i), base + uint32_t(i + 1), base + uint32_t(i + 2)});
  } else {
    for (uint32_t idx : part.indices) into.indices.push_back(base + idx);
  }
  // A mirroring transform flips the winding; restore counter-clockwise outward faces.
  if (glm::determinant(glm::mat3(transform)) < 0.0f) {
    for (size_t t = firstIndex; t + 2 < into.indices.size(); t += 3)
      std::swap(into.indices[t + 1], into.indices[t + 2]);
  }
}

MeshData MeshBuilder::Faceted(const MeshData& mesh) {
  MeshData out;
  out.cellSize = mesh.cellSize;
  // Rounds down to whole triangles, so 8 indices give 6.
  const size_t count = mesh.indices.empty() ? mesh.positions.size() / 3 * 3 : mesh.indices.size() / 3 * 3;
  auto index = [&](size_t k) { return mesh.indices.empty() ? uint32_t(k) : mesh.indices[k]; };
  for (size_t k = 0; k < count; k += 3) {
    const uint32_t ia = index(k), ib = index(k + 1), ic = index(k + 2);
    const glm::vec3 a = mesh.positions[ia], b = mesh.positions[ib], c = mesh.positions[ic];
    // The cross product points to the side from which the triangle runs counter-clockwise, so the
    // normal follows the winding and the mesh's old normals are not used.
    const glm::vec3 cross = glm::cross(b - a, c - a);
    const float len = glm::length(cross);
    if (len < 1e-12f) continue;  // degenerate (a pole's collapsed triangle): nothing to shade
    const glm::vec3 n = cross / len;
    // Nothing is shared between triangles, as a shared vertex could hold only one normal. A box's
    // 12 triangles become 36 vertices, indexed in plain order.
    for (uint32_t i : {ia, ib, ic}) {
      AddVertex(out, mesh.positions[i], n, i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0.0f),
                i < mesh.colours.size() ? mesh.colours[i] : glm::vec4(1.0f));
      out.indices.push_back(uint32_t(out.positions.size() - 1));
    }
  }
  return out;
}

void MeshBuilder::SetColour(MeshData& mesh, glm::vec4 colour) {
  // Replaces the whole array, so it also suits a mesh that had no colours or too few.
  mesh.colours.assign(mesh.positions.size(), colour);
}

} // namespace fw
