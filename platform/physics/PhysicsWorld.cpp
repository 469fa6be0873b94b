// The collision world over Bullet.
//
// Sections: conversions and poses · collider records and pair rules · Bullet hooks (pair filter, dispatcher,
// ray callbacks) · the world's state · registration · building Bullet objects · sync, step, pull · events ·
// queries · the Physics facade.
//
// Every collider is its own Bullet object (no compounds): dynamic and kinematic bodies are btRigidBody, parts
// of a body are kinematic btRigidBody that follow their transforms, static colliders are plain
// btCollisionObject. Which pairs exist is decided here (PairAllowed), not by Bullet's group/mask scheme,
// because static colliders may move and static triggers must still see static solids.
#include "platform/physics/PhysicsWorld.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/RayWalk.h"
#include "platform/physics/RoundPairAlgorithm.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <map>
#include <unordered_map>
#include <utility>

namespace fw {

namespace {

// --- conversions and poses ---------------------------------------------------------------------------

btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
glm::quat ToGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

struct Pose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};
  bool operator==(const Pose&) const = default;
};

Pose MatrixPose(const Transform& t) {
  const glm::mat4 m = t.WorldMatrix();
  Pose p;
  p.position = glm::vec3(m[3]);
  glm::vec3 axes[3] = {glm::vec3(m[0]), glm::vec3(m[1]), glm::vec3(m[2])};
  for (int i = 0; i < 3; ++i) {
    p.scale[i] = glm::length(axes[i]);
    axes[i] = p.scale[i] > 1e-12f ? axes[i] / p.scale[i] : glm::vec3(i == 0, i == 1, i == 2);
  }
  p.rotation = glm::normalize(glm::quat_cast(glm::mat3(axes[0], axes[1], axes[2])));
  return p;
}

// The world pose composed up the chain from positions, rotations and scales, which costs a fraction of
// multiplying matrices (colliders are placed whenever their objects move). Exact while every ancestor's scale
// is uniform and positive, so that nothing shears; other chains decompose the world matrix.
Pose WorldPose(const Transform& t) {
  Pose p{t.localPosition(), t.localRotation(), t.localScale()};
  for (const GameObject* o = t.gameObject().parent(); o; o = o->parent()) {
    const Transform& up = o->transform();
    const glm::vec3& s = up.localScale();
    if (!(s.x > 0.0f) || s.x != s.y || s.y != s.z) return MatrixPose(t);
    p.position = up.localPosition() + up.localRotation() * (s.x * p.position);
    p.rotation = up.localRotation() * p.rotation;
    p.scale *= s.x;
  }
  if (!(p.scale.x > 0.0f && p.scale.y > 0.0f && p.scale.z > 0.0f)) return MatrixPose(t);
  p.rotation = glm::normalize(p.rotation);
  return p;
}

// Scale read back from a rotating matrix wobbles in its last bits; only a real change rebuilds a shape.
bool SameScale(const glm::vec3& a, const glm::vec3& b) {
  for (int i = 0; i < 3; ++i)
    if (std::abs(a[i] - b[i]) > 1e-5f * std::max(1.0f, std::abs(b[i]))) return false;
  return true;
}

// Unity-style drag (1/(1+drag·dt) per step) mapped to Bullet's damping ((1-d)^dt per step).
btScalar Damping(float drag) { return drag > 0.0f ? btScalar(1.0f - std::exp(-drag)) : btScalar(0.0f); }

constexpr float kTouchDistance = 0.01f; // a pair starts touching within this gap (the contact offset)
constexpr float kMinMass = 1e-4f;

// --- collider records and pair rules ------------------------------------------------------------------

enum class BodyKind : uint8_t {
  Static,    // no Rigidbody: still follows its transform
  Part,      // belongs to a Rigidbody elsewhere (another collider of its object, or an ancestor's)
  Kinematic, // the collider that is a kinematic Rigidbody
  Dynamic,   // the collider that is a dynamic Rigidbody
};

} // namespace

// Bullet's view of a collision mesh: its triangles (read in place) and the search tree over them. Kept with the
// mesh, so that colliders sharing a mesh share the tree.
struct CollisionMeshTree {
  explicit CollisionMeshTree(const CollisionMesh& mesh) : shape(Triangles(array, mesh), true) {}
  CollisionMeshTree(const CollisionMeshTree&) = delete;
  CollisionMeshTree& operator=(const CollisionMeshTree&) = delete;

  btTriangleIndexVertexArray array;
  btBvhTriangleMeshShape shape;

private:
  static btTriangleIndexVertexArray* Triangles(btTriangleIndexVertexArray& array, const CollisionMesh& mesh) {
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(mesh.indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh.indices.data());
    part.m_triangleIndexStride = 3 * sizeof(uint32_t);
    part.m_numVertices = static_cast<int>(mesh.positions.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh.positions.data());
    part.m_vertexStride = sizeof(glm::vec3);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    array.addIndexedMesh(part, PHY_INTEGER);
    return &array;
  }
};

namespace {

struct Proxy {
  uint32_t id = 0;
  Collider* collider = nullptr; // valid while registered: a collider leaves in OnDisable, before removal
  GameObject* object = nullptr;
  ObjectRef objectRef;
  BodyKind kind = BodyKind::Static;
  Ref<Rigidbody> body; // the Rigidbody this collider is or belongs to
  ObjectRef bodyOwner; // that Rigidbody's object; empty for static colliders
  bool dirty = true;   // the Bullet object must be (re)built

  // What the Bullet object was built from.
  ColliderShapeDesc desc;
  glm::vec3 scale{1.0f};
  bool trigger = false;
  int layer = 0;
  Pose pose;
  // Dynamic settings last applied.
  float mass = -1.0f, drag = -1.0f, angularDrag = -1.0f;
  int gravityMode = -1;
  glm::vec3 angularFactor{-1.0f};

  // The world pose of its transform as last worked out, and Transform::latestStamp() at that moment: the pose
  // holds while the transform chain's stamp is no newer. Most static colliders never move, and working the pose
  // out again for each of them (and for each body at rest) before every step and ray was a good part of a
  // headless battle.
  bool chainKnown = false;
  uint64_t chainStampSeen = 0;
  Pose chainPose;

  std::shared_ptr<const CollisionMesh> mesh;     // with its tree, shared by every collider of that mesh
  std::unique_ptr<btCollisionShape> shape;        // what the object uses, unless it is the mesh's shape itself
  std::unique_ptr<btCollisionObject> co;
  btRigidBody* rigid = nullptr; // co as a rigid body, when it is one
  bool inWorld = false;

