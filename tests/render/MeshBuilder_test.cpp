/*
 * Checks that generated meshes are sound before they reach the renderer: matching array sizes,
 * valid indices, unit normals, expected bounds and outward winding. One parameterised test takes a
 * list of closed shapes, including a box mirrored through Append, and runs the same checks on
 * each. Separate tests cover Plane, which is open and follows a height function, and the index
 * offsets Append has to add when it joins two meshes.
 */
#include "platform/render/MeshBuilder.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <string>

namespace {

using fw::MeshBuilder;
using fw::MeshData;

struct Shape {
  std::string name;
  // A function rather than a finished mesh, so the shape is built while its test runs and not
  // while gtest registers the parameters.
  std::function<MeshData()> make;
  glm::vec3 halfExtent;  // expected bounding half-size (segment counts a multiple of 4 reach it)
};

// Checks every shape for the faults that show on screen: indices out of range, normals not of unit length, and
// triangles wound against their normals (which back-face culling would drop, leaving holes).
class ShapeTest : public ::testing::TestWithParam<Shape> {};

TEST_P(ShapeTest, IsWellFormedAndFacesOutward) {
  const MeshData m = GetParam().make();
  // These are ASSERTs because the loops below index the arrays with each other's positions;
  // carrying on after a mismatch would read out of bounds.
  ASSERT_FALSE(m.positions.empty());
  ASSERT_EQ(m.normals.size(), m.positions.size());
  ASSERT_EQ(m.colours.size(), m.positions.size());
  ASSERT_EQ(m.uvs.size(), m.positions.size());
  ASSERT_EQ(m.indices.size() % 3, 0u);
  for (uint32_t i : m.indices) ASSERT_LT(i, m.positions.size());

  // The bounds start inside out, so the first vertex replaces both.
  glm::vec3 lo(1e9f), hi(-1e9f);
  for (size_t i = 0; i < m.positions.size(); ++i) {
    EXPECT_NEAR(glm::length(m.normals[i]), 1.0f, 1e-4f) << "vertex " << i;
    lo = glm::min(lo, m.positions[i]);
    hi = glm::max(hi, m.positions[i]);
  }
  const glm::vec3 half = GetParam().halfExtent;
  for (int a = 0; a < 3; ++a) {
    EXPECT_NEAR(hi[a], half[a], 1e-3f) << "axis " << a;
    EXPECT_NEAR(lo[a], -half[a], 1e-3f) << "axis " << a;
  }

  int proper = 0;
  for (size_t t = 0; t < m.indices.size(); t += 3) {
    const glm::vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]], c = m.positions[m.indices[t + 2]];
    const glm::vec3 face = glm::cross(b - a, c - a);
    // Where two corners meet in one point the cross product is nearly zero and has no direction to
    // test.
    if (glm::length(face) < 1e-8f) continue;  // collapsed at a pole
    // Only the sign of the dot product matters, so the sum of the three normals serves as their
    // average without being scaled.
    const glm::vec3 n = m.normals[m.indices[t]] + m.normals[m.indices[t + 1]] + m.normals[m.indices[t + 2]];
    EXPECT_GT(glm::dot(face, n), 0.0f) << "triangle " << t / 3 << " winds against its normals";
    // Closed shapes centred on the origin face away from it.
    EXPECT_GT(glm::dot(face, (a + b + c) / 3.0f), -1e-5f) << "triangle " << t / 3 << " faces inward";
    ++proper;
  }
  // Guards against a mesh whose triangles are all collapsed, which would skip every winding check
  // and pass.
  EXPECT_GT(proper, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeTest,
    ::testing::Values(Shape{"box", [] { return MeshBuilder::Box({2, 4, 6}); }, {1, 2, 3}},
                      Shape{"sphere", [] { return MeshBuilder::Sphere(1.5f, 12, 8); }, {1.5f, 1.5f, 1.5f}},
                      Shape{"cylinder", [] { return MeshBuilder::Cylinder(0.5f, 3.0f, 12); }, {0.5f, 1.5f, 0.5f}},
                      Shape{"cone", [] { return MeshBuilder::Cone(1.0f, 2.0f, 8); }, {1.0f, 1.0f, 1.0f}},
                      Shape{"capsule", [] { return MeshBuilder::Capsule(0.5f, 3.0f, 12, 3); }, {0.5f, 1.5f, 0.5f}},
                      Shape{"faceted sphere", [] { return MeshBuilder::Faceted(MeshBuilder::Sphere(1.0f, 8, 6)); },
                            {1.0f, 1.0f, 1.0f}},
                      Shape{"mirrored box",
                            [] {
                              MeshData m;
                              // A scale of -1 on one axis reverses the order in which corners run
                              // round a triangle. The shape passes only if Append makes up for
                              // that.
                              MeshBuilder::Append(m, MeshBuilder::Box({2, 2, 2}),
                                                  glm::scale(glm::mat4(1.0f), glm::vec3(-1, 1, 1)));
                              return m;
                            },
                            {1, 1, 1}}),
    [](const auto& info) {
      // gtest allows only letters, digits and underscores in parameter names, so "faceted sphere"
      // becomes "faceted_sphere".
      std::string n = info.param.name;
      for (char& ch : n)
        if (ch == ' ') ch = '_';
      return n;
    });

