/*
 * Turns each object the broadphase offers along a ray into a closed-form hit, a miss, or a
 * fallback to Bullet's own ray test. RayWalk::process filters the object and calls
 * RayAgainstShape, which moves the segment into the shape's local space and picks the solver for
 * that shape. The solvers work on o + t·d with d left unnormalised, so t stays a fraction of the
 * whole segment. The closest fraction held by the result callback is shared between objects and
 * limits each later test.
 */
#include "platform/physics/RayWalk.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace fw {

namespace {

// First t in [0, tMax] where the point o + t·d enters the sphere of radius r about the origin; o lies outside.
bool EnterSphere(const btVector3& o, const btVector3& d, btScalar r, btScalar tMax, btScalar* t) {
  // Solves a·t² + 2b·t + c = 0 and takes the smaller root, the entry. With r = 1, o = (-3, 0, 0),
  // d = (10, 0, 0): a = 100, b = -30, c = 8, disc = 100, so hit = (30 - 10) / 100 = 0.2.
  const btScalar a = d.length2();
  const btScalar b = o.dot(d);
  const btScalar c = o.length2() - r * r;
  if (b >= 0 || a <= 0) return false; // heading away
  const btScalar disc = b * b - a * c;
  if (disc < 0) return false;
  const btScalar hit = (-b - std::sqrt(disc)) / a;
  // The root is negative when Capsule passes an origin that lies within the side circle but beyond
  // an end; the round ends then decide.
  if (hit < 0 || hit > tMax) return false;
  *t = hit;
  return true;
}

RayShapeTest Sphere(btScalar r, const btVector3& o, const btVector3& d, btScalar tMax, btScalar* t, btVector3* n) {
  if (o.length2() <= r * r) return RayShapeTest::Miss;
  if (!EnterSphere(o, d, r, tMax, t)) return RayShapeTest::Miss;
  *n = (o + d * *t) / r;
  return RayShapeTest::Hit;
}

RayShapeTest Box(const btVector3& h, const btVector3& o, const btVector3& d, btScalar tMax, btScalar* t,
                 btVector3* n) {
  if (std::abs(o.x()) <= h.x() && std::abs(o.y()) <= h.y() && std::abs(o.z()) <= h.z()) return RayShapeTest::Miss;
  btScalar enter = 0, exit = tMax;
  int axis = -1;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to these two faces never crosses them: it runs between them throughout or
    // misses. Skipping it also keeps zero out of the divisions.
    if (d[i] == 0) {
      if (std::abs(o[i]) > h[i]) return RayShapeTest::Miss;
      continue;
    }
    btScalar near = (-h[i] - o[i]) / d[i], far = (h[i] - o[i]) / d[i];
    if (near > far) std::swap(near, far);
    // The ray is inside once it has crossed the last of the three near faces, so the largest near
    // wins and its axis gives the normal. With h = (1, 1, 1), o = (-3, 0, 0), d = (10, 0, 0), X
    // gives near 0.2 and far 0.4, hence t = 0.2 and normal (-1, 0, 0).
    if (near > enter) {
      enter = near;
      axis = i;
    }
    exit = std::min(exit, far);
    if (enter > exit) return RayShapeTest::Miss;
  }
  if (axis < 0) return RayShapeTest::Miss; // only possible from inside, which was ruled out
  *t = enter;
  *n = btVector3(0, 0, 0);
  (*n)[axis] = d[axis] < 0 ? 1 : -1;
  return RayShapeTest::Hit;
}