  bool moving() const { return kind != BodyKind::Static; }
  bool movedByCode = false;  // a collider without a body whose transform has changed since it was placed
};

Proxy* ProxyOf(const btCollisionObject* co) { return co ? static_cast<Proxy*>(co->getUserPointer()) : nullptr; }
Proxy* ProxyOf(const btBroadphaseProxy* bp) {
  return bp ? ProxyOf(static_cast<const btCollisionObject*>(bp->m_clientObject)) : nullptr;
}

uint64_t PairKey(uint32_t a, uint32_t b) {
  if (a > b) std::swap(a, b);
  return (static_cast<uint64_t>(a) << 32) | b;
}

struct LayerMatrix {
  uint32_t ignored[32] = {};
  bool Ignored(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return (ignored[a] >> b) & 1u;
  }
};

// Whether two colliders may touch at all: the one rule for the broadphase, the narrowphase and the events.
bool PairAllowed(const Proxy& a, const Proxy& b, const LayerMatrix& layers) {
  if (&a == &b) return false;
  if (!a.bodyOwner.handle().IsNull() && a.bodyOwner == b.bodyOwner) return false; // parts of one body
  if (layers.Ignored(a.layer, b.layer)) return false;
  // A trigger meets whatever moves, by physics or by code; two colliders that have never moved (a fountain's
  // trigger and the ground) have nothing to report, and would only cost a narrowphase every step.
  if (a.trigger || b.trigger) return a.moving() || b.moving() || a.movedByCode || b.movedByCode;
  return a.moving() || b.moving();
}

// --- Bullet hooks ---------------------------------------------------------------------------------------

struct PairFilter : btOverlapFilterCallback {
  const LayerMatrix* layers = nullptr;
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    const Proxy* a = ProxyOf(p0);
    const Proxy* b = ProxyOf(p1);
    return a && b && PairAllowed(*a, *b, *layers);
  }
};

class FilteringDispatcher : public btCollisionDispatcher {
public:
  FilteringDispatcher(btCollisionConfiguration* config, const LayerMatrix* layers)
      : btCollisionDispatcher(config), layers_(layers) {}
  // Bullet skips pairs of two sleeping or static objects; here moved static colliders and static triggers
  // take part as well.
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
    const Proxy* pa = ProxyOf(a);
    const Proxy* pb = ProxyOf(b);
    return pa && pb && PairAllowed(*pa, *pb, *layers_);
  }

private:
  const LayerMatrix* layers_;
};

struct RayRules {
  uint32_t mask = ~0u;
  bool hitTriggers = false;
  bool Accept(const btBroadphaseProxy* bp) const {
    const Proxy* p = ProxyOf(bp);
    return p && (!p->trigger || hitTriggers) && p->layer >= 0 && p->layer < 32 && ((mask >> p->layer) & 1u);
  }
};

struct ClosestRay : btCollisionWorld::ClosestRayResultCallback {
  ClosestRay(const btVector3& from, const btVector3& to, RayRules r) : ClosestRayResultCallback(from, to), rules(r) {}
  bool needsCollision(btBroadphaseProxy* bp) const override { return rules.Accept(bp); }
  RayRules rules;
};

// The nearest hit of every collider along the ray (a mesh may report several triangles).
struct AllRay : btCollisionWorld::RayResultCallback {
  struct Entry {
    const btCollisionObject* object;
    btScalar fraction;
    btVector3 normal;
  };
  explicit AllRay(RayRules r) : rules(r) {}
  bool needsCollision(btBroadphaseProxy* bp) const override { return rules.Accept(bp); }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    m_collisionObject = r.m_collisionObject;
    const btVector3 normal = normalInWorldSpace ? r.m_hitNormalLocal
                                                : r.m_collisionObject->getWorldTransform().getBasis() *
                                                      r.m_hitNormalLocal;
    for (Entry& e : entries)
      if (e.object == r.m_collisionObject) {
        if (r.m_hitFraction < e.fraction) e = {r.m_collisionObject, r.m_hitFraction, normal};
        return m_closestHitFraction;
      }
    entries.push_back({r.m_collisionObject, r.m_hitFraction, normal});
    return m_closestHitFraction; // stays 1: keep collecting along the whole ray
  }
  RayRules rules;
  std::vector<Entry> entries;
};

std::vector<std::pair<const Engine*, PhysicsWorld*>>& Worlds() {
  static std::vector<std::pair<const Engine*, PhysicsWorld*>> worlds;
  return worlds;
}

uint32_t NextProxyId() {
  static uint32_t next = 0;
  return ++next;
}

Rigidbody* ActiveBody(const GameObject& o) {
  Rigidbody* rb = o.GetComponent<Rigidbody>();
  return rb && rb->isActiveAndEnabled() ? rb : nullptr;
}

} // namespace

// --- the world's state ---------------------------------------------------------------------------------

struct PhysicsWorld::Impl {
  enum class EventKind : uint8_t { TriggerEnter, TriggerExit, CollisionEnter };
  struct Event {
    EventKind kind;
    uint64_t key;
    ObjectRef a, aOwner, b, bOwner;
    glm::vec3 point{0.0f};
    glm::vec3 normalOnB{0.0f}; // points from b toward a
  };
  struct PairState {
    bool trigger = false;
    bool announced = false; // its enter was delivered, so its end must be
  };
  struct Touch {
    uint32_t a, b; // a < b
    bool trigger;
    glm::vec3 point, normalOnB;
  };
  struct Stamp {
    int64_t frame = -1;
    double fixedTime = -1.0;
    bool inStep = false;
    bool operator==(const Stamp&) const = default;
  };

  explicit Impl(Engine& e) : engine(e), dispatcher(&config, &layers) {
    filter.layers = &layers;
    RoundPairAlgorithm::Register(dispatcher);
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    // A moving collider's broadphase box reaches a quarter of its size ahead of it, so walking bodies re-enter
    // the tree (and search it for new pairs) every few moves rather than at nearly every one.
    broadphase.m_prediction = 0.5f;
    world = std::make_unique<btDiscreteDynamicsWorld>(&dispatcher, &broadphase, &solver, &config);
    world->setGravity(ToBt(gravity));
    // Only bodies have their bounds refreshed each step; a static collider's are refreshed where it is placed.
    world->setForceUpdateAllAabbs(false);
  }
  ~Impl() {
    for (auto& [id, p] : proxies) RemoveFromWorld(*p);
    ordered.clear();
    proxies.clear();
    world.reset();
  }

