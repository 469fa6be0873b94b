/*
 * Computes contacts for sphere-capsule, capsule-capsule and sphere-box pairs directly instead of
 * through Bullet's general convex algorithm. Register puts one factory into the dispatcher, which
 * then builds a RoundPairAlgorithm for a matching pair. On each processCollision call, round pairs
 * are reduced to the nearest points of two swept segments and box pairs to the nearest point of
 * the box, giving at most one new contact. That contact goes into a manifold the algorithm holds
 * for its whole life, so earlier points persist between calls until a refresh drops them.
 */
#include "platform/physics/RoundPairAlgorithm.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>

namespace fw {

namespace {

// A shape as the segment [from, to] in the world, swept by `radius`.
struct SweptSegment {
  btVector3 from, to;
  btScalar radius = 0.0f;
};

// Accepts capsules and spheres only: whatever is not a capsule is cast to a sphere. A sphere
// becomes a segment of zero length, which NearestPoints handles as a point.
SweptSegment SegmentOf(const btCollisionObjectWrapper& w) {
  const btTransform& t = w.getWorldTransform();
  const btCollisionShape* shape = w.getCollisionShape();
  if (shape->getShapeType() == CAPSULE_SHAPE_PROXYTYPE) {
    const auto* capsule = static_cast<const btCapsuleShape*>(shape);
    btVector3 half(0.0f, 0.0f, 0.0f);
    // The half height leaves out the round ends, so the segment joins the centres of the two end
    // spheres.
    half[capsule->getUpAxis()] = capsule->getHalfHeight();
    return {t * -half, t * half, capsule->getRadius()};
  }
  const btVector3 centre = t.getOrigin();
  return {centre, centre, static_cast<const btSphereShape*>(shape)->getRadius()};
}

// The nearest points of segments [p1, q1] and [p2, q2] (Ericson, Real-Time Collision Detection, 5.1.9).
void NearestPoints(const SweptSegment& a, const SweptSegment& b, btVector3& onA, btVector3& onB) {
  // Compared with squared lengths, so a segment shorter than about 1e-6 counts as a point and is
  // never divided by.
  constexpr btScalar kEps = 1e-12f;
  const btVector3 d1 = a.to - a.from, d2 = b.to - b.from, r = a.from - b.from;
  const btScalar lenA = d1.dot(d1), lenB = d2.dot(d2), f = d2.dot(r);
  btScalar s = 0.0f, t = 0.0f;
  if (lenA <= kEps && lenB <= kEps) {
    // two points
  } else if (lenA <= kEps) {
    t = std::clamp(f / lenB, btScalar(0), btScalar(1));
  } else {
    const btScalar c = d1.dot(r);
    if (lenB <= kEps) {
      s = std::clamp(-c / lenA, btScalar(0), btScalar(1));
    } else {
      const btScalar cross = d1.dot(d2);
      const btScalar denom = lenA * lenB - cross * cross;
      // Parallel segments have no single nearest pair and a denom near zero, so s starts at 0 and
      // t follows from it.
      s = denom > kEps ? std::clamp((cross * f - c * lenB) / denom, btScalar(0), btScalar(1)) : btScalar(0);
      t = (cross * s + f) / lenB;
      // When t leaves the segment it is clamped and s is solved again for that end. For a from (0,
      // 0, 0) to (2, 0, 0) and b from (3, 1, 0) to (3, 3, 0), s is 1.5 cut to 1 and t is -0.5 cut
      // to 0; solving again keeps s = 1, giving (2, 0, 0) and (3, 1, 0).
      if (t < 0.0f) {
        t = 0.0f;
        s = std::clamp(-c / lenA, btScalar(0), btScalar(1));
      } else if (t > 1.0f) {
        t = 1.0f;
        s = std::clamp((cross - c) / lenA, btScalar(0), btScalar(1));
      }
    }
  }
  onA = a.from + d1 * s;
  onB = b.from + d2 * t;
}

// The nearest point of box `box` (the whole box, margin included, with sharp edges as the convex algorithm has
// it) to a sphere around `centre`: the normal from the box toward the centre, the point on the box's surface, and
// the distance between the surfaces (negative when they overlap).
void SphereAgainstBox(const btCollisionObjectWrapper& box, const btVector3& centre, btScalar radius,
                      btVector3& normal, btVector3& onBox, btScalar& distance) {
  const btTransform& t = box.getWorldTransform();
  const btVector3 half = static_cast<const btBoxShape*>(box.getCollisionShape())->getHalfExtentsWithMargin();
  const btVector3 local = t.invXform(centre);
  btVector3 closest = local;
  // Clamping in the box's own space leaves a centre inside the box unchanged, so a zero offset
  // below means inside or exactly on the surface.
  for (int i = 0; i < 3; ++i) closest[i] = std::clamp(local[i], -half[i], half[i]);
  const btVector3 out = local - closest;
  const btScalar length = out.length();
  btVector3 n;
  if (length > SIMD_EPSILON) {
    n = out / length;
    distance = length - radius;
  } else {
    // The centre is inside: it leaves through the nearest face.
    int axis = 0;
    // The smallest gap to a face wins, and a tie keeps the lower axis. With half = (1, 2, 3),
    // local = (0.5, 0, 0) and radius 0.25 the gaps are 0.5, 2 and 3, so the normal is +X, the
    // surface point has x = 1 and the distance is -0.5 - 0.25 = -0.75.
    for (int i = 1; i < 3; ++i)
      if (half[i] - std::abs(local[i]) < half[axis] - std::abs(local[axis])) axis = i;
    n = btVector3(0.0f, 0.0f, 0.0f);
    n[axis] = local[axis] < 0.0f ? -1.0f : 1.0f;
    closest[axis] = n[axis] * half[axis];
    distance = -(half[axis] - std::abs(local[axis])) - radius;
  }
  normal = t.getBasis() * n;
  onBox = t * closest;
}

struct CreateFunc final : btCollisionAlgorithmCreateFunc {
  btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                 const btCollisionObjectWrapper* a,
                                                 const btCollisionObjectWrapper* b) override {
    // The memory belongs to the dispatcher, which takes it back through its own free call, so the
    // algorithm must never be deleted directly.
    void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(RoundPairAlgorithm));
    return new (memory) RoundPairAlgorithm(ci, a, b);
  }
};

} // namespace

