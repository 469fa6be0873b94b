// Draws the demo scene in a hidden window and checks what must be on screen. Needs a display (CI runs these
// under xvfb-run); without one they are skipped.
#include "tests/render/DemoScene.h"

#include "platform/window/Window.h"

#include <gtest/gtest.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <glm/gtc/matrix_transform.hpp>

namespace {

struct Rgb {
  float r, g, b;
  float Luma() const { return 0.2126f * r + 0.7152f * g + 0.0722f * b; }
};

class RendererTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return;
    fw::WindowDef def;
    def.hidden = true;
    std::string error;
    window_ = fw::Window::Create(def, error).release();
    if (!window_) {
      std::fprintf(stderr, "no window: %s\n", error.c_str());
      return;
    }
    renderer_ = fw::Renderer::Create(error).release();
    if (!renderer_) std::fprintf(stderr, "no renderer: %s\n", error.c_str());
  }
  static void TearDownTestSuite() {
    delete renderer_;
    renderer_ = nullptr;
    delete window_;
    window_ = nullptr;
  }
  void SetUp() override {
    if (!window_) GTEST_SKIP() << "no display (DISPLAY unset or unusable): run under xvfb-run";
    ASSERT_NE(renderer_, nullptr);
    size_ = window_->DrawableSize();
  }

  void Draw(const fw::RenderFrame& frame) {
    renderer_->Render(frame, size_);
    glm::ivec2 read;
    ASSERT_TRUE(renderer_->ReadPixels(pixels_, read));
    ASSERT_EQ(read, size_);
  }
  Rgb At(int x, int y) const {
    const uint8_t* p = &pixels_[(size_t(y) * size_t(size_.x) + size_t(x)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
  }
  // Average over a small square, so one edge pixel cannot decide a test.
  Rgb Around(glm::vec2 p, int radius = 3) const {
    Rgb sum{0, 0, 0};
    int n = 0;
    for (int dy = -radius; dy <= radius; ++dy)
      for (int dx = -radius; dx <= radius; ++dx) {
        const int x = std::clamp(int(p.x) + dx, 0, size_.x - 1), y = std::clamp(int(p.y) + dy, 0, size_.y - 1);
        const Rgb c = At(x, y);
        sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
        ++n;
      }
    return {sum.r / n, sum.g / n, sum.b / n};
  }
  float MeanLuma() const {
    double sum = 0;
    for (int y = 0; y < size_.y; y += 4)
      for (int x = 0; x < size_.x; x += 4) sum += At(x, y).Luma();
    return float(sum / ((size_.y / 4) * (size_.x / 4)));
  }
  glm::vec2 Screen(const fw::RenderFrame& frame, glm::vec3 world) const {
    const auto s = fw::WorldToScreen(frame.cameras.front(), size_, world);
    EXPECT_TRUE(s.has_value());
    return s ? glm::vec2(*s) : glm::vec2(0.0f);
  }

  // How many channels of two pictures of one size differ by more than `tolerance`.
  static size_t Differing(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int tolerance) {
    size_t differing = 0;
    for (size_t i = 0; i < a.size(); ++i) differing += std::abs(int(a[i]) - int(b[i])) > tolerance;
    return differing;
  }

  // A frame of one camera five metres in front of the origin, looking at it over a black background.
  static fw::RenderFrame FacingOriginFrame() {
    fw::RenderFrame frame;
    fw::CameraView cam;
    cam.clear = fw::ClearMode::Colour;
    cam.clearColour = {0, 0, 0, 1};
    cam.view = fw::LookAtView({0, 0, 5}, {0, 0, 0});
    frame.cameras = {cam};
    return frame;
  }

  // The demo's light over a flat 30 m receiver that casts nothing, seen from high above; the demo's own draws
  // are left out. `flat` gets the receiver's mesh, for the test to destroy.
  static fw::RenderFrame FlatGroundFrame(fenwold_demo::DemoScene& scene, fw::MeshId* flat) {
    scene.Build(*renderer_);
    scene.Compose();
    fw::RenderFrame frame = scene.frame;
    frame.draws.clear();
    frame.particles.clear();
    frame.interface.clear();
    frame.cameras.front().view = fw::LookAtView(glm::vec3(0.0f, 40.0f, 12.0f), glm::vec3(0.0f));
    *flat = renderer_->CreateMesh(fw::MeshBuilder::Faceted(fw::MeshBuilder::Plane(
        30.0f, 30.0f, 7, 7, [](float, float) { return 0.0f; },
        [](float, float, float) { return glm::vec4(0.5f, 0.7f, 0.3f, 1.0f); })));
    fw::DrawItem ground;
    ground.mesh = *flat;
    ground.material.vertexColours = true;
    ground.material.castShadows = false;
    frame.draws.push_back(ground);
    return frame;
  }

  static fw::Window* window_;
  static fw::Renderer* renderer_;
  glm::ivec2 size_{0};
  std::vector<uint8_t> pixels_;
};

fw::Window* RendererTest::window_ = nullptr;
fw::Renderer* RendererTest::renderer_ = nullptr;

TEST_F(RendererTest, DemoSceneIsLitShadowedAndHasASky) {
  fenwold_demo::DemoScene scene;
  scene.Build(*renderer_);
  scene.Compose();
  fw::RenderFrame& frame = scene.frame;
  frame.interface.clear();
  frame.particles.clear();
  const glm::vec3 sunTravel = glm::normalize(frame.light.direction);
  ASSERT_LT(sunTravel.y, 0.0f);
  Draw(frame);
  EXPECT_GT(renderer_->Stats().triangles, 1000);

  // The crate's top (facing the sun) against its +x side (turned away from it; the camera sees both).
  const glm::vec3 c = scene.crateCentre;
  const glm::vec3 toSun = -sunTravel;
  ASSERT_GT(toSun.y, 0.5f);
  ASSERT_LT(toSun.x, 0.0f) << "the test's premise: the +x side is turned away from the sun";
  const Rgb top = Around(Screen(frame, c + glm::vec3(0.0f, 1.0f, 0.0f)));
  const Rgb side = Around(Screen(frame, c + glm::vec3(1.0f, 0.2f, 0.0f)));
  EXPECT_GT(top.Luma(), side.Luma() + 0.1f);

  // Where the shadow of the crate's top falls, the ground is darker with shadows than without; open ground is
  // the same either way.
  const glm::vec3 topCentre = c + glm::vec3(0.0f, 1.0f, 0.0f);
  const glm::vec3 shadowSpot = topCentre + sunTravel * (topCentre.y / -sunTravel.y);
  const glm::vec3 openSpot(-1.8f, 0.0f, 2.4f);
  const Rgb shadowed = Around(Screen(frame, shadowSpot));
  const Rgb open = Around(Screen(frame, openSpot));
  frame.light.shadows = false;
  Draw(frame);
  const Rgb unshadowed = Around(Screen(frame, shadowSpot));
  EXPECT_LT(shadowed.Luma(), unshadowed.Luma() * 0.8f) << "no shadow on the ground";
  EXPECT_NEAR(Around(Screen(frame, openSpot)).Luma(), open.Luma(), 0.02f) << "shadow where nothing casts one";
  frame.light.shadows = true;

  // Sky: bluer at the top of the frame than near the horizon.
  frame.cameras[0].view = fw::LookAtView(glm::vec3(0, 3, 20), glm::vec3(0, 3.5f, 0));
  Draw(frame);
  const Rgb zenith = Around({size_.x * 0.5f, 4.0f});
  const Rgb horizon = Screen(frame, glm::vec3(0, 3, -250)).y > 0 ? Around(Screen(frame, glm::vec3(0, 3, -250)))
                                                                 : Rgb{0, 0, 0};
  EXPECT_GT(zenith.b, zenith.r + 0.15f) << "the top of the frame should be sky blue";
  EXPECT_GT(horizon.Luma(), zenith.Luma()) << "the horizon should be paler than the sky above";
}

// A large receiver takes the shadow look-up only in the cells a caster can shade: one crate near a corner of a
// 30 m ground leaves most of it on the plain shader, and its shadow is still there.
TEST_F(RendererTest, LargeReceiversLookUpShadowsOnlyNearCasters) {
  fenwold_demo::DemoScene scene;
  fw::MeshId flat;
  fw::RenderFrame frame = FlatGroundFrame(scene, &flat);
  fw::DrawItem crate;
  crate.mesh = scene.crate;
  const glm::vec3 crateAt(-10.0f, 1.0f, 10.0f);
  frame.light.direction = glm::normalize(glm::vec3(0.7f, -0.5f, -0.5f));  // a long shadow, clear of the crate
  crate.model = glm::translate(glm::mat4(1.0f), crateAt);
  frame.draws.push_back(crate);
  Draw(frame);
  const int groundTriangles = renderer_->Stats().triangles - 12;  // the crate is a box
  const int groundLookups = renderer_->Stats().lookupTriangles - 12;
  EXPECT_GT(groundLookups, 0);
  EXPECT_LT(groundLookups, groundTriangles / 4);

  const glm::vec3 travel = glm::normalize(frame.light.direction);
  const glm::vec3 top = crateAt + glm::vec3(0.0f, 1.0f, 0.0f);
  const glm::vec3 shadowSpot = top + travel * (top.y / -travel.y);
  const Rgb shadowed = Around(Screen(frame, shadowSpot));
  frame.light.shadows = false;
  Draw(frame);
  EXPECT_LT(shadowed.Luma(), Around(Screen(frame, shadowSpot)).Luma() * 0.8f) << "the crate casts no shadow";
  renderer_->DestroyMesh(flat);
}

// The look-up goes only where a caster's outline can reach: a flat slab (seen thin by the light) reaches less
// ground than a crate as wide as the slab's bounding sphere, and, cell by cell, ground drawn in finer
// cells (a hint the mesh carries through Faceted) leaves out more of it around the same crate.
TEST_F(RendererTest, FlatCastersAndFinerCellsNarrowTheShadowLookUps) {
  renderer_->SetFineShadowLookUps(false);
  fenwold_demo::DemoScene scene;
  fw::MeshId coarse;
  fw::RenderFrame frame = FlatGroundFrame(scene, &coarse);
  fw::MeshData plane = fw::MeshBuilder::Plane(
      30.0f, 30.0f, 15, 15, [](float, float) { return 0.0f; },
      [](float, float, float) { return glm::vec4(0.5f, 0.7f, 0.3f, 1.0f); });
  fw::MeshData fine = plane;
  fine.cellSize = 2.0f;
  const fw::MeshId defaultCells = renderer_->CreateMesh(fw::MeshBuilder::Faceted(plane));
  const fw::MeshId fineCells = renderer_->CreateMesh(fw::MeshBuilder::Faceted(fine));
  frame.light.direction = glm::normalize(glm::vec3(0.7f, -0.5f, -0.5f));
  auto groundLookups = [&](fw::MeshId ground, glm::mat4 caster) {
    frame.draws.resize(1);
    frame.draws[0].mesh = ground;
    fw::DrawItem item;
    item.mesh = scene.crate;
    item.model = caster;
    item.material.receiveShadows = false;  // only the ground's look-ups are counted
    frame.draws.push_back(item);
    Draw(frame);
    return renderer_->Stats().lookupTriangles;
  };
  const glm::mat4 crate = glm::translate(glm::mat4(1.0f), glm::vec3(-4.0f, 1.0f, 4.0f));
  // The crate is 2 m wide: a slab 2.4 m square and 0.2 m thick has about the same bounding sphere.
  const glm::mat4 slab = glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(-4.0f, 0.1f, 4.0f)), glm::vec3(1.2f, 0.1f, 1.2f));
  const int crateDefault = groundLookups(defaultCells, crate);
  const int crateFine = groundLookups(fineCells, crate);
  EXPECT_GT(crateFine, 0);
  EXPECT_LT(crateFine, crateDefault) << "the mesh's cell size was not used";
  EXPECT_LT(groundLookups(fineCells, slab), crateFine) << "a flat caster marks as much as its sphere";
  renderer_->DestroyMesh(defaultCells);
  renderer_->DestroyMesh(fineCells);
  renderer_->DestroyMesh(coarse);
  renderer_->SetFineShadowLookUps(true);
}

