#include "content/home/HomeSet.h"

#include "behaviours/TextureMove.h"
#include "content/home/SelectionPanel.h"
#include "content/ui/UiKit.h"
#include "home/DinoHome_BaseController.h"
#include "home/DinoHome_BaseTurnButton.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/view/Camera.h"
#include "platform/view/MeshRenderer.h"
#include "platform/view/SceneLighting.h"
#include "platform/view/SpriteLibrary.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>

namespace content::home {

namespace {

using glm::vec2;
using glm::vec3;
using glm::vec4;
using glm::mat4;
namespace kit = content::ui;

constexpr float kPi = 3.14159265f;

// --- the clearing's layout, in world units -----------------------------------------------------------------
constexpr vec3 kGroundCentre{8.0f, 0.0f, 16.0f};
constexpr vec2 kGroundSize{92.0f, 58.0f};
// Quads of about 2 m: the ground between the camera and the stands fills half the picture, and only the cells
// a shadow can reach pay for the shadow look-up.
constexpr int kGroundCellsX = 48, kGroundCellsZ = 28;
constexpr float kFlatRadius = 5.5f;    // the trodden ground around each stand stays level
constexpr vec4 kGrass{0.36f, 0.58f, 0.22f, 1.0f};
constexpr vec4 kGrassDark{0.22f, 0.44f, 0.17f, 1.0f};
constexpr vec4 kEarth{0.55f, 0.45f, 0.30f, 1.0f};
constexpr vec4 kTrunk{0.42f, 0.30f, 0.20f, 1.0f};
constexpr vec4 kLeaf{0.20f, 0.50f, 0.20f, 1.0f};
constexpr vec4 kLeafLight{0.38f, 0.64f, 0.24f, 1.0f};
constexpr vec4 kRock{0.56f, 0.55f, 0.52f, 1.0f};
constexpr vec4 kFern{0.26f, 0.56f, 0.22f, 1.0f};
constexpr vec4 kStone{0.66f, 0.62f, 0.55f, 1.0f};
constexpr vec4 kStoneDark{0.43f, 0.38f, 0.32f, 1.0f};
constexpr vec4 kMoss{0.40f, 0.56f, 0.26f, 1.0f};

// Small fixed generator: the set looks the same on every run (the game's random source is left alone).
struct Dice {
  uint32_t state;
  float Next() {
    state = state * 1664525u + 1013904223u;
    return float(state >> 8) / float(1u << 24);
  }
  float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }
};

// Distance from the nearer stand, on the ground plane.
float StandDistance(float x, float z) {
  const float a = glm::length(vec2(x, z) - vec2(selection::kMainMenuStand.x, selection::kMainMenuStand.z));
  const float b = glm::length(vec2(x, z) - vec2(selection::kSelectStand.x, selection::kSelectStand.z));
  return std::min(a, b);
}

float GroundHeight(float x, float z) {
  // Level round the stands, rising into low mounds towards the back and the sides.
  const float away = std::clamp((StandDistance(x, z) - kFlatRadius) / 14.0f, 0.0f, 1.0f);
  const float mounds = 0.9f + 0.7f * std::sin(x * 0.23f + 1.3f) * std::cos(z * 0.19f) + 0.4f * std::sin(z * 0.41f + x * 0.11f);
  return away * away * std::max(mounds, 0.0f) * (z > -2.0f ? 1.6f : 0.6f);
}

vec4 Mix(vec4 a, vec4 b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

std::shared_ptr<const fw::MeshData> Share(fw::MeshData mesh) {
  return std::make_shared<const fw::MeshData>(std::move(mesh));
}

fw::MeshRenderer& Draw(fw::Engine& e, fw::GameObject& parent, const char* name, fw::MeshData mesh,
                       bool doubleSided = false) {
  fw::GameObject& o = e.CreateObject(name, &parent);
  auto& r = o.AddComponent<fw::MeshRenderer>();
  r.mesh = Share(fw::MeshBuilder::Faceted(mesh));
  r.material.vertexColours = true;
  r.material.doubleSided = doubleSided;
  return r;
}

mat4 Place(vec3 at, float yawDegrees, vec3 scale) {
  mat4 m = glm::translate(mat4(1.0f), at);
  m = glm::rotate(m, glm::radians(yawDegrees), vec3(0.0f, 1.0f, 0.0f));
  return glm::scale(m, scale);
}

void Triangle(fw::MeshData& mesh, vec3 a, vec3 b, vec3 c, vec4 colour) {
  mesh.positions.insert(mesh.positions.end(), {a, b, c});
  const vec3 n = glm::normalize(glm::cross(b - a, c - a));
  mesh.normals.insert(mesh.normals.end(), {n, n, n});
  mesh.colours.insert(mesh.colours.end(), {colour, colour, colour});
  mesh.uvs.insert(mesh.uvs.end(), {vec2(0.0f), vec2(0.0f), vec2(0.0f)});
}

fw::MeshData GroundMesh() {
  fw::MeshData ground = fw::MeshBuilder::Plane(
      kGroundSize.x, kGroundSize.y, kGroundCellsX, kGroundCellsZ,
      [](float x, float z) { return GroundHeight(x + kGroundCentre.x, z + kGroundCentre.z); },
      [](float x, float z, float) {
        const float wx = x + kGroundCentre.x, wz = z + kGroundCentre.z;
        const float patch = 0.5f + 0.5f * std::sin(wx * 0.7f) * std::cos(wz * 0.9f);
        const vec4 grass = Mix(kGrass, kGrassDark, patch);
        return Mix(kEarth, grass, (StandDistance(wx, wz) - 2.2f) / 2.5f);
      });
  ground.cellSize = 2.0f;
  return ground;
}

// A jungle tree: a leaning trunk and two or three rounded crowns, or a palm with drooping fronds.
void AddTree(fw::MeshData& trees, vec3 at, float size, float yaw, bool palm, Dice& dice) {
  const float height = (palm ? 4.2f : 3.2f) * size;
  fw::MeshBuilder::Append(trees, fw::MeshBuilder::Cylinder(0.22f * size, height, 5, kTrunk),
                          Place(at + vec3(0.0f, height * 0.5f, 0.0f), yaw, vec3(1.0f)));
  const vec3 top = at + vec3(0.0f, height, 0.0f);
  if (palm) {
    for (int i = 0; i < 6; ++i) {
      const float a = yaw + i * 60.0f + dice.Range(-10.0f, 10.0f);
      mat4 m = glm::translate(mat4(1.0f), top);
      m = glm::rotate(m, glm::radians(a), vec3(0.0f, 1.0f, 0.0f));
      m = glm::rotate(m, glm::radians(62.0f), vec3(1.0f, 0.0f, 0.0f)); // droop outwards
      m = glm::translate(m, vec3(0.0f, 1.1f * size, 0.0f));
      fw::MeshBuilder::Append(trees, fw::MeshBuilder::Cone(0.45f * size, 2.2f * size, 3, i % 2 ? kLeaf : kLeafLight),
                              glm::scale(m, vec3(1.0f, 1.0f, 0.25f)));
    }
    return;
  }
  const int crowns = dice.Next() < 0.5f ? 2 : 3;
  for (int i = 0; i < crowns; ++i) {
    const vec3 offset(dice.Range(-0.7f, 0.7f) * size, dice.Range(-0.3f, 0.6f) * size, dice.Range(-0.7f, 0.7f) * size);
    const float r = dice.Range(1.1f, 1.6f) * size;
    fw::MeshBuilder::Append(trees, fw::MeshBuilder::Sphere(r, 6, 4, i % 2 ? kLeafLight : kLeaf),
                            Place(top + offset, yaw + i * 40.0f, vec3(1.0f, 0.75f, 1.0f)));
  }
}

void AddRock(fw::MeshData& rocks, vec3 at, float size, float yaw) {
  fw::MeshBuilder::Append(rocks, fw::MeshBuilder::Sphere(0.7f * size, 6, 4, kRock),
                          Place(at + vec3(0.0f, 0.15f * size, 0.0f), yaw, vec3(1.3f, 0.7f, 1.0f)));
}

// A fern: a rosette of long leaves arching out from the ground, each a narrow kite of two triangles.
void AddFern(fw::MeshData& ferns, vec3 at, float size, float yaw) {
  for (int i = 0; i < 6; ++i) {
    const float a = glm::radians(yaw + i * 60.0f);
    const vec3 out(std::sin(a), 0.0f, std::cos(a));
    const vec3 side(out.z, 0.0f, -out.x);
    const vec3 root = at + vec3(0.0f, 0.05f, 0.0f);
    const vec3 mid = at + out * (0.55f * size) + vec3(0.0f, 0.45f * size, 0.0f);
    const vec3 tip = at + out * (1.1f * size) + vec3(0.0f, 0.15f * size, 0.0f);
    const vec4 colour = i % 2 ? kFern : kLeafLight;
    Triangle(ferns, root, mid + side * (0.18f * size), mid - side * (0.18f * size), colour);
    Triangle(ferns, mid - side * (0.18f * size), mid + side * (0.18f * size), tip, colour);
  }
}

// A grass tuft: three blades, one triangle each.
void AddTuft(fw::MeshData& grass, vec3 at, float size, Dice& dice) {
  for (int i = 0; i < 3; ++i) {
    const float a = dice.Range(0.0f, 2.0f * kPi);
    const vec3 side(std::cos(a) * 0.09f * size, 0.0f, std::sin(a) * 0.09f * size);
    const vec3 lean(dice.Range(-0.15f, 0.15f), 0.0f, dice.Range(-0.15f, 0.15f));
    Triangle(grass, at - side, at + side, at + lean + vec3(0.0f, dice.Range(0.35f, 0.6f) * size, 0.0f),
             i == 1 ? kGrassDark : kLeafLight);
  }
}

// A waterfall down a rock face behind the trees on the left: its water scrolls down the face.
void BuildWaterfall(fw::Engine& e, fw::GameObject& clearing) {
  fw::SpriteLibrary::Register("waterfall", [] {
    constexpr int n = 32;
    fw::ImageRGBA image = fw::TextureBuilder::Solid(n, n, vec4(0.42f, 0.68f, 0.86f, 1.0f));
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        // Streaks of foam of different lengths, one every few columns.
        const int column = x / 3, phase = (column * 7) % n, length = 6 + (column * 5) % 9;
        if (x % 3 == 2 || (y - phase + n) % n > length) continue;
        uint8_t* p = &image.pixels[size_t(y * n + x) * 4];
        p[0] = 225, p[1] = 242, p[2] = 250;
      }
    return image;
  });
  const vec3 at(10.5f, GroundHeight(10.5f, 18.0f), 18.0f);
  fw::MeshData cliff;
  fw::MeshBuilder::Append(cliff, fw::MeshBuilder::Box(vec3(6.5f, 4.2f, 2.2f), kRock),
                          glm::translate(mat4(1.0f), at + vec3(0.0f, 1.9f, 0.9f)));
  // Boulders round off its top and sides, and a ledge holds the pool.
  const vec4 boulders[] = {{-2.6f, 3.9f, 0.9f, 1.7f}, {0.2f, 4.3f, 1.2f, 1.5f}, {2.8f, 3.6f, 0.8f, 1.8f},
                           {-3.6f, 1.2f, 0.6f, 1.4f}, {3.7f, 1.0f, 0.5f, 1.5f}};
  for (const vec4& b : boulders)
    fw::MeshBuilder::Append(cliff, fw::MeshBuilder::Sphere(b.w, 7, 5, kRock),
                            glm::translate(mat4(1.0f), at + vec3(b.x, b.y, b.z)));
  fw::MeshBuilder::Append(cliff, fw::MeshBuilder::Box(vec3(3.0f, 0.4f, 1.6f), kRock),
                          glm::translate(mat4(1.0f), at + vec3(0.0f, 0.1f, -0.6f)));
  // Far behind the stand: no shadow of it would be seen, and none falls on it.
  fw::MeshRenderer& face = Draw(e, clearing, "Cliff", cliff);
  face.material.castShadows = false;
  face.material.receiveShadows = false;
  // The falling water: a sheet in front of the face, its texture repeating twice down it.
  fw::MeshData sheet = fw::MeshBuilder::Plane(1.6f, 4.0f);
  for (glm::vec2& uv : sheet.uvs) uv.y *= 2.0f;
  fw::MeshData water;
  fw::MeshBuilder::Append(water, sheet,
                          glm::translate(mat4(1.0f), at + vec3(0.0f, 2.2f, -0.25f)) *
                              glm::rotate(mat4(1.0f), glm::radians(-90.0f), vec3(1.0f, 0.0f, 0.0f)));
  fw::MeshRenderer& fall = Draw(e, clearing, "Waterfall", water);
  fall.texture = "waterfall";
  fall.material.vertexColours = false;
  fall.material.castShadows = false;
  fall.material.receiveShadows = false;
  fall.gameObject().AddComponent<TextureMove>().scollSpeedY = 0.45f;
}

// Where scenery may stand: on the set's ground, clear of the stands and of the camera's way between them.
bool Clear(float x, float z) { return StandDistance(x, z) > 3.2f && !(z < 3.0f && x > -2.5f && x < 17.5f && z > -9.0f); }

void BuildClearing(fw::Engine& e) {
  fw::GameObject& clearing = e.CreateObject("HomeClearing");
  fw::MeshRenderer& ground = Draw(e, clearing, "Ground", GroundMesh());
  ground.gameObject().transform().SetLocalPosition(kGroundCentre);
  ground.material.castShadows = false;

  Dice dice{set::kSeed};
  fw::MeshData trees, rocks, ferns, grass;
  // Trees frame the two views: a row behind the stands and a few at the edges of each picture.
  const vec3 treeSpots[] = {{-9.0f, 0, 9.0f},  {-4.5f, 0, 14.0f}, {3.0f, 0, 12.5f},  {8.0f, 0, 17.0f},
                            {12.5f, 0, 11.0f}, {19.0f, 0, 13.5f}, {24.5f, 0, 8.5f},  {-13.0f, 0, 2.0f},
                            {28.0f, 0, 1.5f},  {-1.0f, 0, 22.0f}, {16.0f, 0, 24.0f}, {-16.0f, 0, 18.0f},
                            {31.0f, 0, 19.0f}};
  int n = 0;
  for (vec3 p : treeSpots) {
    p.y = GroundHeight(p.x, p.z);
    AddTree(trees, p, dice.Range(0.9f, 1.35f), dice.Range(0.0f, 360.0f), n++ % 3 == 1, dice);
  }
  for (int placed = 0, tries = 0; placed < 9 && tries < 200; ++tries) {
    const float x = dice.Range(-10.0f, 26.0f), z = dice.Range(-3.0f, 12.0f);
    if (!Clear(x, z)) continue;
    AddRock(rocks, vec3(x, GroundHeight(x, z), z), dice.Range(0.6f, 1.5f), dice.Range(0.0f, 360.0f));
    ++placed;
  }
  for (int placed = 0, tries = 0; placed < 12 && tries < 300; ++tries) {
    const float x = dice.Range(-9.0f, 25.0f), z = dice.Range(-4.0f, 10.0f);
    if (!Clear(x, z)) continue;
    AddFern(ferns, vec3(x, GroundHeight(x, z), z), dice.Range(0.7f, 1.2f), dice.Range(0.0f, 60.0f));
    ++placed;
  }
  for (int placed = 0, tries = 0; placed < 80 && tries < 600; ++tries) {
    const float x = dice.Range(-12.0f, 28.0f), z = dice.Range(0.5f, 14.0f);
    // Not right under the camera, where a blade would fill half the picture.
    if (StandDistance(x, z) < 2.2f) continue;
    AddTuft(grass, vec3(x, GroundHeight(x, z), z), dice.Range(0.8f, 1.3f), dice);
    ++placed;
  }
  Draw(e, clearing, "Trees", trees);
  Draw(e, clearing, "Rocks", rocks);
  BuildWaterfall(e, clearing);
  // Leaves and blades are single sheets, seen from both sides; they cast no shadow worth its cost.
  Draw(e, clearing, "Ferns", ferns, true).material.castShadows = false;
  fw::MeshRenderer& blades = Draw(e, clearing, "Grass", grass, true);
  blades.material.castShadows = false;
  blades.material.receiveShadows = false;
}

// A display stand: child 0 the mount the model stands on, then the stone plinth with a mossy top and a ring
// of studs (so a turn shows even while the model stands still), a collider over plinth and model, and the
// stand's controller.
fw::GameObject& BuildStand(fw::Engine& e, const char* name, vec3 at) {
  fw::GameObject& stand = e.CreateObject(name);
  stand.transform().SetLocalPosition(at);
  e.CreateObject("Mount", &stand).transform().SetLocalPosition(vec3(0.0f, 0.46f, 0.0f));

  fw::MeshData plinth;
  fw::MeshBuilder::Append(plinth, fw::MeshBuilder::Cylinder(1.55f, 0.16f, 12, kStoneDark),
                          glm::translate(mat4(1.0f), vec3(0.0f, 0.08f, 0.0f)));
  fw::MeshBuilder::Append(plinth, fw::MeshBuilder::Cylinder(1.38f, 0.28f, 12, kStone),
                          glm::translate(mat4(1.0f), vec3(0.0f, 0.30f, 0.0f)));
  fw::MeshBuilder::Append(plinth, fw::MeshBuilder::Cylinder(1.26f, 0.04f, 12, kMoss),
                          glm::translate(mat4(1.0f), vec3(0.0f, 0.46f, 0.0f)));
  for (int i = 0; i < 8; ++i) {
    const float a = glm::radians(i * 45.0f + 22.5f);
    fw::MeshBuilder::Append(plinth, fw::MeshBuilder::Box(vec3(0.22f, 0.12f, 0.22f), kStoneDark),
                            Place(vec3(std::sin(a) * 1.36f, 0.44f, std::cos(a) * 1.36f), i * 45.0f, vec3(1.0f)));
  }
  Draw(e, stand, "Plinth", plinth).material.receiveShadows = true;

  auto& box = stand.AddComponent<fw::BoxCollider>();
  box.size = vec3(3.1f, 3.4f, 3.1f);
  box.center = vec3(0.0f, 1.7f, 0.0f);
  auto& base = stand.AddComponent<DinoHome_BaseController>();
  base.baseModel = stand;
  return stand;
}

} // namespace