  Engine& engine;
  LayerMatrix layers;
  btDefaultCollisionConfiguration config;
  FilteringDispatcher dispatcher;
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  PairFilter filter;
  std::unique_ptr<btDiscreteDynamicsWorld> world;
  glm::vec3 gravity{0.0f, -9.81f, 0.0f};

  std::map<uint32_t, std::unique_ptr<Proxy>> proxies; // by id: the age order of colliders
  std::vector<Proxy*> ordered;                         // the same in a flat list, for the passes over all
  // Bodies, and colliders that have been moved by code: what may have moved since the last full sync. Rays
  // bring only these up to date (the full pass over every static collider is left to the steps).
  std::vector<Proxy*> movers;
  std::unordered_map<uint64_t, PairState> pairs;       // pairs that touch
  std::unordered_map<uint64_t, Touch> touching;        // scratch of one step
  std::vector<Event> events;                           // scratch of one step
  bool reclassify = true;
  bool unloading = false; // a scene is being left: its colliders go quietly
  bool changed = true; // something was added or must be rebuilt since the last sync
  // Syncing for the step that follows at once: it brings the bounds of every active object up to date itself.
  bool beforeStep = false;
  Stamp synced;
  // Transform::watchedChanges() when the last full pass began. The transforms of static colliders and of
  // everything above them are watched: while the count stands still, no static collider's chain has changed.
  bool watchedKnown = false;
  uint64_t watchedSeen = 0;
  ContactInfo contact;
  bool contactValid = false;

  Proxy* Find(uint32_t id) const {
    auto it = proxies.find(id);
    return it == proxies.end() ? nullptr : it->second.get();
  }
  template <class T>
  T* Resolve(const Ref<T>& r) const {
    return static_cast<T*>(engine.ResolveComponent(r.handle()));
  }
  GameObject* Resolve(const ObjectRef& r) const { return engine.ResolveObject(r.handle()); }

  Stamp Now() const {
    const TimeState& t = engine.time();
    return {t.frameCount, t.fixedTime, t.inFixedStep};
  }