// Near a shadow, ground cells take the look-up triangle by triangle: fewer triangles pay for it, and the picture
// is exactly the one whole cells give (no triangle the shadow reaches is left out).
TEST_F(RendererTest, FineShadowLookUpsKeepThePictureOfWholeCells) {
  fenwold_demo::DemoScene scene;
  fw::MeshId flat;
  fw::RenderFrame frame = FlatGroundFrame(scene, &flat);
  frame.cameras.front().view = fw::LookAtView(glm::vec3(-2.0f, 14.0f, 14.0f), glm::vec3(-4.0f, 0.0f, 2.0f));
  frame.light.direction = glm::normalize(glm::vec3(0.7f, -0.5f, -0.5f));
  fw::DrawItem crate;
  crate.mesh = scene.crate;
  crate.model = glm::translate(glm::mat4(1.0f), glm::vec3(-4.0f, 1.0f, 4.0f));
  frame.draws.push_back(crate);

  renderer_->SetFineShadowLookUps(false);
  Draw(frame);
  const std::vector<uint8_t> whole = pixels_;
  const int wholeLookups = renderer_->Stats().lookupTriangles;
  renderer_->SetFineShadowLookUps(true);
  Draw(frame);
  EXPECT_GT(renderer_->Stats().lookupTriangles, 12) << "the ground around the crate took no look-up";
  EXPECT_LT(renderer_->Stats().lookupTriangles, wholeLookups);
  int worst = 0;
  for (size_t i = 0; i < pixels_.size(); ++i) worst = std::max(worst, std::abs(int(pixels_[i]) - int(whole[i])));
  EXPECT_LE(worst, 1) << "a triangle the shadow reaches went without the look-up";
  // And the shadow is there at all.
  const glm::vec3 top(-4.0f, 2.0f, 4.0f);
  const glm::vec3 travel = glm::normalize(frame.light.direction);
  const Rgb shaded = Around(Screen(frame, top + travel * (top.y / -travel.y)));
  frame.light.shadows = false;
  Draw(frame);
  EXPECT_LT(shaded.Luma(), Around(Screen(frame, top + travel * (top.y / -travel.y))).Luma() * 0.8f);
  renderer_->DestroyMesh(flat);
}