HomeSetObjects BuildHomeSet(fw::Engine& e) {
  HomeSetObjects out;

  fw::GameObject& camera = e.CreateObject("Main Camera");
  auto& view = camera.AddComponent<fw::Camera>();
  view.fieldOfView = set::kCameraFieldOfView;
  view.farClipPlane = 120.0f;
  // The clearing's ground and its ring of hills fill every view below this.
  view.skyLowestElevation = -4.0f;
  view.skyTop = vec3(0.30f, 0.56f, 0.88f);
  view.skyHorizon = vec3(0.78f, 0.88f, 0.86f);
  camera.transform().SetLocalPosition(selection::kMainMenuView);
  camera.transform().LookAt(selection::kMainMenuView + selection::kViewDirection);
  out.camera = &camera;

  fw::GameObject& sun = e.CreateObject("Sun");
  sun.transform().LookAt(set::kSunDirection);
  auto& light = sun.AddComponent<fw::SceneLighting>();
  light.sun.shadowCenter = set::kShadowCentre;
  light.sun.shadowRadius = set::kShadowRadius;
  light.fog.colour = vec3(0.78f, 0.88f, 0.86f);
  light.fog.start = 22.0f;
  light.fog.end = 70.0f;

  BuildClearing(e);

  fw::GameObject& mainStand = BuildStand(e, "ShowModel_MainMenu", selection::kMainMenuStand);
  fw::GameObject& selectStand = BuildStand(e, "ShowModel_Select", selection::kSelectStand);
  out.showModel_mainMenu = &mainStand;
  out.showModel_select = &selectStand;
  out.mainMenuBase = mainStand.GetComponent<DinoHome_BaseController>();
  out.selectBase = selectStand.GetComponent<DinoHome_BaseController>();
  return out;
}