  void RemoveFromWorld(Proxy& p) {
    if (!p.inWorld) return;
    if (p.rigid)
      world->removeRigidBody(p.rigid);
    else
      world->removeCollisionObject(p.co.get());
    p.inWorld = false;
  }
  void AddToWorld(Proxy& p) {
    if (!p.co || p.inWorld) return;
    if (p.rigid) {
      world->addRigidBody(p.rigid, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    } else {
      world->addCollisionObject(p.co.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    }
    p.inWorld = true;
    if (p.kind == BodyKind::Dynamic) p.gravityMode = -1; // addRigidBody resets the body's gravity
  }

  static void WatchChain(Proxy& p) {
    for (GameObject* o = p.object; o; o = o->parent()) o->transform().Watch();
  }
  void Classify(Proxy& p);
  void Rebuild(Proxy& p, const Pose& pose, const ColliderShapeDesc& desc);
  bool BuildShape(Proxy& p, const ColliderShapeDesc& desc, const glm::vec3& scale);
  void Place(Proxy& p, const Pose& pose, bool teleport);
  void ApplyDynamics(Proxy& p, Rigidbody& rb);
  void Sync();
  void SyncMovers();
  // `chainStamp` is the chain stamp of the proxy's transform (Transform::chainStamp()).
  void SyncProxy(Proxy& p, uint64_t chainStamp);
  // Brings the world up to date for a query that can only meet colliders on `layers`: between full syncs, the
  // movers are synced when one of them is on those layers (a ray at the ground need not wait for the herd).
  void EnsureSynced(uint32_t layers = ~0u) {
    if (changed || reclassify) {
      Sync();
    } else if (!(synced == Now()) && MoverOn(layers)) {
      SyncMovers();
    }
  }
  bool MoverOn(uint32_t layers) const {
    for (const Proxy* p : movers)
      if (((1u << (p->layer & 31)) | (1u << (p->object->layer & 31))) & layers) return true;
    return false;
  }
  void Pull();
  void Gather();
  void Deliver();
  void DeliverTo(const ObjectRef& target, const ObjectRef& other, EventKind kind);
  void DeliverEvent(const Event& e);
  btScalar RayLength(const btVector3& from, float maxDistance);
  void FillHit(RaycastHit& out, const btCollisionObject* co, const glm::vec3& origin, const glm::vec3& dir,
               float distance, const btVector3& normal) const;
};

// --- building Bullet objects ------------------------------------------------------------------------------

void PhysicsWorld::Impl::Classify(Proxy& p) {
  BodyKind kind = BodyKind::Static;
  Ref<Rigidbody> body;
  ObjectRef owner;
  if (Rigidbody* rb = ActiveBody(*p.object)) {
    const Proxy* primary = rb->proxyId_ ? Find(rb->proxyId_) : nullptr;
    if (!primary || primary == &p) {
      rb->proxyId_ = p.id;
      kind = rb->isKinematic ? BodyKind::Kinematic : BodyKind::Dynamic;
    } else {
      kind = BodyKind::Part;
    }
    body = rb;
    owner = p.object->ref();
  } else {
    for (GameObject* a = p.object->parent(); a; a = a->parent())
      if (Rigidbody* r = ActiveBody(*a)) {
        kind = BodyKind::Part;
        body = r;
        owner = a->ref();
        break;
      }
  }
  // Bullet's triangle meshes are static only; a mesh body follows its transform instead.
  if (kind == BodyKind::Dynamic && p.collider->shapeDesc().kind == ColliderShapeDesc::Kind::Mesh) {
    LogErrorOnce("physics", "the mesh collider of \"" + p.object->name + "\" cannot be a dynamic body; it moves "
                                                                           "as a kinematic one");
    kind = BodyKind::Kinematic;
  }
  if (kind != p.kind || !(body == p.body) || !(owner == p.bodyOwner)) {
    // A body's pose was kept without watching its chain: as a static collider it is worked out (and its chain
    // watched) afresh.
    if (kind == BodyKind::Static) p.chainKnown = false;
    p.kind = kind;
    p.body = body;
    p.bodyOwner = owner;
    p.dirty = true;
  }
}

bool PhysicsWorld::Impl::BuildShape(Proxy& p, const ColliderShapeDesc& desc, const glm::vec3& scaleIn) {
  p.shape.reset();
  const glm::vec3 s = glm::abs(scaleIn);
  switch (desc.kind) {
    case ColliderShapeDesc::Kind::Box: {
      const glm::vec3 half = glm::max(glm::abs(desc.size) * s * 0.5f, glm::vec3(1e-4f));
      auto box = std::make_unique<btBoxShape>(ToBt(half));
      // Bullet keeps its margin inside the extents; small boxes need a smaller one to keep their size.
      box->setMargin(std::min(btScalar(0.04f), btScalar(0.2f * std::min({half.x, half.y, half.z}))));
      p.shape = std::move(box);
      return true;
    }
    case ColliderShapeDesc::Kind::Sphere:
      p.shape = std::make_unique<btSphereShape>(std::max(std::abs(desc.size.x) * std::max({s.x, s.y, s.z}), 1e-4f));
      return true;
    case ColliderShapeDesc::Kind::Capsule: {
      const int axis = std::clamp(desc.axis, 0, 2);
      const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
      const float radius = std::max(std::abs(desc.size.x) * across, 1e-4f);
      const float cylinder = std::max(std::abs(desc.size.y) * s[axis] - 2.0f * radius, 0.0f);
      if (axis == 0)
        p.shape = std::make_unique<btCapsuleShapeX>(radius, cylinder);
      else if (axis == 2)
        p.shape = std::make_unique<btCapsuleShapeZ>(radius, cylinder);
      else
        p.shape = std::make_unique<btCapsuleShape>(radius, cylinder);
      return true;
    }
    case ColliderShapeDesc::Kind::Mesh: {
      if (!p.mesh || p.mesh->version != desc.meshVersion) {
        p.mesh.reset();
        const auto* mc = dynamic_cast<const MeshCollider*>(p.collider);
        if (!mc || !mc->mesh() || mc->mesh()->indices.empty()) return false;
        p.mesh = mc->mesh();
        // Building the tree is the dear part of a mesh (a few million instructions for a terrain): once per mesh.
        if (!p.mesh->tree) p.mesh->tree = std::make_shared<CollisionMeshTree>(*p.mesh);
      }
      if (s != glm::vec3(1.0f)) p.shape = std::make_unique<btScaledBvhTriangleMeshShape>(&p.mesh->tree->shape, ToBt(s));
      return true;
    }
  }
  return false;
}

void PhysicsWorld::Impl::Rebuild(Proxy& p, const Pose& pose, const ColliderShapeDesc& desc) {
  // Keep a body's motion across the rebuild (a changed size must not stop a rolling ball).
  Rigidbody* rb = Resolve(p.body);
  if (p.rigid && p.kind == BodyKind::Dynamic && rb && rb->proxyId_ == p.id) {
    rb->velocity_ = ToGlm(p.rigid->getLinearVelocity());
    rb->angularVelocity_ = ToGlm(p.rigid->getAngularVelocity());
  }
  RemoveFromWorld(p);
  p.co.reset();
  p.rigid = nullptr;
  p.desc = desc;
  p.scale = pose.scale;
  p.trigger = p.collider->isTrigger;
  p.layer = p.object->layer;
  p.pose = pose;
  p.dirty = false;
  p.mass = p.drag = p.angularDrag = -1.0f;
  p.gravityMode = -1;
  p.angularFactor = glm::vec3(-1.0f);
  if (!BuildShape(p, desc, pose.scale)) return; // an empty mesh: registered, but nothing to touch
  btCollisionShape* shape = p.shape ? p.shape.get() : &p.mesh->tree->shape;

  if (p.kind == BodyKind::Static) {
    p.co = std::make_unique<btCollisionObject>();
    p.co->setCollisionShape(shape);
    p.co->setCollisionFlags(p.co->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
    // Asleep, as Bullet keeps its own static bodies: the step then leaves its bounds alone (Place refreshes
    // them). Pairs and rays do not depend on it: the dispatcher's filter decides which pairs are tested.
    p.co->setActivationState(ISLAND_SLEEPING);
  } else {
    const bool dynamic = p.kind == BodyKind::Dynamic && rb;
    const btScalar mass = dynamic ? std::max(rb->mass, kMinMass) : 0.0f;
    btVector3 inertia(0, 0, 0);
    if (dynamic) shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    auto body = std::make_unique<btRigidBody>(info);
    // A kinematic body must not also be flagged static: Bullet would then leave it out of the moving bodies
    // and never derive its velocity from its moves.
    if (!dynamic)
      body->setCollisionFlags((body->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                              btCollisionObject::CF_KINEMATIC_OBJECT);
    // Bodies never sleep: teleports from code and kinematic pushes must always be seen.
    body->setActivationState(DISABLE_DEACTIVATION);
    if (dynamic) {
      body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
      body->setLinearVelocity(ToBt(rb->velocity_));
      body->setAngularVelocity(ToBt(rb->angularVelocity_));
    }
    p.rigid = body.get();
    p.co = std::move(body);
  }
  if (p.trigger) p.co->setCollisionFlags(p.co->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  p.co->setUserPointer(&p);
  Place(p, pose, true);
  AddToWorld(p);
}

void PhysicsWorld::Impl::Place(Proxy& p, const Pose& pose, bool teleport) {
  p.pose = pose;
  if (!p.co) return;
  btTransform t;
  t.setRotation(ToBt(pose.rotation));
  t.setOrigin(ToBt(pose.position + pose.rotation * (pose.scale * p.collider->center)));
  p.co->setWorldTransform(t);
  // A kinematic body keeps its previous interpolation pose, from which Bullet derives its velocity for the
  // step (so it pushes what it moves into); everything else lands without a sweep.
  if (p.rigid && (teleport || p.kind == BodyKind::Dynamic)) p.rigid->setInterpolationWorldTransform(t);
  // Queries between steps meet objects by their bounds in the broadphase, so a moved object's bounds follow it
  // at once, unless the step about to run updates them anyway.
  if (p.inWorld && !(beforeStep && p.co->isActive())) world->updateSingleAabb(p.co.get());
}

void PhysicsWorld::Impl::ApplyDynamics(Proxy& p, Rigidbody& rb) {
  btRigidBody& b = *p.rigid;
  const float mass = std::max(rb.mass, kMinMass);
  if (mass != p.mass) {
    btVector3 inertia(0, 0, 0);
    b.getCollisionShape()->calculateLocalInertia(mass, inertia);
    b.setMassProps(mass, inertia);
    b.updateInertiaTensor();
    p.mass = mass;
  }
  if (rb.drag != p.drag || rb.angularDrag != p.angularDrag) {
    b.setDamping(Damping(rb.drag), Damping(rb.angularDrag));
    p.drag = rb.drag;
    p.angularDrag = rb.angularDrag;
  }
  const int gravityMode = rb.useGravity ? 1 : 0;
  if (gravityMode != p.gravityMode) {
    b.setGravity(rb.useGravity ? ToBt(gravity) : btVector3(0, 0, 0));
    p.gravityMode = gravityMode;
  }
  const glm::vec3 factor(rb.freezeRotationX ? 0.0f : 1.0f, rb.freezeRotationY ? 0.0f : 1.0f,
                         rb.freezeRotationZ ? 0.0f : 1.0f);
  if (factor != p.angularFactor) {
    b.setAngularFactor(ToBt(factor));
    b.setAngularVelocity(b.getAngularVelocity() * ToBt(factor));
    p.angularFactor = factor;
  }
}

// --- sync, step, pull -----------------------------------------------------------------------------------

void PhysicsWorld::Impl::Sync() {
  if (reclassify) {
    reclassify = false;
    for (auto& [id, p] : proxies) Classify(*p);
  }
  movers.clear();
  // Colliders made one after another mostly share a parent (the trees of a wood): its chain is read once.
  const GameObject* lastParent = nullptr;
  uint64_t parentStamp = 0;
  const uint64_t watched = Transform::watchedChanges();
  const bool chainsHeld = watchedKnown && watched == watchedSeen;
  watchedKnown = true;
  watchedSeen = watched;
  for (Proxy* p : ordered) {
    if (chainsHeld && p->kind == BodyKind::Static && p->chainKnown) {
      // Its chain is as it was: only its own settings are compared, here for the usual case of no change.
      if (p->dirty || p->object->layer != p->layer || p->collider->isTrigger != p->trigger ||
          !(p->collider->shapeDesc() == p->desc))
        SyncProxy(*p, 0);
      if (p->movedByCode) movers.push_back(p);
      continue;
    }
    const GameObject* parent = p->object->parent();
    if (parent != lastParent || !parent) {
      lastParent = parent;
      parentStamp = parent ? parent->transform().chainStamp() : 0;
    }
    SyncProxy(*p, std::max(p->object->transform().stamp(), parentStamp));
    if (p->moving() || p->movedByCode) movers.push_back(p);
  }
  changed = false;
  synced = Now();
}

void PhysicsWorld::Impl::SyncMovers() {
  for (Proxy* p : movers) SyncProxy(*p, p->object->transform().chainStamp());
  synced = Now();
}

void PhysicsWorld::Impl::SyncProxy(Proxy& p, uint64_t chainStamp) {
  const Transform& tr = p.object->transform();
  if (p.kind == BodyKind::Static) {
    // Most colliders are static and stay as they are: this is the whole check for them.
    if (!p.dirty && p.chainKnown && chainStamp <= p.chainStampSeen && p.object->layer == p.layer &&
        p.collider->isTrigger == p.trigger && p.collider->shapeDesc() == p.desc)
      return;
  } else if (p.kind == BodyKind::Kinematic || p.kind == BodyKind::Dynamic) {
    Rigidbody* rb = Resolve(p.body);
    if (!rb || !rb->isActiveAndEnabled() || rb->isKinematic != (p.kind == BodyKind::Kinematic)) Classify(p);
  }
  if (!p.chainKnown || chainStamp > p.chainStampSeen) {
    p.chainPose = WorldPose(tr);
    p.chainStampSeen = Transform::latestStamp();
    p.chainKnown = true;
    if (p.kind == BodyKind::Static) WatchChain(p);
  }
  const Pose pose = p.chainPose;
  const ColliderShapeDesc desc = p.collider->shapeDesc();
  if (p.dirty || !(desc == p.desc) || !SameScale(pose.scale, p.scale) || p.collider->isTrigger != p.trigger) {
    Rebuild(p, pose, desc);
  } else if (p.object->layer != p.layer) {
    // Pairs are filtered when they form: leaving and re-entering the world re-forms them with the new layer.
    RemoveFromWorld(p);
    p.layer = p.object->layer;
    Place(p, pose, true);
    AddToWorld(p);
  } else if (!(pose == p.pose)) {
    if (!p.movedByCode && !p.moving()) {
      // From now on it may meet triggers: re-entering the world forms the pairs it was kept out of.
      p.movedByCode = true;
      RemoveFromWorld(p);
      Place(p, pose, true);
      AddToWorld(p);
    } else {
      Place(p, pose, false);
    }
  }
  if (p.kind == BodyKind::Dynamic && p.rigid)
    if (Rigidbody* rb = Resolve(p.body)) ApplyDynamics(p, *rb);
}

void PhysicsWorld::Impl::Pull() {
  for (Proxy* pp : ordered) {
    Proxy& p = *pp;
    if (p.kind != BodyKind::Dynamic || !p.rigid) continue;
    const btTransform& t = p.rigid->getWorldTransform();
    const glm::quat rotation = ToGlm(t.getRotation());
    Transform& tr = p.object->transform();
    tr.SetPosition(ToGlm(t.getOrigin()) - rotation * (p.scale * p.collider->center));
    tr.SetRotation(rotation);
    // Read back what the transform now holds, so only a move from code counts as a teleport later; recorded at
    // the current stamp, so that these writes of its own do not read as a move at the next Sync.
    p.pose = WorldPose(tr);
    p.chainPose = p.pose;
    p.chainStampSeen = Transform::latestStamp();
    p.chainKnown = true;
    if (Rigidbody* rb = Resolve(p.body)) {
      rb->velocity_ = ToGlm(p.rigid->getLinearVelocity());
      rb->angularVelocity_ = ToGlm(p.rigid->getAngularVelocity());
    }
  }
}

// --- events -------------------------------------------------------------------------------------------

void PhysicsWorld::Impl::Gather() {
  touching.clear();
  events.clear();
  const btScalar breaking = gContactBreakingThreshold;
  const int count = dispatcher.getNumManifolds();
  for (int i = 0; i < count; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const int contacts = m->getNumContacts();
    if (contacts == 0) continue;
    const Proxy* a = ProxyOf(m->getBody0());
    const Proxy* b = ProxyOf(m->getBody1());
    if (!a || !b || !PairAllowed(*a, *b, layers)) continue;
    int best = 0;
    for (int c = 1; c < contacts; ++c)
      if (m->getContactPoint(c).getDistance() < m->getContactPoint(best).getDistance()) best = c;
    const btManifoldPoint& pt = m->getContactPoint(best);
    const uint64_t key = PairKey(a->id, b->id);
    // Resting bodies hover around zero distance: a pair that touches stays touching until Bullet drops its
    // last contact point, so a body at rest does not flicker in and out of contact.
    const btScalar limit = pairs.count(key) ? breaking : btScalar(kTouchDistance);
    if (pt.getDistance() > limit) continue;
    const bool swap = a->id > b->id;
    const glm::vec3 point = 0.5f * (ToGlm(pt.getPositionWorldOnA()) + ToGlm(pt.getPositionWorldOnB()));
    const glm::vec3 normal = ToGlm(pt.m_normalWorldOnB); // from body1 toward body0
    touching[key] = {swap ? b->id : a->id, swap ? a->id : b->id, a->trigger || b->trigger, point,
                     swap ? -normal : normal};
  }

  auto sides = [this](Event& e, uint32_t ia, uint32_t ib) {
    const Proxy* a = Find(ia);
    const Proxy* b = Find(ib);
    if (!a || !b) return false;
    e.a = a->objectRef;
    e.aOwner = a->bodyOwner;
    e.b = b->objectRef;
    e.bOwner = b->bodyOwner;
    return true;
  };
  for (auto it = pairs.begin(); it != pairs.end();) {
    auto found = touching.find(it->first);
    // A pair whose trigger flag flipped ends and starts again as the other kind.
    if (found != touching.end() && found->second.trigger == it->second.trigger) {
      ++it;
      continue;
    }
    if (it->second.announced && it->second.trigger) {
      Event e{EventKind::TriggerExit, it->first, {}, {}, {}, {}};
      if (sides(e, static_cast<uint32_t>(it->first >> 32), static_cast<uint32_t>(it->first))) events.push_back(e);
    }
    it = pairs.erase(it);
  }
  for (const auto& [key, t] : touching) {
    if (pairs.count(key)) continue;
    pairs[key] = {t.trigger, false};
    Event e{t.trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter, key, {}, {}, {}, {}, t.point,
            t.normalOnB};
    if (sides(e, t.a, t.b)) events.push_back(e);
  }
  // A fixed order: exits before enters (leaving one volume for another reads naturally), then by age.
  std::sort(events.begin(), events.end(), [](const Event& x, const Event& y) {
    const bool xExit = x.kind == EventKind::TriggerExit;
    const bool yExit = y.kind == EventKind::TriggerExit;
    if (xExit != yExit) return xExit;
    return x.key < y.key;
  });
}

void PhysicsWorld::Impl::DeliverTo(const ObjectRef& target, const ObjectRef& other, EventKind kind) {
  // Index loop with fresh lookups: a handler may add components, hide objects or ask for removals.
  for (size_t i = 0;; ++i) {
    GameObject* t = Resolve(target);
    GameObject* o = Resolve(other);
    if (!t || !o || !t->activeInHierarchy() || i >= t->components().size()) return;
    Component& c = *t->components()[i];
    if (!c.isActiveAndEnabled()) continue;
    switch (kind) {
      case EventKind::TriggerEnter: c.OnTriggerEnter(*o); break;
      case EventKind::TriggerExit: c.OnTriggerExit(*o); break;
      case EventKind::CollisionEnter: c.OnCollisionEnter(*o); break;
    }
  }
}

void PhysicsWorld::Impl::DeliverEvent(const Event& e) {
  auto side = [&](const ObjectRef& self, const ObjectRef& owner, const ObjectRef& other, const glm::vec3& normal) {
    if (e.kind == EventKind::CollisionEnter) {
      contact = {other, e.point, normal};
      contactValid = true;
    }
    DeliverTo(self, other, e.kind);
    if (!owner.handle().IsNull() && !(owner == self)) DeliverTo(owner, other, e.kind);
    contactValid = false;
  };
  side(e.a, e.aOwner, e.b, e.normalOnB);
  side(e.b, e.bOwner, e.a, -e.normalOnB);
}

void PhysicsWorld::Impl::Deliver() {
  std::vector<Event> batch;
  batch.swap(events);
  for (const Event& e : batch) {
    if (e.kind != EventKind::TriggerExit) {
      // A collider that left during an earlier handler took this pair with it; its enter is void.
      auto it = pairs.find(e.key);
      if (it == pairs.end() || it->second.announced) continue;
      it->second.announced = true;
    }
    DeliverEvent(e);
  }
  batch.clear();
  if (events.empty()) events.swap(batch); // keep the buffer
}

// --- queries -----------------------------------------------------------------------------------------------

btScalar PhysicsWorld::Impl::RayLength(const btVector3& from, float maxDistance) {
  // Bullet needs an end point: past the farthest corner of everything in the world is as good as infinity,
  // and keeps the hit fraction precise.
  btVector3 lo, hi;
  broadphase.getBroadphaseAabb(lo, hi);
  btScalar reach = 0;
  for (int i = 0; i < 8; ++i) {
    const btVector3 corner((i & 1) ? hi.x() : lo.x(), (i & 2) ? hi.y() : lo.y(), (i & 4) ? hi.z() : lo.z());
    reach = std::max(reach, (corner - from).length2());
  }
  reach = std::sqrt(reach) + btScalar(1.0f);
  return std::min(btScalar(maxDistance), reach);
}

void PhysicsWorld::Impl::FillHit(RaycastHit& out, const btCollisionObject* co, const glm::vec3& origin,
                                 const glm::vec3& dir, float distance, const btVector3& normal) const {
  const Proxy* p = ProxyOf(co);
  out.object = p->objectRef;
  out.body = p->bodyOwner.handle().IsNull() ? p->objectRef : p->bodyOwner;
  out.collider = Ref<Collider>(p->collider);
  out.distance = distance;
  out.point = origin + dir * distance;
  glm::vec3 n = ToGlm(normal);
  if (p->desc.kind == ColliderShapeDesc::Kind::Mesh && p->shape) {
    // Bullet reports a scaled mesh's normal as if it were unscaled; a normal scales by the inverse.
    const glm::quat r = p->pose.rotation;
    n = r * ((glm::inverse(r) * n) / glm::max(glm::abs(p->scale), glm::vec3(1e-6f)));
  }
  const float len = glm::length(n);
  out.normal = len > 1e-12f ? n / len : -dir;
}

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>(engine)) {
  for (auto& [e, w] : Worlds())
    if (e == &engine) LogError("physics", "a second PhysicsWorld was made for one engine; the newest serves queries");
  Worlds().insert(Worlds().begin(), {&engine, this});
  engine.AddSystem(this);
  // Colliders shown before the world existed join now.
  for (Collider* c : engine.FindObjectsOfType<Collider>())
    if (c->isActiveAndEnabled()) Register(*c);
}

PhysicsWorld::~PhysicsWorld() {
  engine_.RemoveSystem(this);
  auto& worlds = Worlds();
  worlds.erase(std::remove(worlds.begin(), worlds.end(), std::pair<const Engine*, PhysicsWorld*>{&engine_, this}),
               worlds.end());
  for (auto& [id, p] : impl_->proxies) {
    if (p->collider->proxyId_ == id) p->collider->proxyId_ = 0;
    if (Rigidbody* rb = impl_->Resolve(p->body); rb && rb->proxyId_ == id) rb->proxyId_ = 0;
  }
}

PhysicsWorld* PhysicsWorld::Of(const Engine& engine) {
  for (auto& [e, w] : Worlds())
    if (e == &engine) return w;
  return nullptr;
}

void PhysicsWorld::Register(Collider& collider) {
  if (collider.proxyId_ && impl_->Find(collider.proxyId_)) return;
  auto p = std::make_unique<Proxy>();
  p->id = NextProxyId();
  p->collider = &collider;
  p->object = &collider.gameObject();
  p->objectRef = p->object->ref();
  p->layer = p->object->layer;
  collider.proxyId_ = p->id;
  impl_->ordered.push_back(p.get()); // ids only grow: the list stays in age order
  impl_->proxies.emplace(p->id, std::move(p));
  impl_->reclassify = true; // it may be the first collider of a body
  impl_->changed = true;
}

void PhysicsWorld::Unregister(Collider& collider) {
  Impl& im = *impl_;
  Proxy* p = im.Find(collider.proxyId_);
  collider.proxyId_ = 0;
  if (!p) return;
  const uint32_t id = p->id;
  // The pairs go first, so that handlers of the exits below see the world without this collider.
  std::vector<Impl::Event> exits;
  for (auto it = im.pairs.begin(); it != im.pairs.end();) {
    const uint32_t a = static_cast<uint32_t>(it->first >> 32);
    const uint32_t b = static_cast<uint32_t>(it->first);
    if (a != id && b != id) {
      ++it;
      continue;
    }
    if (it->second.announced && it->second.trigger) {
      const Proxy* pa = im.Find(a);
      const Proxy* pb = im.Find(b);
      if (pa && pb) exits.push_back({Impl::EventKind::TriggerExit, it->first, pa->objectRef, pa->bodyOwner,
                                     pb->objectRef, pb->bodyOwner});
    }
    it = im.pairs.erase(it);
  }
  if (Rigidbody* rb = im.Resolve(p->body); rb && rb->proxyId_ == id) {
    if (p->rigid && p->kind == BodyKind::Dynamic) {
      rb->velocity_ = ToGlm(p->rigid->getLinearVelocity());
      rb->angularVelocity_ = ToGlm(p->rigid->getAngularVelocity());
    }
    rb->proxyId_ = 0;
    im.reclassify = true; // another collider of the object may become the body
  }
  im.RemoveFromWorld(*p);
  im.ordered.erase(std::find(im.ordered.begin(), im.ordered.end(), p));
  std::erase(im.movers, p);
  im.proxies.erase(id);
  if (im.unloading) return;
  std::sort(exits.begin(), exits.end(), [](const Impl::Event& x, const Impl::Event& y) { return x.key < y.key; });
  for (const Impl::Event& e : exits) im.DeliverEvent(e);
}

void PhysicsWorld::BodyChanged(Rigidbody& body, bool leaving) {
  if (leaving && body.proxyId_) {
    if (Proxy* p = impl_->Find(body.proxyId_); p && p->rigid && p->kind == BodyKind::Dynamic) {
      body.velocity_ = ToGlm(p->rigid->getLinearVelocity());
      body.angularVelocity_ = ToGlm(p->rigid->getAngularVelocity());
    }
    body.proxyId_ = 0;
  }
  impl_->reclassify = true;
  impl_->changed = true;
}

glm::vec3 PhysicsWorld::BodyVelocity(const Rigidbody& body, bool angular) const {
  if (const Proxy* p = impl_->Find(body.proxyId_); p && p->rigid && p->kind == BodyKind::Dynamic)
    return ToGlm(angular ? p->rigid->getAngularVelocity() : p->rigid->getLinearVelocity());
  return angular ? body.angularVelocity_ : body.velocity_;
}

void PhysicsWorld::SetBodyVelocity(Rigidbody& body, const glm::vec3& velocity, bool angular) {
  (angular ? body.angularVelocity_ : body.velocity_) = velocity;
  if (Proxy* p = impl_->Find(body.proxyId_); p && p->rigid && p->kind == BodyKind::Dynamic) {
    if (angular)
      p->rigid->setAngularVelocity(ToBt(velocity));
    else
      p->rigid->setLinearVelocity(ToBt(velocity));
  }
}

void PhysicsWorld::AddBodyForce(Rigidbody& body, const glm::vec3& force, ForceMode mode) {
  const float mass = std::max(body.mass, kMinMass);
  Proxy* p = impl_->Find(body.proxyId_);
  btRigidBody* b = p && p->kind == BodyKind::Dynamic ? p->rigid : nullptr;
  switch (mode) {
    case ForceMode::Force:
      if (b) b->applyCentralForce(ToBt(force));
      break;
    case ForceMode::Acceleration:
      if (b) b->applyCentralForce(ToBt(force * mass));
      break;
    case ForceMode::Impulse:
      if (b)
        b->applyCentralImpulse(ToBt(force));
      else if (!body.isKinematic)
        body.velocity_ += force / mass;
      break;
    case ForceMode::VelocityChange:
      if (b)
        b->setLinearVelocity(b->getLinearVelocity() + ToBt(force));
      else if (!body.isKinematic)
        body.velocity_ += force;
      break;
  }
}

namespace {
double gStepSeconds = 0.0; // the game loop's thread only
double gRaySeconds = 0.0;
} // namespace

double PhysicsWorld::StepSecondsSoFar() { return gStepSeconds; }
double PhysicsWorld::RaySecondsSoFar() { return gRaySeconds; }

void PhysicsWorld::OnSceneUnloading() { impl_->unloading = true; }
void PhysicsWorld::OnSceneLoaded(const std::string& /*name*/) { impl_->unloading = false; }

void PhysicsWorld::OnPhysicsStep(float dt) {
  Impl& im = *impl_;
  im.beforeStep = true;
  im.Sync();
  im.beforeStep = false;
  // No substeps and no interpolation: the engine's fixed step is the world's step.
  const auto stepStart = std::chrono::steady_clock::now();
  im.world->stepSimulation(dt, 0, dt);
  gStepSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - stepStart).count();
  im.Pull();
  im.synced = im.Now();
  im.Gather();
  im.Deliver();
}

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
                           RaycastHit* hit, bool hitTriggers) {
  const float len = glm::length(direction);
  if (!(maxDistance >= 0.0f) || !(len > 1e-12f) || !std::isfinite(len)) return false;
  Impl& im = *impl_;
  im.EnsureSynced(static_cast<uint32_t>(layerMask));
  const glm::vec3 dir = direction / len;
  const btVector3 from = ToBt(origin);
  const btScalar length = im.RayLength(from, maxDistance);
  if (!(length > 0)) return false;
  const btVector3 to = from + ToBt(dir) * length;
  ClosestRay cb(from, to, {static_cast<uint32_t>(layerMask), hitTriggers});
  RayWalk walk(from, to, cb);
  const auto rayStart = std::chrono::steady_clock::now();
  im.world->getBroadphase()->rayTest(from, to, walk);
  gRaySeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - rayStart).count();
  if (!cb.hasHit()) return false;
  if (hit) im.FillHit(*hit, cb.m_collisionObject, origin, dir, cb.m_closestHitFraction * length, cb.m_hitNormalWorld);
  return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                                 float maxDistance, int layerMask, bool hitTriggers) {
  std::vector<RaycastHit> out;
  const float len = glm::length(direction);
  if (!(maxDistance >= 0.0f) || !(len > 1e-12f) || !std::isfinite(len)) return out;
  Impl& im = *impl_;
  im.EnsureSynced(static_cast<uint32_t>(layerMask));
  const glm::vec3 dir = direction / len;
  const btVector3 from = ToBt(origin);
  const btScalar length = im.RayLength(from, maxDistance);
  if (!(length > 0)) return out;
  const btVector3 to = from + ToBt(dir) * length;
  AllRay cb({static_cast<uint32_t>(layerMask), hitTriggers});
  RayWalk walk(from, to, cb);
  const auto rayStart = std::chrono::steady_clock::now();
  im.world->getBroadphase()->rayTest(from, to, walk);
  gRaySeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - rayStart).count();
  std::sort(cb.entries.begin(), cb.entries.end(),
            [](const AllRay::Entry& x, const AllRay::Entry& y) { return x.fraction < y.fraction; });
  for (const AllRay::Entry& e : cb.entries) {
    RaycastHit h;
    im.FillHit(h, e.object, origin, dir, e.fraction * length, e.normal);
    out.push_back(h);
  }
  return out;
}