// Small casters (body parts, props) go into the shadow map together, moved into the world on the CPU: each
// still throws its shadow where its own model matrix puts it, mirrored and double-sided ones included.
TEST_F(RendererTest, SmallCastersShareOneShadowDrawAndEachCastsItsShadow) {
  fenwold_demo::DemoScene scene;
  fw::MeshId flat;
  fw::RenderFrame frame = FlatGroundFrame(scene, &flat);
  frame.light.direction = glm::normalize(glm::vec3(0.7f, -0.5f, -0.5f));
  const glm::vec3 at[4] = {{-9.0f, 1.0f, 9.0f}, {-3.0f, 1.0f, 9.0f}, {-9.0f, 1.0f, 2.0f}, {-3.0f, 1.0f, 2.0f}};
  for (int i = 0; i < 4; ++i) {
    fw::DrawItem crate;
    crate.mesh = scene.crate;
    crate.model = glm::translate(glm::mat4(1.0f), at[i]);
    if (i == 2) crate.model = glm::scale(crate.model, glm::vec3(-1.0f, 1.0f, 1.0f));  // mirrored
    crate.material.doubleSided = i == 3;
    frame.draws.push_back(crate);
  }
  const glm::vec3 travel = glm::normalize(frame.light.direction);
  Draw(frame);
  // One draw for the four crates' shadows, one-sided and double-sided apart.
  EXPECT_EQ(renderer_->Stats().shadowDrawCalls, 2);
  std::vector<float> shadowed;
  for (const glm::vec3& p : at) {
    const glm::vec3 top = p + glm::vec3(0.0f, 1.0f, 0.0f);
    shadowed.push_back(Around(Screen(frame, top + travel * (top.y / -travel.y))).Luma());
  }
  frame.light.shadows = false;
  Draw(frame);
  for (int i = 0; i < 4; ++i) {
    const glm::vec3 top = at[i] + glm::vec3(0.0f, 1.0f, 0.0f);
    EXPECT_LT(shadowed[size_t(i)], Around(Screen(frame, top + travel * (top.y / -travel.y))).Luma() * 0.8f)
        << "crate " << i << " casts no shadow";
  }
  renderer_->DestroyMesh(flat);
}

