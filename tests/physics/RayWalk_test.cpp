// The closed-form ray tests find the first entry into turned spheres, boxes and capsules: checked against a
// march along each ray with the shape's signed distance. (Bullet's own convex cast, which they replace, is off by
// millimetres on most hits and by much more on grazing ones.)
#include "platform/physics/RayWalk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace fw {
namespace {

// One shape under test with the measure to check it by. The distance function casts the shape to a
// concrete type without checking, so it must match what make builds.
struct ShapeCase {
  const char* name;
  std::function<std::unique_ptr<btCollisionShape>()> make;
  std::function<float(const btCollisionShape&, const btVector3&)> distance; // signed, in the shape's frame
};

// Finds the point of the capsule's core segment nearest to p by clamping p along the capsule's
// axis, then subtracts the radius. With radius 0.7 and half height 1, the point (0, 2, 0) clamps
// to (0, 1, 0) and lies 1 - 0.7 = 0.3 outside.
float CapsuleDistance(const btCollisionShape& s, const btVector3& p) {
  const auto& c = static_cast<const btCapsuleShape&>(s);
  btVector3 core(0, 0, 0);
  core[c.getUpAxis()] = std::clamp(p[c.getUpAxis()], -c.getHalfHeight(), c.getHalfHeight());
  return (p - core).length() - c.getRadius();
}

// Outside, the distance is the length of the positive excesses over the half extents; inside, it
// is the excess closest to zero, which is negative. For half extents (1.5, 0.4, 2), the point
// (2.5, 0, 0) gives 1 and the centre gives -0.4. The extents include the margin, because that is
// the full size of the box.
float BoxDistance(const btCollisionShape& s, const btVector3& p) {
  const btVector3 h = static_cast<const btBoxShape&>(s).getHalfExtentsWithMargin();
  const btVector3 q = p.absolute() - h;
  const btVector3 out(std::max(q.x(), 0.0f), std::max(q.y(), 0.0f), std::max(q.z(), 0.0f));
  return out.length() + std::min(std::max({q.x(), q.y(), q.z()}), 0.0f);
}

TEST(RayWalk, ClosedFormRaysFindTheFirstEntry) {
  const auto sphere = [](const btCollisionShape& s, const btVector3& p) {
    return p.length() - static_cast<const btSphereShape&>(s).getRadius();
  };
  const ShapeCase shapes[] = {
      {"sphere", [] { return std::make_unique<btSphereShape>(1.3f); }, sphere},
      {"box", [] { return std::make_unique<btBoxShape>(btVector3(1.5f, 0.4f, 2.0f)); }, BoxDistance},
      {"box with a small margin",
       [] {
         auto box = std::make_unique<btBoxShape>(btVector3(0.6f, 1.0f, 0.3f));
         box->setMargin(0.02f);
         return box;
       },
       BoxDistance},
      {"capsule along y", [] { return std::make_unique<btCapsuleShape>(0.7f, 2.0f); }, CapsuleDistance},
      {"capsule along x", [] { return std::make_unique<btCapsuleShapeX>(0.5f, 3.0f); }, CapsuleDistance},
      {"capsule along z", [] { return std::make_unique<btCapsuleShapeZ>(1.1f, 0.8f); }, CapsuleDistance},
  };
  // The fixed seed repeats the same rays from run to run. All shapes draw from this one generator,
  // so adding or reordering shapes changes the rays of those after them.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> coord(-4.0f, 4.0f), unit(-1.0f, 1.0f);
  constexpr int kMarch = 4000;
  for (const ShapeCase& c : shapes) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<btCollisionShape> shape = c.make();
    btCollisionObject object;
    object.setCollisionShape(shape.get());
    const btTransform placed(btQuaternion(btVector3(0.3f, 0.5f, -0.2f).normalized(), 0.9f), btVector3(1, -0.5f, 2));
    object.setWorldTransform(placed);
    // Moves the world point into the shape's frame. The placement only turns and shifts, so the
    // distance found there is also the distance in the world.
    const auto distanceAt = [&](const btVector3& world) { return c.distance(*shape, placed.invXform(world)); };
    int hits = 0, misses = 0;
    for (int i = 0; i < 300; ++i) {
      // Rays aimed near the shape, so that most of them hit it or pass close by.
      const btVector3 from = placed.getOrigin() + btVector3(coord(rng), coord(rng), coord(rng));
      // The target lies beyond the centre, opposite the start, with a random spread of up to 2.5
      // on each axis. With no spread, a start 4 to one side ends 2 to the other side and passes
      // through the centre.
      const btVector3 to = placed.getOrigin() + btVector3(unit(rng), unit(rng), unit(rng)) * 2.5f +
                           (placed.getOrigin() - from) * 0.5f;
      RayEntry entry;
      const RayShapeTest got = RayAgainstShape(object, from, to, 1.0f, &entry);
      ASSERT_NE(got, RayShapeTest::Unsupported);
      // A ray that starts inside has no entry to find, while the march would report one at
      // fraction 0, so these rays are checked separately and skipped.
      if (distanceAt(from) <= 0.0f) {
        EXPECT_EQ(got, RayShapeTest::Miss) << "ray " << i << " starts inside";
        continue;
      }
      // -1 means that no entry has been found, since real fractions run from 0 to 1. The march
      // goes on after the first entry because closest must cover the whole ray for the graze
      // check.
      float first = -1.0f, closest = 1e9f;
      for (int k = 0; k <= kMarch; ++k) {
        const float d = distanceAt(from + (to - from) * (static_cast<float>(k) / kMarch));
        closest = std::min(closest, d);
        if (d <= 0.0f && first < 0.0f) first = static_cast<float>(k) / kMarch;
      }
      // World distance between two samples. The signed distance cannot change by more than this
      // from one sample to the next, so a closest value of at least one step, on either side of
      // zero, settles whether the ray hits.
      const float step = (to - from).length() / kMarch;
      if (std::abs(closest) < step) continue; // a graze: the march cannot tell whether it touches
      ASSERT_EQ(got == RayShapeTest::Hit, first >= 0.0f) << "ray " << i;
      if (first < 0.0f) {
        ++misses;
        continue;
      }
      ++hits;
      // The march names the first sample at or after the true entry, so it can be late by up to
      // 1/4000. The extra half sample leaves room for rounding.
      EXPECT_NEAR(entry.fraction, first, 1.5f / kMarch) << "ray " << i;
      const btVector3 point = from + (to - from) * entry.fraction;
      const btVector3 e(2e-4f, 0, 0), f(0, 2e-4f, 0), g(0, 0, 2e-4f);
      // Central differences of the signed distance point straight out of the surface. Their common
      // divisor is left out because only the direction is used; 0.99 allows about 8 degrees for
      // rounding and for points close to an edge.
      const btVector3 gradient(distanceAt(point + e) - distanceAt(point - e), distanceAt(point + f) - distanceAt(point - f),
                               distanceAt(point + g) - distanceAt(point - g));
      EXPECT_GT(entry.normal.dot(gradient.normalized()), 0.99f) << "ray " << i << ": the outward normal";
      EXPECT_NEAR(entry.normal.length(), 1.0f, 1e-4f);
    }
    // Inside starts and grazes count as neither, so these minimums keep the test from passing with
    // hardly any ray compared.
    EXPECT_GT(hits, 60);
    EXPECT_GT(misses, 30);
  }
}

