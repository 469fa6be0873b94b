// The collision world: rays (first hit, length, layer mask, triggers, hidden objects, colliders moved through
// their ancestors, terrain), trigger enter and exit (also when the inside object is hidden or removed), first
// contact, the layer matrix, events on a body's object, taps.
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace fw;

namespace {

std::vector<std::string> journal;

// Writes every physics event it receives as "<object>.<event>:<other>".
class Recorder : public Behaviour<Recorder> {
public:
  void OnTriggerEnter(GameObject& other) override { Note("Enter", other); }
  void OnTriggerExit(GameObject& other) override { Note("Exit", other); }
  void OnCollisionEnter(GameObject& other) override {
    Note("Contact", other);
    if (const ContactInfo* c = Physics::CurrentContact()) {
      contactPoint = c->point;
      contactNormal = c->normal;
    }
  }
  void OnTap() override { journal.push_back(name() + ".Tap"); }

  std::function<void(GameObject&)> onEnter; // a handler that acts on the world
  glm::vec3 contactPoint{0.0f}, contactNormal{0.0f};

private:
  void Note(const char* what, GameObject& other) {
    journal.push_back(name() + "." + what + ":" + other.name);
    if (onEnter && std::string(what) == "Enter") onEnter(other);
  }
};

int Count(const std::string& entry) {
  int n = 0;
  for (const std::string& e : journal) n += e == entry;
  return n;
}

std::string Joined() {
  std::string s;
  for (const std::string& e : journal) s += e + " ";
  return s;
}

class PhysicsTest : public ::testing::Test {
protected:
  void SetUp() override { journal.clear(); }

  // The name of the first collider a ray from the origin along +x hits ("" when none); `hit` gets the rest.
  static std::string FirstAlongX(RaycastHit& hit) {
    return Physics::Raycast({0, 0, 0}, {1, 0, 0}, Physics::kInfinity, Physics::kAllLayers, &hit) ? hit.object.get()->name
                                                                                               : "";
  }
  static std::string FirstAlongX() {
    RaycastHit hit;
    return FirstAlongX(hit);
  }

  // One frame of 0.02 s is exactly one physics step.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame(Time::kFixedDeltaTime);
  }

  GameObject& Box(const std::string& name, glm::vec3 position, glm::vec3 size = glm::vec3(1.0f), bool trigger = false,
                  int layer = 0) {
    GameObject& o = engine.CreateObject(name);
    o.transform().SetLocalPosition(position);
    o.layer = layer;
    auto& box = o.AddComponent<BoxCollider>();
    box.size = size;
    box.isTrigger = trigger;
    o.AddComponent<Recorder>();
    return o;
  }

  // A kinematic capsule (radius 0.5, height 2), the shape the dinosaurs carry.
  GameObject& Walker(const std::string& name, glm::vec3 position, int layer = 0) {
    GameObject& o = engine.CreateObject(name);
    o.transform().SetLocalPosition(position);
    o.layer = layer;
    o.AddComponent<CapsuleCollider>();
    o.AddComponent<Rigidbody>().isKinematic = true;
    o.AddComponent<Recorder>();
    return o;
  }

  GameObject& Ball(const std::string& name, glm::vec3 position, float radius = 0.5f, int layer = 0) {
    GameObject& o = engine.CreateObject(name);
    o.transform().SetLocalPosition(position);
    o.layer = layer;
    o.AddComponent<SphereCollider>().radius = radius;
    o.AddComponent<Rigidbody>();
    o.AddComponent<Recorder>();
    return o;
  }

  // Sets the local x of `o` alone, as game code moving an object does.
  static void SetX(GameObject& o, float x) {
    glm::vec3 p = o.transform().localPosition();
    p.x = x;
    o.transform().SetLocalPosition(p);
  }

  // Walks `o` along x from its position to `toX` in steps of 0.1 per physics step.
  void WalkTo(GameObject& o, float toX) {
    while (o.transform().localPosition().x < toX) {
      SetX(o, o.transform().localPosition().x + 0.1f);
      Steps(1);
    }
  }

  // Moves `o` from `from` by `step` a physics step at a time until `event` is in the journal (at most 2000
  // steps); returns where it stopped.
  glm::vec3 MoveUntil(GameObject& o, glm::vec3 from, glm::vec3 step, const std::string& event) {
    glm::vec3 p = from;
    for (int i = 0; i < 2000 && Count(event) == 0; ++i) {
      p += step;
      o.transform().SetLocalPosition(p);
      Steps(1);
    }
    return p;
  }

  // `gap` at the point where two shapes met, and where they parted again: they meet when the gap closes to 0.01
  // and part past 0.02, as Bullet's convex algorithm has them.
  static void ExpectMetAt(float gap) {
    EXPECT_GT(gap, 0.01f - 0.0045f);
    EXPECT_LE(gap, 0.01f + 1e-4f);
  }
  static void ExpectPartedAt(float gap) {
    EXPECT_GT(gap, 0.02f - 1e-4f);
    EXPECT_LE(gap, 0.02f + 0.0045f);
  }

  Engine engine;
  PhysicsWorld world{engine};
};

// --- rays ----------------------------------------------------------------------------------------------