// The shadow pass leaves out casters whose shadow cannot fall into view (here one behind the camera, its
// shadow going sideways), but keeps one out of view whose long shadow reaches into it.
TEST_F(RendererTest, CastersOutOfViewCastOnlyWhenTheirShadowReachesIntoIt) {
  fenwold_demo::DemoScene scene;
  fw::MeshId flat;
  fw::RenderFrame frame = FlatGroundFrame(scene, &flat);
  frame.cameras.front().view = fw::LookAtView(glm::vec3(0.0f, 6.0f, 4.0f), glm::vec3(0.0f));
  frame.light.direction = glm::normalize(glm::vec3(0.9f, -0.3f, 0.0f));  // low sun: long shadows along +x
  fw::DrawItem tower;  // 2 x 6 x 2, far left of the view
  tower.mesh = scene.crate;
  tower.model = glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(-12.0f, 3.0f, -1.0f)), glm::vec3(1.0f, 3.0f, 1.0f));
  fw::DrawItem behind;
  behind.mesh = scene.crate;
  behind.model = glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, 1.0f, 14.0f));
  // A small box on the ground, out of view on the left: its shadow is short and stays out of view, though the
  // light's path on past the ground would reach into the view.
  fw::DrawItem low;
  low.mesh = scene.crate;
  low.model = glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(-15.0f, 0.3f, -1.0f)), glm::vec3(0.3f));
  frame.draws.push_back(tower);
  frame.draws.push_back(behind);
  frame.draws.push_back(low);
  Draw(frame);
  EXPECT_EQ(renderer_->Stats().shadowTriangles, 12) << "only the tower casts";
  const glm::vec2 spot = Screen(frame, glm::vec3(0.0f, 0.0f, -1.0f));
  ASSERT_GT(spot.x, 0.0f);
  ASSERT_LT(spot.x, float(size_.x));
  ASSERT_LT(Screen(frame, glm::vec3(-11.0f, 0.0f, -1.0f)).x, 0.0f) << "the tower should stand out of view";
  const Rgb shadowed = Around(spot);
  frame.light.shadows = false;
  Draw(frame);
  EXPECT_LT(shadowed.Luma(), Around(spot).Luma() * 0.9f) << "the tower's shadow is missing";  // a low sun: a faint shadow

  // The same casters merged into one mesh split into cells (a tile of trees): only the tower's cells cast, and
  // its shadow is the same.
  fw::MeshData merged;
  merged.cellSize = 1.0f;
  const glm::vec4 wood(0.78f, 0.55f, 0.33f, 1.0f);
  for (const fw::DrawItem* item : {&tower, &behind, &low})
    fw::MeshBuilder::Append(merged, fw::MeshBuilder::Box(glm::vec3(2.0f), wood), item->model);
  for (int k = 0; k < 4; ++k)  // more boxes behind the camera, so the mesh has enough triangles for cells
    fw::MeshBuilder::Append(merged, fw::MeshBuilder::Box(glm::vec3(1.0f), wood),
                            glm::translate(glm::mat4(1.0f), glm::vec3(3.0f * float(k) - 4.0f, 0.5f, 16.0f)));
  fw::DrawItem tile;
  tile.mesh = renderer_->CreateMesh(merged);
  frame.draws.resize(1);
  frame.draws.push_back(tile);
  frame.light.shadows = true;
  Draw(frame);
  EXPECT_EQ(renderer_->Stats().shadowTriangles, 12) << "only the tower's cells cast";
  EXPECT_NEAR(Around(spot).Luma(), shadowed.Luma(), 0.01f) << "the tower's shadow from the merged mesh";
  renderer_->DestroyMesh(tile.mesh);
  renderer_->DestroyMesh(flat);
}

TEST_F(RendererTest, FadeAndBloodOverlaysDarkenTheFrame) {
  fenwold_demo::DemoScene scene;
  scene.Build(*renderer_);
  scene.Compose();
  Draw(scene.frame);
  const float clear = MeanLuma();
  const Rgb centre = Around(glm::vec2(size_) * 0.5f);

  scene.frame.overlays.push_back({glm::vec4(0.0f, 0.0f, 0.0f, 0.6f), {}, true});
  Draw(scene.frame);
  EXPECT_NEAR(MeanLuma(), clear * 0.4f, 0.03f);

  scene.frame.overlays.back() = {glm::vec4(1.0f), scene.vignette, false};
  Draw(scene.frame);
  const Rgb corner = Around({8.0f, size_.y - 8.0f});
  EXPECT_GT(corner.r, corner.g + 0.3f) << "the vignette reddens the edges";
  EXPECT_NEAR(Around(glm::vec2(size_) * 0.5f).Luma(), centre.Luma(), 0.03f) << "and leaves the middle clear";
}

TEST_F(RendererTest, CamerasDrawByOrderIntoTheirViewports) {
  // The same layout whether the world is drawn at full size or scaled down and stretched.
  for (const float scale : {1.0f, 0.5f}) {
  SCOPED_TRACE("world scale " + std::to_string(scale));
  renderer_->SetWorldScale(scale);
  fw::RenderFrame frame;
  fw::CameraView main;
  main.clear = fw::ClearMode::Colour;
  main.clearColour = {0, 0, 1, 1};
  fw::CameraView inset = main;
  inset.order = 1;
  inset.viewport = {0.75f, 0.75f, 0.25f, 0.25f};  // top-right corner
  inset.clearColour = {1, 0, 0, 1};
  fw::CameraView off = main;
  off.enabled = false;
  off.order = 2;
  off.clearColour = {0, 1, 0, 1};
  frame.cameras = {inset, main, off};  // listed out of order on purpose
  Draw(frame);
  const Rgb topRight = At(size_.x - 10, 10), bottomLeft = At(10, size_.y - 10), middle = At(size_.x / 2, size_.y / 2);
  EXPECT_GT(topRight.r, 0.9f);
  EXPECT_LT(topRight.b, 0.1f);
  EXPECT_GT(bottomLeft.b, 0.9f);
  EXPECT_GT(middle.b, 0.9f);
  EXPECT_LT(middle.g, 0.1f) << "a disabled camera drew";
  }
  renderer_->SetWorldScale(fw::Renderer::kDefaultWorldScale);
}