fw::GameObject& BuildStandControls(fw::Engine& e, fw::GameObject& mainMenu, DinoHome_BaseController& base) {
  fw::GameObject& controls = kit::Node(e, mainMenu, "StandControls", vec2(0.5f, 1.0f), vec2(480.0f, 170.0f),
                                       vec2(0.0f, -150.0f));
  // The touch area over the plinth: invisible, it catches presses that would otherwise reach the world, so
  // it takes the tap on the stand itself.
  fw::GameObject& drag = kit::Node(e, controls, "StandDrag", vec2(0.5f, 0.5f), vec2(300.0f, 170.0f));
  kit::Picture(drag, "", vec4(1.0f, 1.0f, 1.0f, 0.0f));
  auto& stick = drag.AddComponent<fw::Joystick>();
  stick.keyboard = false;
  stick.handleRange = 3.0f; // never clamps within the area: the axes follow the pointer
  base.dragArea = stick;

  auto turnButton = [&](const char* name, vec2 anchor, vec2 offset, const char* icon, bool clockwise) {
    fw::Button& b = kit::IconButton(e, controls, name, anchor, 84.0f, offset, icon);
    auto& hold = b.gameObject().AddComponent<DinoHome_BaseTurnButton>();
    hold.baseController = base;
    hold.clockwise = clockwise;
  };
  // Seen from the camera, a clockwise turn (from above) carries the model's front to the left.
  turnButton("StartRotateClockWise", vec2(0.0f, 0.5f), vec2(0.0f, 0.0f), "icon_arrow_left", true);
  turnButton("StartRotateAntiClockWise", vec2(1.0f, 0.5f), vec2(0.0f, 0.0f), "icon_arrow_right", false);
  return controls;
}

} // namespace content::home