// The walk through a broadphase keeps Bullet's rules: the callback picks the colliders, a closest-hit query
// keeps the nearest, and a shape that holds the origin is not hit.
TEST(RayWalk, WalksTheBroadphaseForTheNearestAcceptedHit) {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher(&config);
  btDbvtBroadphase broadphase;
  btCollisionWorld world(&dispatcher, &broadphase, &config);
  btSphereShape around(2.0f), skipped(0.5f), near(0.5f), far(0.5f);
  btCollisionObject objects[4];
  // Along the ray from 0 to 10 on x, the first sphere holds the origin, the second would be
  // entered at 1.5, the third at 3.5 and the fourth at 7.5. The expected answer is therefore the
  // third, at 3.5 / 10 = 0.35.
  const std::pair<btCollisionShape*, btVector3> placed[4] = {
      {&around, {0, 0, 0}}, {&skipped, {2, 0, 0}}, {&near, {4, 0, 0}}, {&far, {8, 0, 0}}};
  for (int i = 0; i < 4; ++i) {
    objects[i].setCollisionShape(placed[i].first);
    objects[i].setWorldTransform(btTransform(btQuaternion::getIdentity(), placed[i].second));
    // The index is what SkipOne looks at to turn down the second sphere. Shape and transform are
    // set before the object is added, because adding it computes its bounds from them.
    objects[i].setUserIndex(i);
    world.addCollisionObject(&objects[i]);
  }
  world.updateAabbs();
  struct SkipOne : btCollisionWorld::ClosestRayResultCallback {
    using ClosestRayResultCallback::ClosestRayResultCallback;
    // Replaces Bullet's usual group and mask test, so every object but number 1 is accepted.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      return static_cast<btCollisionObject*>(proxy->m_clientObject)->getUserIndex() != 1;
    }
  };
  const btVector3 from(0, 0, 0), to(10, 0, 0);
  SkipOne result(from, to);
  RayWalk walk(from, to, result);
  broadphase.rayTest(from, to, walk);
  ASSERT_TRUE(result.hasHit());
  EXPECT_EQ(result.m_collisionObject, &objects[2]);
  EXPECT_NEAR(result.m_closestHitFraction, 0.35f, 1e-5f);
  // The ray travels along +x and meets the near side of the sphere, whose outward normal points
  // back at the origin.
  EXPECT_NEAR(result.m_hitNormalWorld.x(), -1.0f, 1e-5f);
  // The objects are declared after the world and so are destroyed before it. They have to be taken
  // out first, or the world's destructor would reach for objects that no longer exist.
  for (auto& o : objects) world.removeCollisionObject(&o);
}

} // namespace
} // namespace fw