TEST_F(RendererTest, InterfaceQuadsScaleClipAndFill) {
  fw::RenderFrame frame;
  fw::CameraView cam;
  cam.clear = fw::ClearMode::Colour;
  cam.clearColour = {0, 0, 0, 1};
  frame.cameras = {cam};
  // Reference 640x360 on a 1280x720 drawable: every coordinate doubles.
  frame.interfaceSpace.reference = glm::vec2(640.0f, 360.0f);
  fw::OverlayQuad radial;
  radial.position = {50, 50};
  radial.size = {100, 100};
  radial.fill = fw::FillMode::Radial;
  radial.fillAmount = 0.5f;  // clockwise from the top: the right half
  fw::OverlayQuad clipped;
  clipped.position = {300, 50};
  clipped.size = {100, 100};
  clipped.colour = {0, 1, 0, 1};
  clipped.scissor = glm::vec4(300, 50, 50, 100);  // the left half only
  frame.interface = {radial, clipped};
  Draw(frame);
  const float k = size_.x / 640.0f;
  EXPECT_GT(At(int(125 * k), int(100 * k)).Luma(), 0.9f);
  EXPECT_LT(At(int(75 * k), int(100 * k)).Luma(), 0.05f);
  EXPECT_GT(At(int(325 * k), int(100 * k)).g, 0.9f);
  EXPECT_LT(At(int(375 * k), int(100 * k)).g, 0.05f);
}

// 8x8 white texels with a see-through right half.
std::vector<uint8_t> HalfSeeThroughTexels() {
  std::vector<uint8_t> texels(8 * 8 * 4);
  for (size_t i = 0; i < texels.size(); i += 4) {
    texels[i] = texels[i + 1] = texels[i + 2] = 255;
    texels[i + 3] = (i / 4) % 8 < 4 ? 255 : 100;
  }
  return texels;
}

// An interface that holds still is shown from a kept copy: the same picture within rounding, and a change to
// any quad or to a texture's texels shows in the very next frame.
TEST_F(RendererTest, AnInterfaceThatHoldsStillIsShownFromItsCopyAndChangesShowAtOnce) {
  std::vector<uint8_t> texels = HalfSeeThroughTexels();
  const fw::TextureId texture = renderer_->CreateTexture(8, 8, texels.data());
  fw::RenderFrame frame;
  fw::CameraView cam;
  cam.clear = fw::ClearMode::Colour;
  cam.clearColour = {0.2f, 0.5f, 0.3f, 1};
  frame.cameras = {cam};
  fw::OverlayQuad dimmer;
  dimmer.size = glm::vec2(size_);
  dimmer.colour = {0, 0, 0, 0.55f};
  fw::OverlayQuad panel;
  panel.position = {100, 100};
  panel.size = {400, 300};
  panel.texture = texture;
  fw::OverlayQuad gauge;
  gauge.position = {600, 100};
  gauge.size = {200, 200};
  gauge.colour = {1, 0.8f, 0, 0.7f};
  gauge.fill = fw::FillMode::Radial;
  gauge.fillAmount = 0.3f;
  frame.interface = {dimmer, panel, gauge};

  renderer_->SetInterfaceCache(false);
  Draw(frame);
  const std::vector<uint8_t> direct = pixels_;
  renderer_->SetInterfaceCache(true);
  for (int k = 0; k < 7; ++k) Draw(frame);
  EXPECT_TRUE(renderer_->Stats().interfaceFromCache);
  int worst = 0;
  for (size_t i = 0; i < direct.size(); ++i) worst = std::max(worst, std::abs(int(direct[i]) - int(pixels_[i])));
  EXPECT_LE(worst, 2) << "the copy should show what the layers do";

  frame.interface[1].colour = {1, 0, 0, 1};  // the panel turns red
  Draw(frame);
  EXPECT_FALSE(renderer_->Stats().interfaceFromCache);
  EXPECT_GT(At(200, 250).r, 0.9f);
  EXPECT_LT(At(200, 250).g, 0.1f);

  for (int k = 0; k < 3; ++k) Draw(frame);
  EXPECT_TRUE(renderer_->Stats().interfaceFromCache);
  for (size_t i = 0; i < texels.size(); i += 4) texels[i] = 0;  // white turns to cyan: under red, black
  ASSERT_TRUE(renderer_->UpdateTexture(texture, 0, 0, 8, 8, texels.data()));
  Draw(frame);
  EXPECT_FALSE(renderer_->Stats().interfaceFromCache);
  EXPECT_LT(At(200, 250).Luma(), 0.05f) << "the new texels should show";
  renderer_->DestroyTexture(texture);
}