RoundPairAlgorithm::RoundPairAlgorithm(const btCollisionAlgorithmConstructionInfo& ci,
                                       const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b)
    : btActivatingCollisionAlgorithm(ci, a, b),
      manifold_(m_dispatcher->getNewManifold(a->getCollisionObject(), b->getCollisionObject())) {}

RoundPairAlgorithm::~RoundPairAlgorithm() {
  // The manifold came from this dispatcher and has to go back to it, or it would stay in the
  // dispatcher's list after the pair is gone.
  if (manifold_) m_dispatcher->releaseManifold(manifold_);
}

void RoundPairAlgorithm::processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                                          const btDispatcherInfo&, btManifoldResult* result) {
  // The result needs its manifold before any point is added or refreshed.
  result->setPersistentManifold(manifold_);
  const bool boxA = a->getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE;
  // Both orders of a sphere-box pair arrive here, so the box may be either side. The other shape
  // is cast to a sphere unchecked, which holds only while Register pairs boxes with nothing but
  // spheres.
  if (boxA || b->getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE) {
    const btCollisionObjectWrapper& box = boxA ? *a : *b;
    const btCollisionObjectWrapper& ball = boxA ? *b : *a;
    const btScalar radius = static_cast<const btSphereShape*>(ball.getCollisionShape())->getRadius();
    const btVector3 centre = ball.getWorldTransform().getOrigin();
    btVector3 normal, onBox;
    btScalar distance;
    SphereAgainstBox(box, centre, radius, normal, onBox, distance);
    // Too far apart for a new contact, but old points still need the refresh, which removes those
    // that have separated.
    if (distance > manifold_->getContactBreakingThreshold() + result->m_closestPointDistanceThreshold) {
      result->refreshContactPoints();
      return;
    }
    // As below: the normal points from b towards a, the point lies on b's surface.
    if (boxA)
      result->addContactPoint(-normal, centre - normal * radius, distance);
    else
      result->addContactPoint(normal, onBox, distance);
    result->refreshContactPoints();
    return;
  }
  const SweptSegment sa = SegmentOf(*a), sb = SegmentOf(*b);
  btVector3 onA, onB;
  NearestPoints(sa, sb, onA, onB);
  const btVector3 apart = onA - onB;
  const btScalar length = apart.length();
  const btScalar distance = length - sa.radius - sb.radius; // negative when they overlap
  if (distance > manifold_->getContactBreakingThreshold() + result->m_closestPointDistanceThreshold) {
    result->refreshContactPoints();
    return;
  }
  // The normal points from b towards a, the point lies on b's surface: Bullet's convention for a contact.
  const btVector3 normal = length > SIMD_EPSILON ? apart / length : btVector3(1.0f, 0.0f, 0.0f);
  result->addContactPoint(normal, onB + normal * sb.radius, distance);
  result->refreshContactPoints();
}

void RoundPairAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) {
  // The caller only borrows the manifold; the destructor still releases it.
  if (manifold_) manifolds.push_back(manifold_);
}

void RoundPairAlgorithm::Register(btCollisionDispatcher& dispatcher) {
  // The dispatcher keeps the bare pointer, so the factory must outlive it. It has no state of its
  // own, so several dispatchers can share it.
  static CreateFunc create;
  // The lookup depends on order, so each mixed pair is entered both ways round.
  dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE, &create);
  dispatcher.registerCollisionCreateFunc(CAPSULE_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &create);
  dispatcher.registerCollisionCreateFunc(CAPSULE_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE, &create);
  dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &create);
  dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &create);
}

} // namespace fw
