// RayWalk: a ray through Bullet's broadphase that meets spheres, boxes and capsules in closed form.
//
// Bullet tests a ray against any convex shape with a general convex cast (GJK), which costs several thousand
// instructions a shape; the battle's sensing rays start inside the caster's own capsule and triggers and pass
// the neighbours' on their way, so that cast was most of what a ray cost. These three shapes have exact
// answers: the first entry into the sphere, the box (its half extents with margin, sharp corners, as Bullet's
// box presents itself) or the capsule (a segment swept by the radius). Mesh shapes keep Bullet's own test.
//
// A shape that holds the ray's origin is not hit (rays leave the body they start in), which is also what
// Bullet's cast reports for a convex shape around the origin.
//
//   RayWalk walk(from, to, result); // result.needsCollision() picks the colliders, as for Bullet's rayTest
//   broadphase.rayTest(from, to, walk);
#pragma once

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

namespace fw {

// The first entry of the segment from→to into the shape, as a fraction of the segment and the outward normal
// at that point, both in world space.
struct RayEntry {
  btScalar fraction = 1;
  btVector3 normal{0, 0, 0};
};

enum class RayShapeTest {
  Unsupported, // not a sphere, box or capsule: ask Bullet
  Miss,
  Hit,
};

// Tests the shape of `object` (at its world transform) against the segment; only entries before `maxFraction`
// count.
RayShapeTest RayAgainstShape(const btCollisionObject& object, const btVector3& from, const btVector3& to,
                             btScalar maxFraction, RayEntry* entry);

class RayWalk final : public btBroadphaseRayCallback {
public:
  RayWalk(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& result);

  bool process(const btBroadphaseProxy* proxy) override;

private:
  btVector3 from_, to_;
  btTransform fromTransform_, toTransform_;
  btCollisionWorld::RayResultCallback& result_;
};

} // namespace fw