// While some quads move, the ones that hold still are shown from the copy and the moving ones drawn over it; a
// still quad drawn after a moving one it overlaps stays on top of it.
TEST_F(RendererTest, MovingQuadsAreDrawnOverTheCopyOfTheStillOnesInTheirOrder) {
  std::vector<uint8_t> texels = HalfSeeThroughTexels();
  const fw::TextureId texture = renderer_->CreateTexture(8, 8, texels.data());
  fw::CameraView cam;
  cam.clear = fw::ClearMode::Colour;
  cam.clearColour = {0.2f, 0.5f, 0.3f, 1};
  auto frameAt = [&](int k) {
    fw::RenderFrame frame;
    frame.cameras = {cam};
    fw::OverlayQuad dimmer, label, panel, marker, badge;
    dimmer.size = glm::vec2(size_);
    dimmer.colour = {0, 0, 0, 0.4f};
    label.position = {110.0f + 37.0f * float(k), 150};  // follows the world, under the panel
    label.size = {60, 40};
    label.colour = {1, 0, 0, 1};
    panel.position = {100, 100};
    panel.size = {400, 300};
    panel.texture = texture;
    marker.position = {560, 380.0f + 9.0f * float(k)};
    marker.size = {30, 30};
    marker.colour = {0, 1, 0, 0.8f};
    badge.position = {640, 60};
    badge.size = {120, 90};
    badge.colour = {0.2f, 0.3f, 1, 0.6f};
    frame.interface = {dimmer, label, panel, marker, badge};
    return frame;
  };
  constexpr int kFrames = 10;
  std::vector<std::vector<uint8_t>> direct;
  renderer_->SetInterfaceCache(false);
  for (int k = 0; k < kFrames; ++k) {
    Draw(frameAt(k));
    direct.push_back(pixels_);
  }
  renderer_->SetInterfaceCache(true);
  for (int k = 0; k < kFrames; ++k) {
    Draw(frameAt(k));
    int worst = 0;
    for (size_t i = 0; i < pixels_.size(); ++i) worst = std::max(worst, std::abs(int(direct[size_t(k)][i]) - int(pixels_[i])));
    EXPECT_LE(worst, 2) << "frame " << k;
  }
  EXPECT_TRUE(renderer_->Stats().interfaceFromCache) << "the dimmer and the badge hold still";
  renderer_->DestroyTexture(texture);
}

// A quad showing its texture texel for pixel is sampled without filtering, even off the pixel grid, where a
// bilinear look-up would blend neighbouring texels; a stretched quad keeps the filter.
TEST_F(RendererTest, InterfaceQuadsShownTexelForPixelStaySharp) {
  std::vector<uint8_t> checker(8 * 8 * 4);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      const uint8_t v = (x + y) % 2 ? 255 : 0;
      uint8_t* p = &checker[size_t(y * 8 + x) * 4];
      p[0] = p[1] = p[2] = v;
      p[3] = 255;
    }
  const fw::TextureId texture = renderer_->CreateTexture(8, 8, checker.data());
  fw::RenderFrame frame;
  fw::CameraView cam;
  cam.clear = fw::ClearMode::Colour;
  frame.cameras = {cam};
  fw::OverlayQuad exact;
  exact.position = {100.5f, 100.5f};
  exact.size = {8, 8};
  exact.texture = texture;
  fw::OverlayQuad stretched = exact;
  stretched.position = {200, 100};
  stretched.size = {32, 32};
  frame.interface = {exact, stretched};
  Draw(frame);
  EXPECT_EQ(renderer_->Stats().nearestQuads, 1);
  int blended = 0;
  for (int y = 101; y < 108; ++y)
    for (int x = 101; x < 108; ++x) {
      const float l = At(x, y).Luma();
      if (l > 0.1f && l < 0.9f) ++blended;
    }
  EXPECT_EQ(blended, 0);
  int inBetween = 0;
  for (int x = 200; x < 232; ++x) {
    const float l = At(x, 115).Luma();
    if (l > 0.2f && l < 0.8f) ++inBetween;
  }
  EXPECT_GT(inBetween, 4);
  renderer_->DestroyTexture(texture);
}

TEST_F(RendererTest, DestroyedIdsDrawNothingEvenWhenTheirSlotIsReused) {
  fw::RenderFrame frame = FacingOriginFrame();
  fw::DrawItem item;
  item.mesh = renderer_->CreateMesh(fw::MeshBuilder::Box(glm::vec3(2.0f)));
  item.material.unlit = true;
  item.material.colour = {1, 1, 0, 1};
  frame.draws = {item};
  Draw(frame);
  EXPECT_GT(At(size_.x / 2, size_.y / 2).r, 0.9f);

  renderer_->DestroyMesh(item.mesh);
  const fw::MeshId reused = renderer_->CreateMesh(fw::MeshBuilder::Box(glm::vec3(0.1f)));
  EXPECT_NE(reused, item.mesh);
  Draw(frame);
  EXPECT_LT(At(size_.x / 2, size_.y / 2).r, 0.05f) << "a stale id drew the mesh now in its slot";
  renderer_->DestroyMesh(reused);

  // Bad indices are dropped rather than read past the vertices.
  fw::MeshData bad = fw::MeshBuilder::Box(glm::vec3(2.0f));
  bad.indices.push_back(9999);
  bad.indices.push_back(0);
  bad.indices.push_back(1);
  item.mesh = renderer_->CreateMesh(bad);
  frame.draws = {item};
  Draw(frame);
  EXPECT_GT(At(size_.x / 2, size_.y / 2).r, 0.9f);
  renderer_->DestroyMesh(item.mesh);
}

