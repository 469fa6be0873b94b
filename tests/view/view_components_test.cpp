// The view's components that have behaviour of their own: camera projection both ways, the shake returning
// to rest, the blood overlay's strength, the mini-map placing and removing markers, and a renderer's lighter
// model for the distance.
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "platform/view/BloodOverlay.h"
#include "platform/view/Camera.h"
#include "platform/view/CameraShaker.h"
#include "platform/view/FullScreenOverlay.h"
#include "platform/view/MeshRenderer.h"
#include "platform/view/MiniMap.h"

#include <gtest/gtest.h>

namespace {

using namespace fw;

// Each frame advances 1/80 s, so the frame counts in the tests below convert to time: 20 frames
// are 0.25 s, 80 are one second.
void Frames(Engine& e, int n) {
  for (int i = 0; i < n; ++i) e.RunFrame(1.0f / 80.0f);
}

// Checks that the two projections are inverses: a world point is projected to a pixel, a ray is
// cast back through that pixel, and the ray must pass close to the point it came from.
TEST(CameraTest, ScreenRayPassesThroughTheProjectedPoint) {
  Engine e;
  GameObject& o = e.CreateObject("Camera");
  o.transform().SetLocalPosition(glm::vec3(3.0f, 6.0f, -12.0f));
  o.transform().LookAt(glm::vec3(0.0f, 1.0f, 0.0f));
  Camera& cam = o.AddComponent<Camera>();
  const glm::vec2 screen(1280.0f, 720.0f);
  // What the camera looks at lands in the middle of the screen; a point to its right lands right of centre.
  auto centre = cam.WorldToScreenPoint(glm::vec3(0.0f, 1.0f, 0.0f), screen);
  ASSERT_TRUE(centre.has_value());
  EXPECT_NEAR(centre->x, 640.0f, 1.0f);
  EXPECT_NEAR(centre->y, 360.0f, 1.0f);
  auto right = cam.WorldToScreenPoint(o.transform().position() + o.transform().forward() * 10.0f +
                                          o.transform().right() * 2.0f, screen);
  ASSERT_TRUE(right.has_value());
  EXPECT_GT(right->x, 700.0f) << "the object's right is the screen's right";
  // A point behind the camera gives an empty result rather than a mirrored pixel, so callers have
  // to test the optional before using it.
  EXPECT_FALSE(cam.WorldToScreenPoint(o.transform().position() - o.transform().forward() * 5.0f, screen));

  for (glm::vec3 target : {glm::vec3(2.0f, 0.0f, 4.0f), glm::vec3(-5.0f, 2.0f, 1.0f)}) {
    auto p = cam.WorldToScreenPoint(target, screen);
    ASSERT_TRUE(p.has_value());
    glm::vec3 origin, dir;
    cam.ScreenPointToRay(*p, screen, &origin, &dir);
    // Removing the part of toTarget that lies along the ray leaves the perpendicular distance from
    // target to ray. This holds only if dir has unit length, so a ray that is not normalised would
    // fail here too.
    const glm::vec3 toTarget = target - origin;
    const float along = glm::dot(toTarget, dir);
    EXPECT_LT(glm::length(toTarget - along * dir), 0.05f);
  }
}

TEST(CameraTest, AnOrthographicCameraMapsPixelsToThePlaneWithoutPerspective) {
  Engine e;
  GameObject& o = e.CreateObject("Camera");
  o.transform().SetLocalPosition({1.0f, 2.0f, 10.0f});
  o.transform().SetEulerAngles({0.0f, 180.0f, 0.0f});  // looking down -Z at the plane z = 0
  Camera& cam = o.AddComponent<Camera>();
  cam.orthographic = true;
  cam.orthographicSize = 6.0f;
  const glm::vec2 screen(1280.0f, 720.0f);
  EXPECT_NEAR(cam.ScreenPointToPlaneZ({640.0f, 360.0f}, screen)->x, 1.0f, 1e-4f);
  // 6 units from the middle to the top edge, whatever the depth; +X to the right, +Y up.
  const glm::vec3 top = *cam.ScreenPointToPlaneZ({640.0f, 0.0f}, screen);
  // The camera stands at y = 2 and sees 6 units upwards, giving 8. Pixel row 0 is the top edge, so
  // screen y grows downwards while world y grows upwards.
  EXPECT_NEAR(top.y, 8.0f, 1e-3f);
  const glm::vec3 right = *cam.ScreenPointToPlaneZ({1280.0f, 360.0f}, screen);
  // orthographicSize is half the height; half the width follows from the aspect ratio, 6 * 16/9 =
  // 10.67, added to the camera's x of 1.
  EXPECT_NEAR(right.x, 1.0f + 6.0f * 16.0f / 9.0f, 1e-3f);
  for (float z : {0.0f, -3.0f}) {
    auto p = cam.WorldToScreenPoint({2.0f, 3.0f, z}, screen);
    ASSERT_TRUE(p.has_value());
    // 720 pixels cover 12 units, so one unit is 60 pixels. The point (2, 3) is one unit right of
    // and one above the camera at (1, 2), hence 700 and 300 at both depths.
    EXPECT_NEAR(p->x, 640.0f + 60.0f, 0.01f) << "no perspective: depth does not move a point";
    EXPECT_NEAR(p->y, 360.0f - 60.0f, 0.01f);
  }
}

TEST(MeshRendererTest, TheFarModelIsDrawnOnlyBeyondItsDistanceFromTheMainCamera) {
  Engine e;
  GameObject& o = e.CreateObject("Tile");
  o.transform().SetLocalPosition(glm::vec3(10.0f, 0.0f, 0.0f));
  MeshRenderer& r = o.AddComponent<MeshRenderer>();
  // Two separate empty meshes are enough, because the checks compare pointers and never look at
  // the contents.
  r.mesh = std::make_shared<const MeshData>();
  r.farMesh = std::make_shared<const MeshData>();
  r.farDistance = 40.0f;
  const struct {
    glm::vec3 eye;
    bool far;
  } cases[] = {
      {{10.0f, 0.0f, 39.0f}, false}, {{10.0f, 0.0f, 41.0f}, true},  // measured from the object, not the origin
      {{-25.0f, 0.0f, 0.0f}, false}, {{10.0f, -40.5f, 0.0f}, true},  // every axis counts
  };
  // The first eye is 39 from the object but about 40.3 from the origin, so measuring from the
  // wrong place would pick the far model. The last is directly below, where a purely horizontal
  // distance would be 0.
  for (const auto& c : cases)
    EXPECT_EQ(r.MeshSeenFrom(&c.eye), c.far ? r.farMesh : r.mesh) << c.eye.x << "," << c.eye.y << "," << c.eye.z;
  EXPECT_EQ(r.MeshSeenFrom(nullptr), r.mesh) << "no main camera: the full model";
  const glm::vec3 away(500.0f);
  r.farMesh = nullptr;
  EXPECT_EQ(r.MeshSeenFrom(&away), r.mesh) << "no far model: the full one at any distance";
}

TEST(CameraShakerTest, ShakeMovesTheRigAndReturnsItToRest) {
  Engine e;
  GameObject& rig = e.CreateObject("Rig");
  rig.transform().SetLocalPosition(glm::vec3(1.0f, 2.0f, 3.0f));
  CameraShaker& shaker = rig.AddComponent<CameraShaker>();
  Frames(e, 1);
  shaker.Shake({.magnitude = 0.05f, .duration = 0.3f});
  float moved = 0.0f;
  // 20 frames are 0.25 s, so the 0.3 s shake is still running when the rig is moved below. The
  // largest offset is kept because a single frame may happen to land near rest.
  for (int i = 0; i < 20; ++i) {
    Frames(e, 1);
    moved = std::max(moved, glm::distance(rig.transform().localPosition(), glm::vec3(1.0f, 2.0f, 3.0f)));
  }
  EXPECT_GT(moved, 0.01f);
  // Game code moving the rig during a shake moves its rest pose.
  rig.transform().SetLocalPosition(rig.transform().localPosition() + glm::vec3(0.0f, 0.0f, 5.0f));
  // Another 0.5 s takes the shake past its end. The move was added to a position that already held
  // a shake offset, so the rig reaches exactly z = 3 + 5 = 8 only if that offset is taken out
  // again.
  Frames(e, 40);
  EXPECT_FALSE(shaker.IsShaking());
  EXPECT_NEAR(glm::distance(rig.transform().localPosition(), glm::vec3(1.0f, 2.0f, 8.0f)), 0.0f, 1e-4f);

  // A paused game holds a shake that follows game time.
  shaker.Shake({.magnitude = 0.05f, .duration = 0.3f});
  Time::SetTimeScale(0.0f);
  // These frames last a full second unscaled, over three times the duration, so a shake timed by
  // real time would have ended.
  Frames(e, 80);
  EXPECT_TRUE(shaker.IsShaking());
}

TEST(BloodOverlayTest, StrengthIsTheLargerValueAndHitsFade) {
  Engine e;
  GameObject& o = e.CreateObject("Blood");
  BloodOverlay& blood = o.AddComponent<BloodOverlay>();
  // The test adds only BloodOverlay, so the overlay found here must have come with it.
  FullScreenOverlay* overlay = o.GetComponent<FullScreenOverlay>();
  ASSERT_NE(overlay, nullptr);
  blood.bloodAmount = 0.8f;
  blood.minBloodAmount = 0.3f;
  Frames(e, 1);
  // A hit fades by 1.5 per second: one frame takes 0.01875 off 0.8, leaving 0.78125, which is
  // still above the floor of 0.3.
  EXPECT_NEAR(blood.strength(), 0.8f - 1.5f / 80.0f, 1e-4f);
  EXPECT_NEAR(overlay->colour.a, blood.strength() * blood.maxAlpha, 1e-5f);
  // Two seconds is ample: at 1.5 per second the hit drops below 0.3 after about a third of a
  // second.
  Frames(e, 160);
  EXPECT_FLOAT_EQ(blood.strength(), 0.3f) << "the floor holds after the hit faded";
}

// A map 200 across on a canvas.
MiniMap& MakeMap(Engine& e) {
  GameObject& canvas = e.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  GameObject& mapObject = e.CreateObject("MiniMap", &canvas);
  mapObject.AddComponent<UiRect>().Place({0.0f, 0.0f}, {200.0f, 200.0f}, {100.0f, 100.0f});
  return mapObject.AddComponent<MiniMap>();
}

TEST(MiniMapTest, MarkersFollowTheirObjectsAndCanBeRemoved) {
  Engine e;
  MiniMap& map = MakeMap(e);
  GameObject& mapObject = map.gameObject();
  GameObject& player = e.CreateObject("Player");
  map.centre = player;
  // A radius of 50 world units spans half of the 200-wide map, so one world unit is 2 map units.
  // North at z = 25 therefore sits 50 from the middle, at negative y because interface y grows
  // downwards.
  map.worldRadius = 50.0f;
  GameObject& north = e.CreateObject("North");
  north.transform().SetLocalPosition(glm::vec3(0.0f, 0.0f, 25.0f));
  MiniMapMarker& marker = north.AddComponent<MiniMapMarker>();
  GameObject& far = e.CreateObject("FarEast");
  // Negative x is to the right on the map. Unclamped, this marker would lie 1000 map units out,
  // far past the edge at 100.
  far.transform().SetLocalPosition(glm::vec3(-500.0f, 0.0f, 0.0f));
  far.AddComponent<MiniMapMarker>();
  Frames(e, 1);

  std::vector<GameObject*> dots;
  for (GameObject* c : mapObject.children())
    if (c->name == "Marker") dots.push_back(c);
  ASSERT_EQ(dots.size(), 2u);
  EXPECT_EQ(dots[0]->GetComponent<UiRect>()->anchoredPosition, glm::vec2(0.0f, -50.0f)) << "north is up";
  EXPECT_EQ(dots[1]->GetComponent<UiRect>()->anchoredPosition, glm::vec2(100.0f, 0.0f)) << "clamped to the edge";

  // With the centre moved onto North, its dot must come to the middle. The same dot pointer is
  // read again, so dots have to survive from frame to frame.
  player.transform().SetLocalPosition(glm::vec3(0.0f, 0.0f, 25.0f));
  Frames(e, 1);
  EXPECT_EQ(dots[0]->GetComponent<UiRect>()->anchoredPosition, glm::vec2(0.0f, 0.0f));

  // The reference turns false once its object is destroyed, whereas the raw pointer in dots could
  // not be tested after that.
  ObjectRef dot = dots[0];
  marker.Remove();
  Frames(e, 1);
  EXPECT_FALSE(dot);
  // Destroying the marked object, without calling Remove, must clear its dot as well.
  e.Destroy(far);
  Frames(e, 2);
  int left = 0;
  for (GameObject* c : mapObject.children()) left += c->name == "Marker";
  EXPECT_EQ(left, 0);
}

// Markers of a lower order are laid down first (drawn beneath); within one order, the older first.
TEST(MiniMapTest, MarkersAreLaidDownByOrderThenAge) {
  Engine e;
  GameObject& mapObject = MakeMap(e).gameObject();
  // "top" is made first but expected last, so age alone cannot pass; the two of order 0 are made
  // apart, with "mid" between them, to show that age settles ties.
  const std::pair<const char*, int> made[] = {{"top", 2}, {"low1", 0}, {"mid", 1}, {"low2", 0}};
  for (const auto& [sprite, order] : made) {
    MiniMapMarker& m = e.CreateObject(sprite).AddComponent<MiniMapMarker>();
    m.sprite = sprite;
    m.order = order;
  }
  Frames(e, 1);
  std::vector<std::string> laid;
  // The order of the map's children is the drawing order. All dots share the name "Marker", so the
  // sprite tells which marker each belongs to.
  for (GameObject* c : mapObject.children())
    if (c->name == "Marker") laid.push_back(c->GetComponent<Image>()->sprite);
  EXPECT_EQ(laid, (std::vector<std::string>{"low1", "low2", "mid", "top"}));
}

} // namespace
