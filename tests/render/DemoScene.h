// A small lit scene shared by the render tests and the render benchmark: gentle hills, crates, rocks, trees, a
// particle burst and a bit of interface, in the warm low-poly look the game aims for.
#pragma once

#include "platform/render/CameraMath.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/ParticlePresets.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureBuilder.h"

#include <glm/gtc/matrix_transform.hpp>
#include <array>
#include <cmath>
#include <memory>

namespace fenwold_demo {

// Turns fixed numbers into a complete frame for a renderer. Build makes the meshes, textures and
// particle system once, and Compose then rewrites the frame from those stored ids as often as
// needed. Build has to run first, because Compose dereferences the particle system that Build
// creates. The height function below ties the two together: Build shapes and colours the ground
// tiles with it, and Compose asks it how high each tree stands.
inline float Hills(float x, float z) {
  // Flat where the props stand, rolling further out.
  const float r = std::sqrt(x * x + z * z);
  // The factor is 0 up to 9 m from the origin, 0.5 at 15 m and 1 from 21 m on, so the hills fade
  // in without a step.
  const float away = std::clamp((r - 9.0f) / 12.0f, 0.0f, 1.0f);
  return away * (1.4f * std::sin(x * 0.21f) * std::cos(z * 0.17f) + 0.9f * std::sin(x * 0.07f + z * 0.11f) + 0.8f);
}

struct DemoScene {
  static constexpr int kGroundTiles = 4;
  static constexpr float kTileSize = 30.0f;
  // Tile 0 is centred at 0.5 * 30 - 60 = -45 and tile 3 at 45, so the ground runs from -60 to 60.
  // The 60 is half of 4 * 30 and has to follow any change of tile count or size.
  static glm::vec3 TileCentre(int tx, int tz) {
    return {(float(tx) + 0.5f) * kTileSize - 60.0f, 0.0f, (float(tz) + 0.5f) * kTileSize - 60.0f};
  }
  std::array<fw::MeshId, kGroundTiles * kGroundTiles> groundTiles;
  fw::MeshId crate, rock, trunk, crown, crownTop, pebble;
  fw::TextureId dot, disc, vignette;
  std::unique_ptr<fw::ParticleSystem> sparks;
  fw::RenderFrame frame;
  glm::vec3 crateCentre{0.0f, 1.0f, 0.0f};  // the 2 m crate in the middle
  glm::vec3 eye{6.0f, 8.0f, 15.0f};
  glm::vec3 target{0.0f, 0.8f, 0.0f};

  void Build(fw::Renderer& r) {
    using fw::MeshBuilder;
    const auto grass = [](float x, float z, float y) {
      const float n = 0.5f + 0.5f * std::sin(x * 1.7f + z * 0.9f) * std::cos(z * 1.3f - x * 0.4f);
      const glm::vec3 low(0.46f, 0.66f, 0.30f), high(0.58f, 0.74f, 0.34f), dry(0.72f, 0.70f, 0.42f);
      glm::vec3 c = glm::mix(low, high, n);
      // Dry grass starts above a height of about 0.57 and is capped at a 0.6 share from about
      // 2.29; a height of 1 gives 0.15.
      c = glm::mix(c, dry, std::clamp(y * 0.35f - 0.2f, 0.0f, 0.6f));
      return glm::vec4(c, 1.0f);
    };
    // The 120 m ground in 4 x 4 tiles: tiles wholly outside the shadow map's box skip the shadow look-up, and
    // tiles behind the camera are culled.
    for (int tz = 0; tz < kGroundTiles; ++tz)
      for (int tx = 0; tx < kGroundTiles; ++tx) {
        const glm::vec3 at = TileCentre(tx, tz);
        // Shifting by the tile's centre makes height and colour functions of world position, so
        // neighbouring tiles agree along their shared edge.
        const auto height = [at](float x, float z) { return Hills(x + at.x, z + at.z); };
        const auto colour = [at, grass](float x, float z, float y) { return grass(x + at.x, z + at.z, y); };
        groundTiles[size_t(tz * kGroundTiles + tx)] = r.CreateMesh(
            MeshBuilder::Faceted(MeshBuilder::Plane(kTileSize, kTileSize, 7, 7, height, colour)));
      }
    crate = r.CreateMesh(MeshBuilder::Box(glm::vec3(2.0f), glm::vec4(0.78f, 0.55f, 0.33f, 1.0f)));
    rock = r.CreateMesh(MeshBuilder::Faceted(MeshBuilder::Sphere(1.0f, 9, 6, glm::vec4(0.62f, 0.62f, 0.66f, 1.0f))));
    pebble = r.CreateMesh(MeshBuilder::Faceted(MeshBuilder::Sphere(1.0f, 16, 10, glm::vec4(0.90f, 0.42f, 0.32f, 1.0f))));
    trunk = r.CreateMesh(MeshBuilder::Faceted(MeshBuilder::Cylinder(0.22f, 1.6f, 7, glm::vec4(0.50f, 0.34f, 0.22f, 1.0f))));
    crown = r.CreateMesh(MeshBuilder::Faceted(MeshBuilder::Cone(1.3f, 2.2f, 8, glm::vec4(0.25f, 0.52f, 0.30f, 1.0f))));
    crownTop = r.CreateMesh(MeshBuilder::Faceted(MeshBuilder::Cone(0.95f, 1.7f, 8, glm::vec4(0.30f, 0.60f, 0.34f, 1.0f))));
    const fw::ImageRGBA dotImage = fw::TextureBuilder::SoftDot(64);
    dot = r.CreateTexture(dotImage.width, dotImage.height, dotImage.pixels.data());
    const fw::ImageRGBA discImage = fw::TextureBuilder::Disc(128);
    disc = r.CreateTexture(discImage.width, discImage.height, discImage.pixels.data());
    const fw::ImageRGBA vig = fw::TextureBuilder::Vignette(256, 144, glm::vec4(0.55f, 0.0f, 0.0f, 0.9f));
    vignette = r.CreateTexture(vig.width, vig.height, vig.pixels.data());
    sparks = std::make_unique<fw::ParticleSystem>(fw::ParticlePresets::Explosion(), 7);
    sparks->SetPosition({-3.2f, 2.4f, 1.8f});
  }