TEST_F(RendererTest, AScaledWorldFillsTheFullFrameUnderASharpInterface) {
  fenwold_demo::DemoScene scene;
  scene.Build(*renderer_);
  scene.Compose();
  fw::RenderFrame& frame = scene.frame;
  frame.particles.clear();
  // An opaque white bar with edges on whole pixels (interface coordinates are pixels without a reference).
  frame.interfaceSpace = {};
  fw::OverlayQuad bar;
  bar.position = {201, 301};
  bar.size = {300, 40};
  frame.interface = {bar};

  renderer_->SetWorldScale(1.0f);
  Draw(frame);
  EXPECT_EQ(renderer_->Stats().worldSize, size_);
  const std::vector<uint8_t> full = pixels_;

  renderer_->SetWorldScale(0.5f);
  EXPECT_FLOAT_EQ(renderer_->WorldScale(), 0.5f);
  Draw(frame);  // checks that the read-back frame has the drawable's full size
  EXPECT_EQ(renderer_->Stats().worldSize, size_ / 2);
  // The stretched world lines up with the full-size one: only edges differ, by a pixel's blur.
  double difference = 0.0;
  for (size_t i = 0; i < full.size(); i += 4) difference += std::abs(int(full[i + 1]) - int(pixels_[i + 1])) / 255.0;
  EXPECT_LT(difference / double(full.size() / 4), 0.03) << "the scaled world is not stretched over the frame";
  // The interface is drawn after the stretch at full resolution: the bar's edges are one-pixel steps.
  for (const auto& [inside, outside] : {std::pair{glm::ivec2(201, 320), glm::ivec2(200, 320)},
                                        {glm::ivec2(500, 320), glm::ivec2(501, 320)},
                                        {glm::ivec2(350, 301), glm::ivec2(350, 300)},
                                        {glm::ivec2(350, 340), glm::ivec2(350, 341)}}) {
    SCOPED_TRACE(testing::Message() << "edge at " << inside.x << "," << inside.y);
    EXPECT_GT(At(inside.x, inside.y).Luma(), 0.99f);
    EXPECT_LT(At(outside.x, outside.y).Luma(), 0.9f);
  }
  // Screenshots are of the final frame at the drawable's size too.
  const std::string path = std::string(FENWOLD_BINARY_DIR) + "/render_demo_scaled.png";
  std::string error;
  ASSERT_TRUE(renderer_->Screenshot(path, error)) << error;
  std::ifstream in(path, std::ios::binary);
  unsigned char head[24] = {};
  in.read(reinterpret_cast<char*>(head), sizeof head);
  const auto be32 = [&](int at) { return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]; };
  EXPECT_EQ(be32(16), size_.x);
  EXPECT_EQ(be32(20), size_.y);

  // Out-of-range scales are clamped; nonsense falls back to full size.
  renderer_->SetWorldScale(0.01f);
  EXPECT_FLOAT_EQ(renderer_->WorldScale(), 0.25f);
  renderer_->SetWorldScale(std::nanf(""));
  EXPECT_FLOAT_EQ(renderer_->WorldScale(), 1.0f);
  renderer_->SetWorldScale(fw::Renderer::kDefaultWorldScale);
}

TEST_F(RendererTest, ScreenshotWritesAPngOfTheFrameSize) {
  fenwold_demo::DemoScene scene;
  scene.Build(*renderer_);
  scene.Compose();
  renderer_->Render(scene.frame, size_);
  const std::string path = std::string(FENWOLD_BINARY_DIR) + "/render_demo.png";
  std::string error;
  ASSERT_TRUE(renderer_->Screenshot(path, error)) << error;
  std::ifstream in(path, std::ios::binary);
  unsigned char head[24] = {};
  in.read(reinterpret_cast<char*>(head), sizeof head);
  ASSERT_TRUE(in.good());
  const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  EXPECT_TRUE(std::equal(signature, signature + 8, head));
  EXPECT_EQ(std::string(reinterpret_cast<char*>(head + 12), 4), "IHDR");
  const auto be32 = [&](int at) { return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]; };
  EXPECT_EQ(be32(16), size_.x);
  EXPECT_EQ(be32(20), size_.y);

  EXPECT_FALSE(renderer_->Screenshot("/nonexistent-dir/shot.png", error));
  EXPECT_NE(error.find("/nonexistent-dir/shot.png"), std::string::npos) << error;
}

} // namespace