TEST_F(PhysicsTest, RayStopsAtFirstHitWithinLengthAndMask) {
  Box("Trigger", {2, 0, 0}, glm::vec3(1.0f), true);
  Box("Near", {5, 0, 0});
  Box("Far", {10, 0, 0}, glm::vec3(1.0f), false, 3);
  Box("Beside", {5, 3, 0}); // off the ray

  struct Case {
    const char* label;
    glm::vec3 origin, direction;
    float length;
    int mask;
    bool triggers;
    const char* expected; // nullptr: no hit
    float distance;
  };
  const float inf = Physics::kInfinity;
  const Case cases[] = {
      {"unlimited length", {0, 0, 0}, {1, 0, 0}, inf, Physics::kAllLayers, false, "Near", 4.5f},
      {"direction of any length", {0, 0, 0}, {0.25f, 0, 0}, inf, Physics::kAllLayers, false, "Near", 4.5f},
      {"short of the first body", {0, 0, 0}, {1, 0, 0}, 4.4f, Physics::kAllLayers, false, nullptr, 0},
      {"just reaching it", {0, 0, 0}, {1, 0, 0}, 4.6f, Physics::kAllLayers, false, "Near", 4.5f},
      {"mask of layer 3 only", {0, 0, 0}, {1, 0, 0}, inf, 1 << 3, false, "Far", 9.5f},
      {"mask of layer 3, too short", {0, 0, 0}, {1, 0, 0}, 9.0f, 1 << 3, false, nullptr, 0},
      {"empty mask", {0, 0, 0}, {1, 0, 0}, inf, 0, false, nullptr, 0},
      {"triggers when asked", {0, 0, 0}, {1, 0, 0}, inf, Physics::kAllLayers, true, "Trigger", 1.5f},
      {"origin inside a body skips it", {5, 0, 0}, {1, 0, 0}, inf, Physics::kAllLayers, false, "Far", 4.5f},
      {"backwards", {7, 0, 0}, {-1, 0, 0}, inf, Physics::kAllLayers, false, "Near", 1.5f},
      {"zero direction", {0, 0, 0}, {0, 0, 0}, inf, Physics::kAllLayers, false, nullptr, 0},
      {"negative length", {0, 0, 0}, {1, 0, 0}, -1.0f, Physics::kAllLayers, false, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    RaycastHit hit;
    const bool got = Physics::Raycast(c.origin, c.direction, c.length, c.mask, &hit, c.triggers);
    ASSERT_EQ(got, c.expected != nullptr);
    if (!got) continue;
    ASSERT_TRUE(hit.object);
    EXPECT_EQ(hit.object.get()->name, c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    const glm::vec3 dir = glm::normalize(c.direction);
    EXPECT_NEAR(glm::length(hit.point - (c.origin + dir * c.distance)), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::dot(hit.normal, -dir), 1.0f, 1e-3f); // box faces face the ray
  }
}

TEST_F(PhysicsTest, RaycastAllIsSortedAndOnePerCollider) {
  Box("Far", {10, 0, 0});
  Box("Trigger", {2, 0, 0}, glm::vec3(1.0f), true);
  Box("Near", {5, 0, 0});
  std::vector<std::string> names;
  for (const RaycastHit& h : Physics::RaycastAll({0, 0, 0}, {1, 0, 0})) names.push_back(h.object.get()->name);
  EXPECT_EQ(names, (std::vector<std::string>{"Near", "Far"}));
  names.clear();
  for (const RaycastHit& h : Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, 7.0f, Physics::kAllLayers, true))
    names.push_back(h.object.get()->name);
  EXPECT_EQ(names, (std::vector<std::string>{"Trigger", "Near"}));
}

TEST_F(PhysicsTest, RaysSkipHiddenAndRemovedObjectsAndFollowMovedOnes) {
  GameObject& near = Box("Near", {5, 0, 0});
  GameObject& mover = Box("Mover", {0, 5, 0});
  Box("Far", {10, 0, 0});
  RaycastHit hit;
  auto first = [&] { return FirstAlongX(hit); };
  EXPECT_EQ(first(), "Near");
  near.SetActive(false);
  EXPECT_EQ(first(), "Far");
  near.SetActive(true);
  EXPECT_EQ(first(), "Near");
  // A collider without a body follows its object once the world has synced (a step, or SyncTransforms).
  mover.transform().SetLocalPosition({3, 0, 0});
  Physics::SyncTransforms();
  EXPECT_EQ(first(), "Mover");
  EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
  engine.Destroy(mover);
  engine.Destroy(near);
  Steps(1);
  EXPECT_EQ(first(), "Far");
}

// Between steps, the first ray of a frame sees bodies where they are now; a collider without a body that moves
// for the first time is seen from the next step, and from then on like a body.
TEST_F(PhysicsTest, RaysBetweenStepsSeeMovedBodiesAndCollidersThatMovedBefore) {
  GameObject& body = Walker("Body", {0, 5, 0});
  GameObject& pole = Box("Pole", {0, -5, 0});
  Box("Far", {10, 0, 0});
  auto first = [] { return FirstAlongX(); };
  auto frameWithoutStep = [&] { engine.RunFrame(0.001f); };
  Steps(1);
  EXPECT_EQ(first(), "Far");
  body.transform().SetLocalPosition({4, 0, 0});
  frameWithoutStep();
  // A ray that cannot meet the body leaves it to be synced by the next one that can.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, Physics::kInfinity, 1 << 5));
  EXPECT_EQ(first(), "Body");
  pole.transform().SetLocalPosition({2, 0, 0});
  frameWithoutStep();
  EXPECT_EQ(first(), "Body") << "a first move waits for the step";
  Steps(1);
  EXPECT_EQ(first(), "Pole");
  pole.transform().SetLocalPosition({6, 0, 0});
  frameWithoutStep();
  EXPECT_EQ(first(), "Body") << "once moved, it is followed between steps";
  // Moved just before a step, then met by a ray after it: the body and the collider are where they went.
  body.transform().SetLocalPosition({0, 5, 0});
  pole.transform().SetLocalPosition({0, -5, 0});
  Steps(1);
  EXPECT_EQ(first(), "Far");
  body.transform().SetLocalPosition({4, 0, 0});
  Steps(1);
  EXPECT_EQ(first(), "Body");
  body.transform().SetLocalPosition({0, 5, 0});
  pole.transform().SetLocalPosition({6, 0, 0});
  Steps(1);
  EXPECT_EQ(first(), "Pole");
}

TEST_F(PhysicsTest, RaysFollowAColliderMovedThroughAnyAncestorOrANewParent) {
  // Five levels down: the collider's own values never change, only the chain above it.
  GameObject* top = &engine.CreateObject("L0");
  GameObject* at = top;
  for (int i = 1; i < 5; ++i) at = &engine.CreateObject("L" + std::to_string(i), at);
  GameObject& deep = Box("Deep", {0, 0, 0});
  deep.SetParent(at);
  GameObject& elsewhere = engine.CreateObject("Elsewhere");
  elsewhere.transform().SetLocalPosition({3, 0, 0});
  auto distance = [&]() -> float {
    RaycastHit hit;
    Physics::SyncTransforms();
    return Physics::Raycast({0, 0, 0}, {1, 0, 0}, Physics::kInfinity, Physics::kAllLayers, &hit) ? hit.distance
                                                                                               : -1.0f;
  };
  top->transform().SetLocalPosition({5, 0, 0});
  EXPECT_NEAR(distance(), 4.5f, 1e-3f);
  Steps(1);
  top->transform().SetLocalPosition({8, 0, 0});
  EXPECT_NEAR(distance(), 7.5f, 1e-3f);
  at->transform().SetLocalScale({2, 1, 1}); // the box is now two wide
  EXPECT_NEAR(distance(), 7.0f, 1e-3f);
  deep.SetParent(&elsewhere);
  EXPECT_NEAR(distance(), 2.5f, 1e-3f);
  // Under a turned parent that scales it evenly, and then unevenly.
  deep.transform().SetLocalPosition({0, 0, 1});
  elsewhere.transform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  elsewhere.transform().SetLocalScale({2, 2, 2}); // the box two wide, its centre at x = 3 + 2
  EXPECT_NEAR(distance(), 4.0f, 1e-3f);
  elsewhere.transform().SetLocalScale({2, 2, 4}); // four deep along the parent's z, now the world's x
  EXPECT_NEAR(distance(), 5.0f, 1e-3f);
}

// A static collider whose settings change is rebuilt at the next step, for each class of volume: a box grows, a
// sphere and a capsule widen, a mesh collider is given a nearer wall, and each is met where it now is.
TEST_F(PhysicsTest, AStaticColliderWhoseShapeChangesIsMetAtItsNewShapeAfterTheNextStep) {
  // Gives the mesh collider a wall across the ray at x = `x`: two triangles in the plane, facing both ways.
  auto wall = [](MeshCollider& collider, float x) {
    collider.SetMesh({{x, -2, -2}, {x, 2, -2}, {x, 2, 2}, {x, -2, 2}}, {0, 1, 2, 0, 2, 3});
  };
  struct Case {
    const char* what;
    std::function<void(GameObject&)> make, change;
    float before, after; // distance along +x to the first hit
  };
  const Case cases[] = {
      {"box", [](GameObject& o) { o.AddComponent<BoxCollider>(); },
       [](GameObject& o) { o.GetComponent<BoxCollider>()->size = glm::vec3(3.0f); }, 4.5f, 3.5f},
      {"sphere", [](GameObject& o) { o.AddComponent<SphereCollider>(); },
       [](GameObject& o) { o.GetComponent<SphereCollider>()->radius = 2.0f; }, 4.5f, 3.0f},
      {"capsule", [](GameObject& o) { o.AddComponent<CapsuleCollider>(); },
       [](GameObject& o) { o.GetComponent<CapsuleCollider>()->radius = 0.75f; }, 4.5f, 4.25f},
      {"mesh", [&](GameObject& o) { wall(o.AddComponent<MeshCollider>(), 0.0f); },
       [&](GameObject& o) { wall(*o.GetComponent<MeshCollider>(), -2.0f); }, 5.0f, 3.0f},
  };
  // Each on its own lane, 10 apart in z.
  float z = 0.0f;
  for (const Case& c : cases) {
    GameObject& o = engine.CreateObject(c.what);
    o.transform().SetLocalPosition({5, 0, z});
    c.make(o);
    Steps(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, z}, {1, 0, 0}, Physics::kInfinity, Physics::kAllLayers, &hit)) << c.what;
    EXPECT_NEAR(hit.distance, c.before, 1e-3f) << c.what;
    c.change(o);
    Steps(1);
    ASSERT_TRUE(Physics::Raycast({0, 0, z}, {1, 0, 0}, Physics::kInfinity, Physics::kAllLayers, &hit)) << c.what;
    EXPECT_NEAR(hit.distance, c.after, 1e-3f) << c.what << " after the change";
    z += 10.0f;
  }
}