TEST(MeshBuilderTest, PlaneFollowsTheHeightFieldAndFacesUp) {
  const auto height = [](float x, float z) { return 0.1f * x + 0.2f * z; };
  // The colour function receives the height as its third argument and stores it as red, so the
  // colour check below shows that it was given the vertex's own height.
  const MeshData m = MeshBuilder::Plane(10.0f, 4.0f, 5, 2, height,
                                        [](float, float, float y) { return glm::vec4(y, 0, 0, 1); });
  // 5 by 2 cells share their corners: 6 x 3 = 18 vertices, and two triangles per cell make 60
  // indices.
  ASSERT_EQ(m.positions.size(), 6u * 3u);
  ASSERT_EQ(m.indices.size(), 5u * 2u * 6u);
  // For a height h(x, z) the normal points along (-dh/dx, 1, -dh/dz). The field is linear, so this
  // one normal holds at every vertex, edges included.
  const glm::vec3 slopeNormal = glm::normalize(glm::vec3(-0.1f, 1.0f, -0.2f));
  for (size_t i = 0; i < m.positions.size(); ++i) {
    const glm::vec3 p = m.positions[i];
    EXPECT_NEAR(p.y, height(p.x, p.z), 1e-5f);
    EXPECT_NEAR(m.colours[i].r, p.y, 1e-5f);
    EXPECT_NEAR(glm::dot(m.normals[i], slopeNormal), 1.0f, 1e-4f);
  }
  for (size_t t = 0; t < m.indices.size(); t += 3) {
    const glm::vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]], c = m.positions[m.indices[t + 2]];
    // A positive y means the corners run counter-clockwise seen from above.
    EXPECT_GT(glm::cross(b - a, c - a).y, 0.0f) << "triangle " << t / 3 << " faces down";
  }
}

TEST(MeshBuilderTest, AppendTransformsAndOffsetsIndices) {
  MeshData m = MeshBuilder::Box({1, 1, 1});
  const size_t before = m.positions.size();
  MeshBuilder::Append(m, MeshBuilder::Box({1, 1, 1}), glm::translate(glm::mat4(1.0f), glm::vec3(10, 0, 0)));
  ASSERT_EQ(m.positions.size(), 2 * before);
  // Both boxes have equally many indices, so the second half belongs to the appended one. Its
  // vertices lie between x 9.5 and 10.5, while an index without the offset would land on the first
  // box, at 0.5 or less.
  for (size_t t = m.indices.size() / 2; t < m.indices.size(); ++t) {
    ASSERT_GE(m.indices[t], before);
    EXPECT_GT(m.positions[m.indices[t]].x, 9.0f);
  }
}

} // namespace