ObjectRef PhysicsWorld::TapFromCamera(const glm::vec3& rayOrigin, const glm::vec3& rayDirection) {
  RaycastHit hit;
  if (!Raycast(rayOrigin, rayDirection, Physics::kInfinity, Physics::kAllLayers, &hit, false)) return {};
  if (GameObject* o = impl_->Resolve(hit.object)) Physics::SendTap(*o);
  return hit.object;
}

bool PhysicsWorld::Touching(const Collider& a, const Collider& b) const {
  if (!a.proxyId_ || !b.proxyId_ || a.proxyId_ == b.proxyId_) return false;
  return impl_->pairs.count(PairKey(a.proxyId_, b.proxyId_)) > 0;
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return;
  LayerMatrix& m = impl_->layers;
  if (m.Ignored(layerA, layerB) == ignore) return;
  const uint32_t bitA = 1u << layerA, bitB = 1u << layerB;
  m.ignored[layerA] = ignore ? (m.ignored[layerA] | bitB) : (m.ignored[layerA] & ~bitB);
  m.ignored[layerB] = ignore ? (m.ignored[layerB] | bitA) : (m.ignored[layerB] & ~bitA);
  // Pairs are filtered when they form, so every collider re-enters the world under the new matrix. Touching
  // pairs that are now ignored end at the next step.
  for (auto& [id, p] : impl_->proxies) p->dirty = true;
  impl_->changed = true;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
  return impl_->layers.Ignored(layerA, layerB);
}