// A body moved and then left without its Rigidbody in one frame is a static collider from the next step, met
// where it was moved to (the pose kept for it as a body is not taken for the static one's).
TEST_F(PhysicsTest, ABodyThatLosesItsRigidbodyStaysWhereItWasMoved) {
  GameObject& crate = Box("Crate", {5, 0, 0});
  Rigidbody& body = crate.AddComponent<Rigidbody>();
  body.isKinematic = true;
  Steps(2);
  RaycastHit hit;
  ASSERT_EQ(FirstAlongX(hit), "Crate");
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  SetX(crate, 8.0f);
  body.SetEnabled(false);
  Steps(2);
  ASSERT_EQ(FirstAlongX(hit), "Crate");
  EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
}

TEST_F(PhysicsTest, DownwardRayFindsTerrainHeightAndNormal) {
  // A slope y = 0.5·x + 2 over a 20 × 20 grid of two-triangle cells, on the terrain layer, scaled twice in y.
  GameObject& terrain = engine.CreateObject("Terrain");
  terrain.layer = 9;
  terrain.transform().SetLocalScale({1, 2, 1});
  std::vector<glm::vec3> positions;
  std::vector<uint32_t> indices;
  const int n = 20;
  for (int z = 0; z <= n; ++z)
    for (int x = 0; x <= n; ++x) {
      const float wx = static_cast<float>(x) - 10.0f;
      positions.push_back({wx, 0.5f * wx + 2.0f, static_cast<float>(z) - 10.0f});
    }
  for (int z = 0; z < n; ++z)
    for (int x = 0; x < n; ++x) {
      const uint32_t i = static_cast<uint32_t>(z * (n + 1) + x);
      indices.insert(indices.end(), {i, i + n + 1, i + 1, i + 1, i + n + 1, i + n + 2});
    }
  indices.insert(indices.end(), {0, 1, 9999}); // a broken triangle is dropped, the rest stays
  terrain.AddComponent<MeshCollider>().SetMesh(positions, indices);
  Box("Crate", {3.2f, 20, 1.4f}); // above the slope on layer 0

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({3.2f, 100, 1.4f}, {0, -1, 0}, Physics::kInfinity, 1 << 9, &hit));
  EXPECT_EQ(hit.object.get()->name, "Terrain");
  EXPECT_NEAR(hit.point.y, 2.0f * (0.5f * 3.2f + 2.0f), 1e-3f);
  EXPECT_NEAR(hit.distance, 100.0f - hit.point.y, 1e-3f);
  // Scaling y by 2 makes the slope 1: the normal is (-1, 1, 0) normalised.
  EXPECT_NEAR(hit.normal.x, -std::sqrt(0.5f), 1e-3f);
  EXPECT_NEAR(hit.normal.y, std::sqrt(0.5f), 1e-3f);
  EXPECT_NEAR(hit.normal.z, 0.0f, 1e-3f);
  // Without the mask the crate is in the way; past the terrain's edge nothing is hit.
  ASSERT_TRUE(Physics::Raycast({3.2f, 100, 1.4f}, {0, -1, 0}, Physics::kInfinity, Physics::kAllLayers, &hit));
  EXPECT_EQ(hit.object.get()->name, "Crate");
  EXPECT_FALSE(Physics::Raycast({30, 100, 0}, {0, -1, 0}, Physics::kInfinity, 1 << 9, &hit));
}

