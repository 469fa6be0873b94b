// RoundPairAlgorithm: Bullet's narrowphase for a sphere or capsule against a sphere or capsule, and for a sphere
// against a box, in closed form.
//
// Bullet meets these pairs with its general convex algorithm (GJK, and EPA once the shapes overlap), which is
// by far the dearest part of a battle's step: the player's large trigger spheres overlap the dinosaurs'
// capsules most of the time. Both shapes are a segment (a point for a sphere) swept by a radius, so the
// nearest points of the two segments give the exact distance, normal and contact point at a fraction of the
// cost. A sphere and a box meet at the box's nearest point to the sphere's centre (the player's trigger spheres
// overlap the obstacles' boxes around it in every step). Contacts are reported up to the manifold's breaking
// threshold, as the convex algorithm reports them, so pairs start and stop touching at the same distances.
//
// Register it on a dispatcher for the pairs it serves (the dispatcher must not outlive it):
//   fw::RoundPairAlgorithm::Register(dispatcher);
#pragma once

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>

class btCollisionDispatcher;
class btPersistentManifold;

namespace fw {

class RoundPairAlgorithm final : public btActivatingCollisionAlgorithm {
public:
  RoundPairAlgorithm(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* a,
                     const btCollisionObjectWrapper* b);
  ~RoundPairAlgorithm() override;

  void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                        const btDispatcherInfo& info, btManifoldResult* result) override;
  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    return 1.0f; // no continuous collision
  }
  void getAllContactManifolds(btManifoldArray& manifolds) override;

  // Serves sphere–capsule and sphere–box (both orders) and capsule–capsule pairs of `dispatcher` from now on.
  static void Register(btCollisionDispatcher& dispatcher);

private:
  btPersistentManifold* manifold_ = nullptr;
};

} // namespace fw