glm::vec3 PhysicsWorld::gravity() const { return impl_->gravity; }

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
  impl_->gravity = gravity;
  impl_->world->setGravity(ToBt(gravity));
  for (auto& [id, p] : impl_->proxies) p->gravityMode = -1;
  impl_->changed = true;
}

void PhysicsWorld::SyncTransforms() { impl_->Sync(); }

const ContactInfo* PhysicsWorld::currentContact() const { return impl_->contactValid ? &impl_->contact : nullptr; }

size_t PhysicsWorld::colliderCount() const { return impl_->proxies.size(); }

btDynamicsWorld* PhysicsWorld::NativeWorld() {
  impl_->EnsureSynced();
  return impl_->world.get();
}

// --- the Physics facade --------------------------------------------------------------------------------------

namespace Physics {
namespace {
PhysicsWorld* Current() { return Engine::HasCurrent() ? PhysicsWorld::Of(Engine::Current()) : nullptr; }
} // namespace

bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask, RaycastHit* hit,
             bool hitTriggers) {
  PhysicsWorld* w = Current();
  return w && w->Raycast(origin, direction, maxDistance, layerMask, hit, hitTriggers);
}

std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                   int layerMask, bool hitTriggers) {
  PhysicsWorld* w = Current();
  return w ? w->RaycastAll(origin, direction, maxDistance, layerMask, hitTriggers) : std::vector<RaycastHit>{};
}