// A mesh made once serves colliders in scene after scene (a world after another): its search tree is built at
// its first use only, and rays meet every copy.
TEST(PhysicsMesh, ASharedMeshIsSearchedThroughOneTreeInEveryWorld) {
  const std::shared_ptr<const CollisionMesh> floor =
      MakeCollisionMesh({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}, {0, 2, 1, 0, 3, 2});
  const CollisionMeshTree* built = nullptr;
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    Engine engine;
    PhysicsWorld world{engine};
    for (float height : {0.0f, 3.0f}) {
      GameObject& o = engine.CreateObject("Floor");
      o.transform().SetLocalPosition({0, height, 0});
      o.AddComponent<MeshCollider>().SetMesh(floor);
    }
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1, 10, 1}, {0, -1, 0}, Physics::kInfinity, Physics::kAllLayers, &hit));
    EXPECT_NEAR(hit.point.y, 3.0f, 1e-4f);
    ASSERT_TRUE(Physics::Raycast({1, 2, 1}, {0, -1, 0}, Physics::kInfinity, Physics::kAllLayers, &hit));
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
    ASSERT_NE(floor->tree, nullptr);
    if (visit == 0) built = floor->tree.get();
    EXPECT_EQ(floor->tree.get(), built) << "built once";
  }
}