// An opaque panel keeps the world and the dimmer beneath it from being drawn there, and the picture is the one
// drawn without that (a panel a hair short of opaque hides nothing), at full and at reduced world resolution.
TEST_F(RendererTest, AnOpaquePanelHidesWhatIsBeneathWithoutChangingThePicture) {
  fenwold_demo::DemoScene scene;
  scene.Build(*renderer_);
  scene.Compose();
  // A rounded panel: see-through corners, an opaque middle.
  const int w = 320, h = 300, r = 24;
  std::vector<uint8_t> rgba(size_t(w * h) * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int dx = std::max({r - x, x - (w - 1 - r), 0}), dy = std::max({r - y, y - (h - 1 - r), 0});
      uint8_t* p = &rgba[size_t(y * w + x) * 4];
      p[0] = uint8_t(60 + x / 2);
      p[1] = uint8_t(40 + y);
      p[2] = 90;
      p[3] = dx * dx + dy * dy > r * r ? 0 : 255;
    }
  const fw::TextureId panelTexture = renderer_->CreateTexture(w, h, rgba.data());
  fw::RenderFrame frame = scene.frame;
  fw::OverlayQuad dimmer;
  dimmer.size = glm::vec2(size_);
  dimmer.colour = {0, 0, 0, 0.6f};
  fw::OverlayQuad panel;
  // Over the crate in the middle, reaching further down than up.
  panel.position = Screen(scene.frame, scene.crateCentre) - glm::vec2(w * 0.5f, h * 0.4f) + glm::vec2(0.25f, 0.5f);
  panel.size = {w, h};
  panel.texture = panelTexture;
  fw::OverlayQuad badge;
  badge.position = panel.position + glm::vec2(20.0f, 30.0f);
  badge.size = {40, 40};
  badge.colour = {1, 0.8f, 0.2f, 0.7f};
  frame.interface.insert(frame.interface.end(), {dimmer, panel, badge});

  for (float worldScale : {1.0f, 0.5f}) {
    renderer_->SetWorldScale(worldScale);
    frame.interface[frame.interface.size() - 2].colour.a = 0.99999f;
    Draw(frame);
    EXPECT_EQ(renderer_->Stats().interfaceOccluders, 0);
    const int culled = renderer_->Stats().culled;
    const std::vector<uint8_t> reference = pixels_;
    // What the world leaves undrawn keeps the last frame's colours: make those glaring.
    fw::RenderFrame wipe;
    wipe.cameras = frame.cameras;
    wipe.cameras.front().clear = fw::ClearMode::Colour;
    wipe.cameras.front().clearColour = {1, 0, 1, 1};
    Draw(wipe);
    frame.interface[frame.interface.size() - 2].colour.a = 1.0f;
    Draw(frame);
    EXPECT_EQ(renderer_->Stats().interfaceOccluders, 2) << "the panel's wide and tall parts";
    EXPECT_GT(renderer_->Stats().culled, culled) << "the crate, wholly under the panel, is left out";
    EXPECT_EQ(Differing(pixels_, reference, 1), 0u) << "at world scale " << worldScale;
  }
  renderer_->SetWorldScale(fw::Renderer::kDefaultWorldScale);
  renderer_->DestroyTexture(panelTexture);
}

// A scrolling surface: the material's texture offset moves the picture across the mesh, wrapping round a
// repeating texture, and only its fraction counts (a clock-driven offset grows without bound).
TEST_F(RendererTest, ATextureOffsetScrollsTheTextureAndWrapsRound) {
  fw::RenderFrame frame = FacingOriginFrame();
  const std::vector<uint8_t> halves{255, 0, 0, 255, 0, 255, 0, 255}; // a red texel, a green texel
  fw::TextureDef def;
  def.linear = false;
  def.repeat = true;
  fw::DrawItem item;
  item.mesh = renderer_->CreateMesh(fw::MeshBuilder::Plane(4.0f, 4.0f));
  item.model = glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), glm::vec3(1, 0, 0)); // facing the camera
  item.material.texture = renderer_->CreateTexture(2, 1, halves.data(), def);
  item.material.unlit = true;
  item.material.doubleSided = true;
  item.material.fog = false;
  const glm::vec2 left = Screen(frame, {-1.0f, 0.0f, 0.0f}), right = Screen(frame, {1.0f, 0.0f, 0.0f});
  auto redOnLeft = [&](glm::vec2 offset) {
    item.material.textureOffset = offset;
    frame.draws = {item};
    Draw(frame);
    const Rgb l = Around(left), r = Around(right);
    EXPECT_GT(std::max(l.r, l.g), 0.9f);
    EXPECT_GT(std::max(r.r, r.g), 0.9f);
    EXPECT_NE(l.r > l.g, r.r > r.g) << "both halves show the same texel at offset " << offset.x;
    return l.r > l.g;
  };
  const bool unscrolled = redOnLeft({0.0f, 0.0f});
  EXPECT_NE(redOnLeft({0.5f, 0.0f}), unscrolled) << "half a texture width swaps the halves";
  EXPECT_NE(redOnLeft({1000.5f, 0.0f}), unscrolled) << "a large offset counts by its fraction";
  EXPECT_EQ(redOnLeft({-3.0f, 0.0f}), unscrolled) << "whole widths show the picture as it was";
  EXPECT_EQ(redOnLeft({0.0f, 0.25f}), unscrolled) << "the other axis leaves the halves in place";
  renderer_->DestroyMesh(item.mesh);
  renderer_->DestroyTexture(item.material.texture);
}

// Shader variants are built when a frame first draws with them: one built partway through a frame must be
// given that frame's light, fog and camera like the ones built before it, so a fresh renderer's first picture
// is the same as its second.
TEST_F(RendererTest, AVariantBuiltDuringAFrameDrawsItLikeTheNextFrame) {
  std::string error;
  std::unique_ptr<fw::Renderer> fresh = fw::Renderer::Create(error);
  ASSERT_NE(fresh, nullptr) << error;
  fenwold_demo::DemoScene scene;
  scene.Build(*fresh);
  scene.Compose();
  fw::RenderFrame frame = scene.frame;
  frame.interface.clear();
  frame.particles.clear();
  fw::DrawItem textured = frame.draws.front();  // a textured copy of a lit draw: another variant
  textured.material.texture = scene.dot;
  textured.model = glm::translate(glm::mat4(1.0f), glm::vec3(-2.5f, 0.0f, 2.0f)) * textured.model;
  frame.draws.push_back(textured);
  auto picture = [&] {
    fresh->Render(frame, size_);
    std::vector<uint8_t> rgba;
    glm::ivec2 read;
    EXPECT_TRUE(fresh->ReadPixels(rgba, read));
    return rgba;
  };
  const std::vector<uint8_t> first = picture(), second = picture();
  ASSERT_EQ(first.size(), second.size());
  EXPECT_EQ(Differing(first, second, 2), 0u) << "the first frame's lit draws differ from the second's";
  EXPECT_GT(fresh->Stats().triangles, 1000);
}
