// The pet game's 2D pictures as the view hands them to the renderer: camera-facing quads on the plane, a
// higher sorting order nearer the camera, a creature turned round drawn mirrored.
#include "tests/support/SceneFrameRig.h"

#include "platform/view/Camera.h"
#include "platform/view/SpriteRenderer.h"

#include <gtest/gtest.h>

namespace {

TEST(PetSpritesView, PicturesAreSortedByOrderAndMirroredWhenTurned) {
  SceneFrameRig rig;
  std::string error;
  if (!rig.Open("Mutaria_Home", &error)) GTEST_SKIP() << error;
  fw::GameObject* pet = rig.engine().Find("Player");
  ASSERT_NE(pet, nullptr);
  const std::string sprite = pet->GetComponent<fw::SpriteRenderer>()->sprite;
  // Picks the pet's quad by its x and by a width between 3 and 4, which keeps out the wide
  // background. The pointer leads into the frame's own list, so it is looked up again after the
  // next rig.Frame().
  auto find = [&](float x) -> const fw::Billboard* {
    for (const fw::Billboard& b : rig.lastFrame().billboards)
      if (std::abs(b.position.x - x) < 1e-3f && b.size.x > 3.0f && b.size.x < 4.0f) return &b;
    return nullptr;
  };
  pet->transform().SetPosition({1.0f, 0.5f, 0.0f});
  pet->transform().SetEulerAngles({0.0f, 0.0f, 0.0f});
  rig.Frame();
  // Read back after the frame rather than taken as 1, so the pet is still found if the scene moved
  // it.
  const float x = pet->transform().position().x;
  const fw::Billboard* b = find(x);
  ASSERT_NE(b, nullptr);
  EXPECT_LT(b->uvRect.x, b->uvRect.z) << "facing left as drawn";
  EXPECT_GT(b->position.z, 0.0f) << "the pet's order puts it nearer the camera (at +z) than the background";
  // The quad goes on facing the camera, so a half turn about y shows as swapped u ends: x > z
  // instead of x < z.
  pet->transform().SetEulerAngles({0.0f, 180.0f, 0.0f});
  rig.Frame();
  b = find(pet->transform().position().x);
  ASSERT_NE(b, nullptr);
  EXPECT_GT(b->uvRect.x, b->uvRect.z) << "turned round: mirrored";
  // Without this flag the loop would also pass on a frame that holds no quad wider than 20.
  bool background = false;
  for (const fw::Billboard& q : rig.lastFrame().billboards)
    if (q.size.x > 20.0f) {
      background = true;
      EXPECT_LT(q.position.z, 0.0f) << "the background lies behind";
    }
  EXPECT_TRUE(background);
  EXPECT_TRUE(rig.lastFrame().cameras.at(0).orthographic);
}

} // namespace