// --- triggers ---------------------------------------------------------------------------------------------

TEST_F(PhysicsTest, WalkingThroughTriggerGivesOneEnterAndOneExitToBothSides) {
  Box("Zone", {0, 0, 0}, glm::vec3(2.0f), true);
  GameObject& walker = Walker("Walker", {-4, 0, 0});
  WalkTo(walker, 4.0f);
  Steps(2);
  // Within a pair the older collider hears first.
  EXPECT_EQ(journal, (std::vector<std::string>{"Zone.Enter:Walker", "Walker.Enter:Zone", "Zone.Exit:Walker",
                                               "Walker.Exit:Zone"}))
      << Joined();
}

TEST_F(PhysicsTest, MovedStaticColliderAlsoCrossesTrigger) {
  // No Rigidbody on either side: the moved collider follows its transform and the trigger still sees it.
  Box("Zone", {0, 0, 0}, glm::vec3(2.0f), true);
  GameObject& block = Box("Block", {-4, 0, 0});
  WalkTo(block, 4.0f);
  EXPECT_EQ(Count("Zone.Enter:Block"), 1) << Joined();
  EXPECT_EQ(Count("Zone.Exit:Block"), 1) << Joined();
  EXPECT_EQ(Count("Block.Enter:Zone"), 1) << Joined();
}

TEST_F(PhysicsTest, ColliderThatNeverMovedMeetsATriggerOnlyOnceItMoves) {
  // Placed inside the zone and left alone: no body on either side, nothing to report.
  Box("Zone", {0, 0, 0}, glm::vec3(4.0f), true);
  GameObject& block = Box("Block", {0, 0, 0});
  Steps(5);
  EXPECT_EQ(Count("Zone.Enter:Block"), 0) << Joined();
  // Nudged by code while still inside: from then on it counts as moving and enters.
  SetX(block, block.transform().localPosition().x + 0.1f);
  Steps(2);
  EXPECT_EQ(Count("Zone.Enter:Block"), 1) << Joined();
  EXPECT_EQ(Count("Block.Enter:Zone"), 1) << Joined();
}