ObjectRef TapFromCamera(const glm::vec3& rayOrigin, const glm::vec3& rayDirection) {
  PhysicsWorld* w = Current();
  return w ? w->TapFromCamera(rayOrigin, rayDirection) : ObjectRef{};
}

bool Touching(const Collider& a, const Collider& b) {
  PhysicsWorld* w = Current();
  return w && w->Touching(a, b);
}

void SendTap(GameObject& object) {
  const ObjectRef ref = object.ref();
  for (size_t i = 0;; ++i) {
    GameObject* o = ref.get();
    if (!o || !o->activeInHierarchy() || i >= o->components().size()) return;
    Component& c = *o->components()[i];
    if (c.isActiveAndEnabled()) c.OnTap();
  }
}

void IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (PhysicsWorld* w = Current()) w->IgnoreLayerCollision(layerA, layerB, ignore);
}

bool GetIgnoreLayerCollision(int layerA, int layerB) {
  PhysicsWorld* w = Current();
  return w && w->GetIgnoreLayerCollision(layerA, layerB);
}

glm::vec3 gravity() {
  PhysicsWorld* w = Current();
  return w ? w->gravity() : glm::vec3(0.0f);
}

void SetGravity(const glm::vec3& gravity) {
  if (PhysicsWorld* w = Current()) w->SetGravity(gravity);
}

void SyncTransforms() {
  if (PhysicsWorld* w = Current()) w->SyncTransforms();
}

const ContactInfo* CurrentContact() {
  PhysicsWorld* w = Current();
  return w ? w->currentContact() : nullptr;
}

} // namespace Physics

} // namespace fw