  // Fills `frame` for the current state; `time` moves nothing but the particles.
  void Compose(float particleTime = 0.35f) {
    using glm::vec3;
    // Starting from an empty frame keeps repeated calls from piling up cameras, draws, particles
    // and quads.
    frame = {};
    fw::CameraView cam;
    cam.view = fw::LookAtView(eye, target);
    cam.fovY = 50.0f;
    frame.cameras.push_back(cam);
    // The sun from the camera's left and a little behind the scene, so shadows fall into view.
    frame.light.direction = glm::normalize(vec3(0.55f, -0.85f, -0.45f));
    frame.light.shadowCenter = vec3(0.0f);
    // Only the four inner tiles come within this radius of the origin; the other twelve begin 30 m
    // out.
    frame.light.shadowRadius = 16.0f;

    // The returned pointer is for immediate use, since the next added item may move the list's
    // storage.
    auto add = [&](fw::MeshId mesh, glm::mat4 model, bool vertexColours = true) {
      fw::DrawItem item;
      item.mesh = mesh;
      item.model = model;
      item.material.vertexColours = vertexColours;
      frame.draws.push_back(item);
      return &frame.draws.back();
    };
    // Applied to a point, the scale comes first, then the turn about y in radians, then the move,
    // so the position is not scaled.
    auto at = [](vec3 p, float yaw = 0.0f, vec3 s = vec3(1.0f)) {
      return glm::scale(glm::rotate(glm::translate(glm::mat4(1.0f), p), yaw, vec3(0, 1, 0)), s);
    };
    for (int tz = 0; tz < kGroundTiles; ++tz)
      for (int tx = 0; tx < kGroundTiles; ++tx)  // the ground only receives
        add(groundTiles[size_t(tz * kGroundTiles + tx)], at(TileCentre(tx, tz)))->material.castShadows = false;
    add(crate, at(crateCentre));
    // Scaled by 0.6 the 2 m crate is 1.2 m high, so a centre at 0.6 rests it on the flat ground;
    // the next one follows the same rule with 0.45.
    add(crate, at({3.4f, 0.6f, -1.2f}, 0.6f, vec3(0.6f)));
    add(crate, at({2.6f, 0.45f, 2.4f}, -0.3f, vec3(0.45f)));
    add(rock, at({-3.0f, 0.5f, -2.5f}, 0.4f, vec3(1.4f, 1.0f, 1.1f)));
    add(rock, at({-5.5f, 0.3f, 3.5f}, 1.1f, vec3(0.8f, 0.6f, 0.7f)));
    add(pebble, at({1.2f, 0.9f, 4.2f}, 0.0f, vec3(0.9f)));
    const vec3 trees[] = {{-7.0f, 0.0f, -6.0f}, {6.5f, 0.0f, -7.0f}, {-9.5f, 0.0f, 1.0f}, {9.0f, 0.0f, 3.5f},
                          {-2.0f, 0.0f, -10.0f}, {13.0f, 0.0f, -3.0f}};
    for (const vec3& t : trees) {
      // Trees stand beyond the flat middle, so each part is lifted by the ground height at the
      // tree's foot. The tree's own x and z serve as yaw angles, which turns the crowns
      // differently without a random source.
      const float y = Hills(t.x, t.z);
      add(trunk, at(t + vec3(0, y + 0.8f, 0)));
      add(crown, at(t + vec3(0, y + 2.5f, 0), t.x));
      add(crownTop, at(t + vec3(0, y + 3.6f, 0), t.z));
    }
    // Clearing first removes what an earlier call left, so the frame holds one burst aged by
    // particleTime.
    sparks->Clear();
    sparks->Burst();
    sparks->Update(particleTime);
    frame.particles.push_back(sparks->Batch(dot));

    // A health bar and a round skill button with a cooldown sweep, in 1280x720 reference coordinates.
    frame.interfaceSpace.reference = glm::vec2(1280.0f, 720.0f);
    // The reference is good until the next quad is added, which may move the list.
    auto quad = [&](glm::vec2 pos, glm::vec2 size, glm::vec4 colour) -> fw::OverlayQuad& {
      fw::OverlayQuad q;
      q.position = pos;
      q.size = size;
      q.colour = colour;
      frame.interface.push_back(q);
      return frame.interface.back();
    };
    quad({36, 30}, {328, 30}, {0.10f, 0.08f, 0.07f, 0.55f});
    quad({40, 34}, {320, 22}, {0.86f, 0.24f, 0.20f, 1.0f}).fill = fw::FillMode::Horizontal;
    // The last quad is still the red bar here; 0.72 fills about 230 of its 320 units.
    frame.interface.back().fillAmount = 0.72f;
    quad({1150, 590}, {96, 96}, {0.10f, 0.08f, 0.07f, 0.55f}).texture = disc;
    // An inset of 8 units on each side leaves the dark disc showing as a rim around the sweep.
    fw::OverlayQuad& sweep = quad({1158, 598}, {80, 80}, {1.0f, 0.80f, 0.38f, 0.95f});
    sweep.texture = disc;
    sweep.fill = fw::FillMode::Radial;
    sweep.fillAmount = 0.65f;
  }
};

} // namespace fenwold_demo