TEST_F(PhysicsTest, HidingOrRemovingTheInsideObjectGivesExactlyOneExit) {
  struct Case {
    const char* label;
    std::function<void(Engine&, GameObject&)> leave;
  };
  const Case cases[] = {
      {"hidden", [](Engine&, GameObject& o) { o.SetActive(false); }},
      {"parent hidden", [](Engine&, GameObject& o) { o.parent()->SetActive(false); }},
      {"removed", [](Engine& e, GameObject& o) { e.Destroy(o); }},
      {"parent removed", [](Engine& e, GameObject& o) { e.Destroy(*o.parent()); }},
      {"collider disabled", [](Engine&, GameObject& o) { o.GetComponent<Collider>()->SetEnabled(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    journal.clear();
    GameObject& zone = Box("Zone", {0, 0, 0}, glm::vec3(4.0f), true);
    GameObject& holder = engine.CreateObject("Holder");
    GameObject& inside = Walker("Inside", {0, 0, 0});
    inside.SetParent(&holder);
    const ObjectRef refs[] = {zone.ref(), holder.ref()}; // the case may remove them
    Steps(2);
    ASSERT_EQ(Count("Zone.Enter:Inside"), 1) << Joined();
    c.leave(engine, inside);
    Steps(5);
    EXPECT_EQ(Count("Zone.Exit:Inside"), 1) << Joined();
    EXPECT_EQ(Count("Zone.Enter:Inside"), 1) << Joined();
    for (const ObjectRef& r : refs)
      if (GameObject* o = r.get()) engine.Destroy(*o);
    Steps(1);
  }
}

TEST_F(PhysicsTest, ShownAgainInsideEntersAgain) {
  Box("Zone", {0, 0, 0}, glm::vec3(4.0f), true);
  GameObject& inside = Walker("Inside", {0, 0, 0});
  Steps(2);
  inside.SetActive(false);
  Steps(2);
  inside.SetActive(true);
  Steps(2);
  // The hidden side hears nothing while hidden.
  EXPECT_EQ(journal, (std::vector<std::string>{"Zone.Enter:Inside", "Inside.Enter:Zone", "Zone.Exit:Inside",
                                               "Zone.Enter:Inside", "Inside.Enter:Zone"}))
      << Joined();
}

TEST_F(PhysicsTest, HandlerMayHideAndRemoveObjectsWhileEventsAreDelivered) {
  // Two walkers enter the zone in the same step; the zone's handler hides the first one it meets and removes
  // the other. Every enter delivered gets its exit, none twice, and no enter arrives for a hidden side.
  GameObject& zone = Box("Zone", {0, 0, 0}, glm::vec3(4.0f), true);
  Walker("A", {0, 0, 0});
  Walker("B", {0.5f, 0, 0});
  int handled = 0;
  zone.GetComponent<Recorder>()->onEnter = [&](GameObject& other) {
    if (handled++ == 0)
      other.SetActive(false);
    else
      engine.Destroy(other);
  };
  Steps(3);
  EXPECT_EQ(Count("Zone.Enter:A"), 1) << Joined();
  EXPECT_EQ(Count("Zone.Exit:A"), 1) << Joined();
  EXPECT_EQ(Count("Zone.Enter:B"), 1) << Joined();
  EXPECT_EQ(Count("Zone.Exit:B"), 1) << Joined();
  // The zone's handler hid A before A's side was told, so only B hears its enter.
  EXPECT_EQ(Count("A.Enter:Zone") + Count("B.Enter:Zone"), 1) << Joined();
}

// --- contacts and bodies --------------------------------------------------------------------------------

TEST_F(PhysicsTest, FallingBallFiresFirstContactOnceAndAgainAfterLeaving) {
  Box("Floor", {0, 0, 0}, {10, 1, 10});
  GameObject& ball = Ball("Ball", {0, 3, 0});
  Steps(150); // falls, lands, rests
  EXPECT_EQ(Count("Ball.Contact:Floor"), 1) << Joined();
  EXPECT_EQ(Count("Floor.Contact:Ball"), 1) << Joined();
  EXPECT_NEAR(ball.transform().position().y, 1.0f, 0.03f); // resting on the floor's top (0.5) by its radius
  EXPECT_NEAR(ball.GetComponent<Rigidbody>()->velocity().y, 0.0f, 0.05f);
  const Recorder& r = *ball.GetComponent<Recorder>();
  EXPECT_NEAR(r.contactPoint.y, 0.5f, 0.06f); // a falling body overlaps a little when it lands
  EXPECT_NEAR(r.contactNormal.y, 1.0f, 1e-3f); // from the floor toward the ball

  // Moving the transform teleports the body; it falls and touches again.
  ball.transform().SetLocalPosition({2, 4, 0});
  Steps(150);
  EXPECT_EQ(Count("Ball.Contact:Floor"), 2) << Joined();
  EXPECT_NEAR(ball.transform().position().x, 2.0f, 0.05f);
}

// Spheres and capsules meet when their surfaces come within the contact offset (0.01) and part once they are
// more than the breaking distance (0.02) apart, whichever way the capsule lies and wherever along it the
// other shape comes. The walker moves along x in steps of 0.004; `gap(x)` is the true distance between the
// two surfaces with the walker's centre at x.
TEST_F(PhysicsTest, RoundShapesTouchAtTheirTrueDistance) {
  struct Case {
    const char* label;
    int walkerAxis;       // the walker capsule's axis (radius 0.5, height 2)
    bool otherIsCapsule;  // else a trigger sphere of radius 0.7
    glm::vec3 other;      // the other shape's centre
    std::function<float(float)> gap;
  };
  const Case cases[] = {
      {"upright capsule, sphere at its side", 1, false, {0, 0.2f, 0}, [](float x) { return -x - 1.2f; }},
      {"upright capsule, sphere off its top", 1, false, {0, 1.3f, 0},
       [](float x) { return std::hypot(x, 0.8f) - 1.2f; }},
      {"capsule along x, sphere at its end", 0, false, {0, 0, 0}, [](float x) { return -x - 1.7f; }},
      {"capsule along z, sphere at its side", 2, false, {0, 0, 0.3f}, [](float x) { return -x - 1.2f; }},
      {"two upright capsules, offset in height", 1, true, {0, 1.5f, 0}, [](float x) {
         return std::hypot(x, 0.5f) - 1.0f;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    journal.clear();
    GameObject& other = c.otherIsCapsule ? Walker("Other", c.other) : engine.CreateObject("Other");
    if (!c.otherIsCapsule) {
      other.transform().SetLocalPosition(c.other);
      auto& sphere = other.AddComponent<SphereCollider>();
      sphere.radius = 0.7f;
      sphere.isTrigger = true;
      other.AddComponent<Recorder>();
    }
    GameObject& walker = Walker("Walker", {-4.0f, 0.0f, 0.0f});
    walker.GetComponent<CapsuleCollider>()->direction = c.walkerAxis;
    Steps(1);
    const std::string met = c.otherIsCapsule ? "Walker.Contact:Other" : "Walker.Enter:Other";
    const glm::vec3 step(0.004f, 0.0f, 0.0f);
    glm::vec3 p = MoveUntil(walker, {-4.0f, 0.0f, 0.0f}, step, met);
    ExpectMetAt(c.gap(p.x));
    if (!c.otherIsCapsule) {
      p = MoveUntil(walker, p, -step, "Walker.Exit:Other");
      ExpectPartedAt(c.gap(p.x));
    }
    engine.Destroy(walker);
    engine.Destroy(other);
    Steps(1);
  }
}

// A moving trigger sphere enters a box when the gap closes to 0.01 and leaves past 0.02, as a capsule does: face
// on, against the edge of a turned box, and coming down onto its top.
TEST_F(PhysicsTest, TriggerSpheresMeetBoxesAtTheirTrueDistance) {
  struct Case {
    const char* label;
    float yaw;            // the box's turn about y, degrees
    glm::vec3 start, step; // where the sphere (radius 0.7) starts and how far it moves each try
    std::function<float(glm::vec3)> gap;
  };
  const float edge = 0.5f * std::sqrt(2.0f);
  const Case cases[] = {
      {"face on", 0.0f, {-3, 0.1f, 0.2f}, {0.004f, 0, 0}, [](glm::vec3 p) { return -p.x - 0.5f - 0.7f; }},
      {"edge of a turned box", 45.0f, {-3, 0, 0}, {0.004f, 0, 0}, [=](glm::vec3 p) { return -p.x - edge - 0.7f; }},
      {"onto the top", 0.0f, {0.1f, 3, -0.2f}, {0, -0.004f, 0}, [](glm::vec3 p) { return p.y - 0.5f - 0.7f; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    journal.clear();
    GameObject& box = Box("Block", {0, 0, 0});
    box.transform().SetLocalRotation(glm::angleAxis(glm::radians(c.yaw), glm::vec3(0, 1, 0)));
    GameObject& sensor = engine.CreateObject("Sensor");
    sensor.transform().SetLocalPosition(c.start);
    auto& sphere = sensor.AddComponent<SphereCollider>();
    sphere.radius = 0.7f;
    sphere.isTrigger = true;
    sensor.AddComponent<Rigidbody>().isKinematic = true;
    sensor.AddComponent<Recorder>();
    Steps(1);
    glm::vec3 p = MoveUntil(sensor, c.start, c.step, "Sensor.Enter:Block");
    ExpectMetAt(c.gap(p));
    p = MoveUntil(sensor, p, -c.step, "Sensor.Exit:Block");
    ExpectPartedAt(c.gap(p));
    engine.Destroy(sensor);
    engine.Destroy(box);
    Steps(1);
  }
}

TEST_F(PhysicsTest, KinematicBodyTouchingStaticGivesContact) {
  Box("Tree", {0, 0, 0});
  GameObject& walker = Walker("Walker", {-3, 0, 0});
  WalkTo(walker, 3.0f);
  EXPECT_EQ(Count("Walker.Contact:Tree"), 1) << Joined();
  EXPECT_EQ(Count("Tree.Contact:Walker"), 1) << Joined();
  // Two static colliders never touch, even when one is moved through the other.
  journal.clear();
  GameObject& block = Box("Block", {-3, 0, 0});
  WalkTo(block, 3.0f);
  EXPECT_EQ(Count("Block.Contact:Tree"), 0) << Joined();
}

TEST_F(PhysicsTest, DynamicBodyKeepsVelocityAndLocks) {
  GameObject& ball = Ball("Ball", {0, 10, 0});
  Rigidbody& rb = *ball.GetComponent<Rigidbody>();
  rb.useGravity = false;
  rb.SetVelocity({2, 0, 0});
  Steps(50); // one second
  EXPECT_NEAR(ball.transform().position().x, 2.0f, 1e-3f);
  EXPECT_NEAR(ball.transform().position().y, 10.0f, 1e-4f);
  rb.useGravity = true;
  rb.SetVelocity({0, 0, 0});
  Steps(50);
  EXPECT_NEAR(rb.velocity().y, -9.81f, 0.05f);
  rb.SetVelocity({0, 0, 0});
  rb.FreezeRotation();
  rb.SetAngularVelocity({0, 3, 0});
  Steps(5);
  EXPECT_NEAR(glm::length(rb.angularVelocity()), 0.0f, 1e-4f);
  // A kinematic body only stores its velocity (the game zeroes the player's on a bump).
  GameObject& walker = Walker("Walker", {5, 0, 0});
  walker.GetComponent<Rigidbody>()->SetVelocity({1, 2, 3});
  Steps(1);
  EXPECT_EQ(walker.GetComponent<Rigidbody>()->velocity(), glm::vec3(1, 2, 3));
  EXPECT_EQ(walker.transform().position(), glm::vec3(5, 0, 0));
}

TEST_F(PhysicsTest, EventsOfChildVolumesReachTheBodyObjectAndSkipTheBodyItself) {
  // The player: a kinematic capsule root with a look-at sphere trigger two levels below.
  GameObject& player = Walker("Player", {0, 0, 0});
  GameObject& pivot = engine.CreateObject("Pivot", &player);
  GameObject& look = engine.CreateObject("LookAt", &pivot);
  auto& range = look.AddComponent<SphereCollider>();
  range.radius = 3.0f;
  range.isTrigger = true;
  look.AddComponent<Recorder>();
  Steps(2);
  EXPECT_TRUE(journal.empty()) << Joined(); // a body's own volumes never pair with it

  GameObject& enemy = Walker("Enemy", {6, 0, 0});
  while (enemy.transform().localPosition().x > 2.0f) {
    SetX(enemy, enemy.transform().localPosition().x - 0.1f);
    Steps(1);
  }
  EXPECT_EQ(Count("LookAt.Enter:Enemy"), 1) << Joined();
  EXPECT_EQ(Count("Player.Enter:Enemy"), 1) << Joined();
  EXPECT_EQ(Count("Enemy.Enter:LookAt"), 1) << Joined();
  // The volume moves with its body.
  SetX(player, -10.0f);
  Steps(2);
  EXPECT_EQ(Count("LookAt.Exit:Enemy"), 1) << Joined();
  EXPECT_EQ(Count("Player.Exit:Enemy"), 1) << Joined();
}

// Two kinematic bodies made one inside the other (an opponent spawned on the player): nothing pushes them
// apart, the contact comes once, and Touching answers for as long as they overlap, though neither moves.
TEST_F(PhysicsTest, OverlappingBodiesTouchWhileTheyOverlapAndNotOnceApart) {
  GameObject& a = Walker("A", {0, 0, 0});
  GameObject& b = Walker("B", {0.3f, 0, 0.2f});
  const Collider& ca = *a.GetComponent<CapsuleCollider>();
  const Collider& cb = *b.GetComponent<CapsuleCollider>();
  EXPECT_FALSE(Physics::Touching(ca, cb)) << "no step has run";
  Steps(200); // four seconds at rest
  EXPECT_TRUE(Physics::Touching(ca, cb));
  EXPECT_TRUE(Physics::Touching(cb, ca));
  EXPECT_EQ(Count("A.Contact:B"), 1) << Joined();
  EXPECT_FALSE(Physics::Touching(ca, ca));

  GameObject& trigger = Box("Zone", {0, 0, 0}, glm::vec3(3.0f), true);
  GameObject& far = Walker("Far", {5, 0, 0});
  Steps(2);
  EXPECT_TRUE(Physics::Touching(ca, *trigger.GetComponent<BoxCollider>())) << "a trigger pair counts too";
  EXPECT_FALSE(Physics::Touching(ca, *far.GetComponent<CapsuleCollider>()));

  SetX(b, 3.0f);
  Steps(1);
  EXPECT_FALSE(Physics::Touching(ca, cb));
  SetX(b, 0.5f);
  b.SetActive(false);
  Steps(1);
  EXPECT_FALSE(Physics::Touching(ca, cb)) << "a hidden body touches nothing";
}

TEST_F(PhysicsTest, IgnoredLayerPairsGiveNoEventsAndNoContact) {
  Physics::IgnoreLayerCollision(8, 10);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(10, 8));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 8));
  Box("Zone", {0, 0, 0}, glm::vec3(2.0f), true, 10);
  Box("Floor", {0, -5, 0}, {10, 1, 10}, false, 10);
  GameObject& walker = Walker("Walker", {-4, 0, 0}, 8);
  GameObject& ball = Ball("Ball", {3, 0, 0}, 0.5f, 8);
  WalkTo(walker, 4.0f);
  Steps(40);
  EXPECT_TRUE(journal.empty()) << Joined();
  EXPECT_LT(ball.transform().position().y, -6.0f); // fell through the floor

  // Allowed again: the walker's way back is seen.
  Physics::IgnoreLayerCollision(8, 10, false);
  while (walker.transform().localPosition().x > -4.0f) {
    SetX(walker, walker.transform().localPosition().x - 0.1f);
    Steps(1);
  }
  EXPECT_EQ(Count("Zone.Enter:Walker"), 1) << Joined();
  EXPECT_EQ(Count("Zone.Exit:Walker"), 1) << Joined();
}

TEST_F(PhysicsTest, TapReachesTheObjectUnderTheRay) {
  Box("Trigger", {0, 0, 2}, glm::vec3(1.0f), true);
  Box("Button", {0, 0, 5});
  ObjectRef tapped = Physics::TapFromCamera({0, 0, 0}, {0, 0, 1});
  ASSERT_TRUE(tapped);
  EXPECT_EQ(tapped.get()->name, "Button");
  EXPECT_FALSE(Physics::TapFromCamera({0, 0, 0}, {0, 1, 0}));
  EXPECT_EQ(journal, std::vector<std::string>{"Button.Tap"});
}

TEST_F(PhysicsTest, LeavingASceneEndsItsPairsQuietlyAndTheNextSceneStartsClean) {
  Engine::RegisterScene("PhysicsTest_Zone", [](Engine& e) {
    GameObject& zone = e.CreateObject("Zone");
    zone.AddComponent<BoxCollider>().isTrigger = true;
    zone.AddComponent<Recorder>();
    GameObject& walker = e.CreateObject("Walker");
    walker.AddComponent<CapsuleCollider>();
    walker.AddComponent<Rigidbody>().isKinematic = true;
    walker.AddComponent<Recorder>();
  });
  ASSERT_TRUE(engine.LoadSceneNow("PhysicsTest_Zone"));
  Steps(2);
  EXPECT_EQ(Count("Zone.Enter:Walker"), 1) << Joined();
  ASSERT_TRUE(engine.LoadSceneNow("PhysicsTest_Zone"));
  EXPECT_EQ(Count("Zone.Exit:Walker"), 0) << Joined(); // both sides were going
  Steps(2);
  EXPECT_EQ(Count("Zone.Enter:Walker"), 2) << Joined();
  EXPECT_EQ(world.colliderCount(), 2u);
}

TEST_F(PhysicsTest, CollidersShownBeforeTheWorldExistedJoinIt) {
  Engine other;
  GameObject& box = other.CreateObject("Early");
  box.AddComponent<BoxCollider>();
  PhysicsWorld late(other);
  EXPECT_EQ(late.colliderCount(), 1u);
  EXPECT_EQ(PhysicsWorld::Of(other), &late);
}

} // namespace