// A capsule along `axis`: the segment from -half to +half swept by r.
RayShapeTest Capsule(int axis, btScalar r, btScalar half, const btVector3& o, const btVector3& d, btScalar tMax,
                     btScalar* t, btVector3* n) {
  const btScalar along = std::clamp(o[axis], -half, half);
  btVector3 nearest(0, 0, 0);
  nearest[axis] = along;
  if ((o - nearest).length2() <= r * r) return RayShapeTest::Miss;
  bool found = false;
  btScalar best = tMax;
  btVector3 normal;
  // The side: the circle across the axis, where the point is between the two ends.
  btVector3 oc = o, dc = d;
  oc[axis] = 0;
  dc[axis] = 0;
  btScalar side;
  // A ray along the axis has dc = 0 and fails here, leaving the round ends to answer.
  if (EnterSphere(oc, dc, r, best, &side)) {
    const btScalar at = o[axis] + d[axis] * side;
    if (at >= -half && at <= half) {
      best = side;
      normal = (oc + dc * side) / r;
      found = true;
    }
  }
  // The two round ends.
  for (const btScalar end : {-half, half}) {
    btVector3 centre(0, 0, 0);
    centre[axis] = end;
    btScalar cap;
    // After a side hit a cap must be strictly nearer, which drops entries into the half of an end
    // sphere that is buried in the capsule.
    if (EnterSphere(o - centre, d, r, best, &cap) && (!found || cap < best)) {
      best = cap;
      normal = (o - centre + d * cap) / r;
      found = true;
    }
  }
  if (!found) return RayShapeTest::Miss;
  *t = best;
  *n = normal;
  return RayShapeTest::Hit;
}

} // namespace

RayShapeTest RayAgainstShape(const btCollisionObject& object, const btVector3& from, const btVector3& to,
                             btScalar maxFraction, RayEntry* entry) {
  const btCollisionShape* shape = object.getCollisionShape();
  const int type = shape->getShapeType();
  if (type != SPHERE_SHAPE_PROXYTYPE && type != BOX_SHAPE_PROXYTYPE && type != CAPSULE_SHAPE_PROXYTYPE)
    return RayShapeTest::Unsupported;
  const btTransform& world = object.getWorldTransform();
  const btVector3 o = world.invXform(from);
  // The transform only turns and shifts, so a local fraction holds in the world too and the normal
  // needs just the basis.
  const btVector3 d = world.invXform(to) - o;
  btScalar t = 0;
  btVector3 n;
  RayShapeTest result;
  if (type == SPHERE_SHAPE_PROXYTYPE) {
    result = Sphere(static_cast<const btSphereShape*>(shape)->getRadius(), o, d, maxFraction, &t, &n);
  } else if (type == BOX_SHAPE_PROXYTYPE) {
    result = Box(static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin(), o, d, maxFraction, &t, &n);
  } else {
    const auto* capsule = static_cast<const btCapsuleShape*>(shape);
    result = Capsule(capsule->getUpAxis(), capsule->getRadius(), capsule->getHalfHeight(), o, d, maxFraction, &t, &n);
  }
  if (result == RayShapeTest::Hit) *entry = {t, world.getBasis() * n};
  return result;
}

RayWalk::RayWalk(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& result)
    : from_(from), to_(to), result_(result) {
  fromTransform_.setIdentity();
  fromTransform_.setOrigin(from);
  toTransform_.setIdentity();
  toTransform_.setOrigin(to);
  // What the broadphase's tree walk needs: the unit direction's inverse and signs, and the length.
  const btVector3 dir = (to - from).normalized();
  for (int i = 0; i < 3; ++i) {
    // The large value stands in for 1/0 on an axis the ray does not move along.
    m_rayDirectionInverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[i];
    m_signs[i] = m_rayDirectionInverse[i] < 0;
  }
  m_lambda_max = dir.dot(to - from);
}

bool RayWalk::process(const btBroadphaseProxy* proxy) {
  if (result_.m_closestHitFraction == 0) return false; // nothing can come nearer
  auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
  if (!result_.needsCollision(object->getBroadphaseHandle())) return true;
  RayEntry entry;
  // A callback that lowers its closest fraction on a hit makes later objects beat it; one that
  // leaves it alone collects hits at any distance.
  switch (RayAgainstShape(*object, from_, to_, result_.m_closestHitFraction, &entry)) {
  case RayShapeTest::Hit: {
    btCollisionWorld::LocalRayResult local(object, nullptr, entry.normal, entry.fraction);
    result_.addSingleResult(local, true);
    break;
  }
  case RayShapeTest::Miss: break;
  case RayShapeTest::Unsupported:
    btCollisionWorld::rayTestSingle(fromTransform_, toTransform_, object, object->getCollisionShape(),
                                    object->getWorldTransform(), result_);
    break;
  }
  return true;
}

} // namespace fw
