/*
 * Builds the shaft's slices, the opening ledge, the ball's look and two effect templates from
 * simple solids. PieceDefs gives the layouts as plain spans; BuildPieceTemplate turns one into
 * colliders on child objects and, separately, merged meshes for what is seen, so a change to one
 * needs a matching change to the other. Meshes are grouped by material: themed frame and floors,
 * tower, spikes, lava. BuildStartLedge reuses the same builder for a single instance.
 */
#include "content/runner/RunnerPieces.h"

#include "content/runner/RunnerSpin.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/ParticlePresets.h"
#include "platform/view/MeshRenderer.h"
#include "platform/view/ParticleEmitter.h"
#include "runner/MyBallItem.h"
#include "runner/MyObstacleLevel.h"

#include <glm/gtc/matrix_transform.hpp>
#include <map>

namespace content::runner {

namespace {

using glm::vec2;
using glm::vec3;
using glm::vec4;

constexpr float kDepth = 1.4f;        // the shaft's depth (z -0.7..0.7)
// Floors and ledges stop short of the shaft's front, just in front of the ball, so a ball resting on one is
// seen whole from the view below it rather than half hidden behind the floor's front face.
constexpr float kFloorFront = -0.36f;
// Gives 1.06, and the next line centres it at z 0.17, so floors run from -0.36 to the back wall at
// 0.7.
constexpr float kFloorDepth = 0.7f - kFloorFront;
constexpr float kFloorZ = (0.7f + kFloorFront) * 0.5f;
constexpr float kFloorThickness = 0.3f;
constexpr float kWallThickness = 0.8f;
constexpr float kBackZ = 0.7f;
constexpr float kBackdropWidth = 14.0f; // the tower's face beside the shaft, filling the view's sides

// Vertex colours multiplied by the theme colour: light floors, darker walls, the back wall and the tower.
constexpr vec4 kFloorShade{1.0f, 1.0f, 1.0f, 1.0f};
constexpr vec4 kFloorEdge{0.78f, 0.78f, 0.80f, 1.0f};
constexpr vec4 kWallShade{0.62f, 0.62f, 0.66f, 1.0f};
constexpr vec4 kBackShade{0.34f, 0.35f, 0.40f, 1.0f};
constexpr vec4 kBackLine{0.28f, 0.29f, 0.34f, 1.0f};
constexpr vec4 kTowerShade{0.20f, 0.21f, 0.26f, 1.0f};
constexpr vec4 kTowerLight{0.27f, 0.28f, 0.34f, 1.0f};
constexpr vec4 kTowerTint{0.55f, 0.75f, 0.85f, 1.0f}; // the tower keeps a cool tone whatever the theme

void AddBox(fw::MeshData& into, vec3 centre, vec3 size, vec4 colour) {
  fw::MeshBuilder::Append(into, fw::MeshBuilder::Box(size, colour), glm::translate(glm::mat4(1.0f), centre));
}

fw::GameObject& Part(fw::Engine& e, fw::GameObject& parent, const std::string& name, vec3 at) {
  fw::GameObject& o = e.CreateObject(name, &parent);
  o.transform().SetLocalPosition(at);
  return o;
}

// Each collider sits on a child object of its own, so a tag such as "Block" or "Dead" marks that
// one box and not the whole piece.
fw::BoxCollider& Box(fw::Engine& e, fw::GameObject& parent, const std::string& name, vec3 at, vec3 size) {
  fw::BoxCollider& c = Part(e, parent, name, at).AddComponent<fw::BoxCollider>();
  c.size = size;
  return c;
}

// The frame every slice shares: walls, back wall with a seam line (themed), and the tower's face beside the
// shaft (`tower`: it fills most of the screen, so it is drawn without shadows, the dearest part of a pixel).
void AddFrame(fw::MeshData& themed, fw::MeshData& tower) {
  const float w = kShaftHalfWidth;
  for (float side : {-1.0f, 1.0f}) {
    AddBox(themed, {side * (w + kWallThickness * 0.5f), 0.0f, 0.0f}, {kWallThickness, kPieceHeight, kDepth}, kWallShade);
    // The tower's face: two stones a slice, offset per side so the courses do not line up.
    const float x = side * (w + kWallThickness + kBackdropWidth * 0.5f);
    // Both sides use the same heights, 0.02 to 0.98 and -0.98 to -0.02, with a 0.04 joint between;
    // it is the shade that swaps, dark above light on the left and the reverse on the right.
    AddBox(tower, {x, 0.5f, -0.1f}, {kBackdropWidth, 0.96f, 1.6f}, side < 0 ? kTowerShade : kTowerLight);
    AddBox(tower, {x, -0.5f, -0.1f}, {kBackdropWidth, 0.96f, 1.6f}, side < 0 ? kTowerLight : kTowerShade);
  }
  AddBox(themed, {0.0f, 0.0f, kBackZ + 0.1f}, {2.0f * w, kPieceHeight, 0.2f}, kBackShade);
  // Spans z 0.67 to 0.71, so it stands 0.03 proud of the back wall's face at 0.7 and does not
  // flicker against it.
  AddBox(themed, {0.0f, 0.97f, kBackZ - 0.01f}, {2.0f * w, 0.06f, 0.04f}, kBackLine);
}

std::shared_ptr<const fw::MeshData> Faceted(fw::MeshData mesh) {
  return std::make_shared<const fw::MeshData>(fw::MeshBuilder::Faceted(mesh));
}

fw::MeshRenderer& Draw(fw::GameObject& o, std::shared_ptr<const fw::MeshData> mesh, vec4 colour) {
  fw::MeshRenderer& r = o.AddComponent<fw::MeshRenderer>();
  r.mesh = std::move(mesh);
  r.material.colour = colour;
  r.material.vertexColours = true;
  return r;
}

// Made on the first call and then shared, so the items of all pieces draw the same mesh.
std::shared_ptr<const fw::MeshData> ItemMesh() {
  static const auto mesh = Faceted(fw::MeshBuilder::Sphere(0.2f, 6, 4, vec4(0.55f, 0.95f, 1.0f, 1.0f)));
  return mesh;
}

// A template whose copies play `def` as soon as they are made.
fw::GameObject& EffectTemplate(fw::Engine& e, const std::string& name, fw::ParticleDef def) {
  fw::GameObject& t = e.CreateTemplate(name);
  fw::ParticleEmitter& p = t.AddComponent<fw::ParticleEmitter>();
  p.def = std::move(def);
  p.playOnStart = true;
  return t;
}

} // namespace

// Floors, spikes and lava are {from x, to x} and must rise, since widths are `y - x`; a ledge adds
// its centre height as third value; bumpers and items are {x, y} centres. Spikes and lava are
// placed at floor height, so their spans belong over a floor, as -1.4 to 1.4 lies within -2.6 to
// 2.6 in LavaMiddle.
const std::vector<PieceDef>& PieceDefs() {
  static const std::vector<PieceDef> defs = {
      {.name = "GapLeft", .floors = {{-2.4f, 4.0f}}},
      {.name = "GapRight", .floors = {{-4.0f, 2.4f}}, .items = {{-2.0f, -0.4f}, {-1.2f, -0.4f}}},
      {.name = "GapMiddle", .floors = {{-4.0f, -0.8f}, {0.8f, 4.0f}}, .items = {{0.0f, 0.2f}}},
      {.name = "TwinGaps", .floors = {{-2.3f, 2.3f}}, .items = {{-0.8f, -0.4f}, {0.0f, -0.4f}, {0.8f, -0.4f}}},
      {.name = "SpikesLeft", .floors = {{-4.0f, 1.6f}}, .spikes = {{-4.0f, -1.2f}}},
      {.name = "LavaMiddle", .floors = {{-2.6f, 2.6f}}, .lava = {{-1.4f, 1.4f}}},
      {.name = "Bumpers",
       .floors = {{-4.0f, -1.2f}, {1.2f, 4.0f}},
       .bumpers = {{-2.6f, 0.15f}, {2.6f, 0.15f}},
       .items = {{0.0f, -0.2f}}},
      {.name = "LedgeStep", .floors = {{-0.6f, 4.0f}}, .spikes = {{2.4f, 4.0f}}, .ledges = {{-4.0f, -2.0f, 0.15f}}},
      {.name = "SpikeGaps",
       .floors = {{-4.0f, -2.8f}, {-1.2f, 1.2f}, {2.8f, 4.0f}},
       .spikes = {{-4.0f, -2.8f}, {2.8f, 4.0f}},
       .items = {{-0.5f, -0.4f}, {0.5f, -0.4f}}},
      {.name = "Staircase",
       .floors = {{-4.0f, -1.4f}, {0.2f, 4.0f}},
       .spikes = {{3.2f, 4.0f}},
       .bumpers = {{2.0f, 0.2f}},
       .items = {{-2.6f, -0.4f}}},
  };
  return defs;
}

fw::GameObject& BuildPieceTemplate(fw::Engine& e, const PieceDef& def, std::shared_ptr<fw::Material> theme) {
  fw::GameObject& piece = e.CreateTemplate("Piece_" + def.name);
  const float w = kShaftHalfWidth;
  const float floorY = kFloorTop - kFloorThickness * 0.5f;

  // Colliders: the walls (the left one names the piece for the remover), floors, ledges, bumpers.
  Box(e, piece, "Wall_L", {-(w + kWallThickness * 0.5f), 0.0f, 0.0f}, {kWallThickness, kPieceHeight, kDepth})
      .gameObject()
      .tag = "Block";
  Box(e, piece, "Wall_R", {w + kWallThickness * 0.5f, 0.0f, 0.0f}, {kWallThickness, kPieceHeight, kDepth});
  fw::MeshData themed, tower;
  AddFrame(themed, tower);
  fw::MeshRenderer& towerLook = Draw(Part(e, piece, "Tower", vec3(0.0f)), Faceted(std::move(tower)), kTowerTint);
  towerLook.material.castShadows = false;
  towerLook.material.receiveShadows = false;
  int n = 0;
  for (vec2 f : def.floors) {
    // A floor from -2.4 to 4.0 gets centre 0.8 and width 6.4; collider and mesh take the same box.
    const vec3 centre{(f.x + f.y) * 0.5f, floorY, kFloorZ};
    const vec3 size{f.y - f.x, kFloorThickness, kFloorDepth};
    Box(e, piece, "Floor_" + std::to_string(n++), centre, size);
    AddBox(themed, centre, size, kFloorShade);
    // A lip centred on the front face, half of its 0.04 depth showing; it has no collider, so it
    // does not change what the ball touches.
    AddBox(themed, centre + vec3(0.0f, 0.0f, -kFloorDepth * 0.5f), {size.x, kFloorThickness * 0.4f, 0.04f}, kFloorEdge);
  }
  n = 0;
  for (vec3 l : def.ledges) {
    // `l.z` is the ledge's middle, not its top: 0.15 puts the surface at 0.25.
    const vec3 centre{(l.x + l.y) * 0.5f, l.z, kFloorZ};
    const vec3 size{l.y - l.x, 0.2f, kFloorDepth};
    Box(e, piece, "Ledge_" + std::to_string(n++), centre, size);
    AddBox(themed, centre, size, kFloorShade);
  }
  // Moves `themed` away, so everything that follows the theme must be appended before this line.
  // Templates built with the same `theme` point to one material; tower, spikes and lava have their
  // own.
  Draw(piece, Faceted(std::move(themed)), vec4(1.0f)).sharedMaterial = theme;

  // Deadly strips: a trigger a little narrower than what it shows, so grazing its edge does not kill.
  fw::MeshData spikes, lava;
  // `n` runs on through spikes and lava, since the lambda holds it by reference, so the "Dead_"
  // numbers do not repeat within a piece.
  n = 0;
  auto deadly = [&](vec2 span, float height) {
    // A strip from 3.2 to 4.0 gets a trigger 0.7 wide, from 3.25 to 3.95.
    fw::BoxCollider& c = Box(e, piece, "Dead_" + std::to_string(n++), {(span.x + span.y) * 0.5f, kFloorTop + height * 0.5f, 0.0f},
                             {span.y - span.x - 0.1f, height, kDepth});
    c.isTrigger = true;
    c.gameObject().tag = "Dead";
  };
  for (vec2 s : def.spikes) {
    deadly(s, 0.3f);
    // Two rows, with a cone every 0.4 starting 0.2 in. Between 3.2 and 4.0 that gives x 3.4 and
    // 3.8, as 4.2 is past the 3.9 limit.
    for (float z : {-0.18f, 0.3f})
      for (float x = s.x + 0.2f; x < s.y - 0.1f; x += 0.4f)
        fw::MeshBuilder::Append(spikes, fw::MeshBuilder::Cone(0.17f, 0.42f, 6, vec4(0.92f, 0.93f, 0.97f, 1.0f)),
                                glm::translate(glm::mat4(1.0f), vec3(x, kFloorTop + 0.21f, z)));
    AddBox(spikes, {(s.x + s.y) * 0.5f, kFloorTop + 0.03f, kFloorZ}, {s.y - s.x, 0.06f, kFloorDepth}, vec4(0.55f, 0.12f, 0.12f, 1.0f));
  }
  for (vec2 s : def.lava) {
    deadly(s, 0.2f);
    // Reaches from 0.01 below the floor top to 0.07 above it and stops 0.01 short of the floor at
    // front and back, so these faces never share a plane.
    AddBox(lava, {(s.x + s.y) * 0.5f, kFloorTop + 0.03f, kFloorZ}, {s.y - s.x, 0.08f, kFloorDepth - 0.02f}, vec4(1.0f, 0.45f, 0.08f, 1.0f));
    // Bright patches from 0.06 to 0.10 above the floor, overlapping the slab; a strip from -1.4 to
    // 1.4 gets four, at -1.1, -0.4, 0.3 and 1.0.
    for (float x = s.x + 0.3f; x < s.y - 0.2f; x += 0.7f)
      AddBox(lava, {x, kFloorTop + 0.08f, -0.05f}, {0.3f, 0.04f, 0.3f}, vec4(1.0f, 0.85f, 0.3f, 1.0f));
  }
  if (!spikes.positions.empty()) {
    fw::MeshRenderer& r = Draw(Part(e, piece, "SpikesLook", vec3(0.0f)), Faceted(std::move(spikes)), vec4(1.0f));
    r.material.emission = vec3(0.18f, 0.02f, 0.02f);
  }
  if (!lava.positions.empty()) {
    fw::MeshRenderer& r = Draw(Part(e, piece, "LavaLook", vec3(0.0f)), Faceted(std::move(lava)), vec4(1.0f));
    r.material.emission = vec3(0.85f, 0.35f, 0.05f);
    r.material.castShadows = false;
  }

  n = 0;
  for (vec2 b : def.bumpers) {
    fw::GameObject& o = Part(e, piece, "Bumper_" + std::to_string(n++), vec3(b, 0.0f));
    // A sphere where a peg is drawn: at z 0 both have the same circle of 0.35, so a ball kept in
    // that plane meets the visible rim.
    o.AddComponent<fw::SphereCollider>().radius = 0.35f;
    fw::MeshData peg;
    fw::MeshBuilder::Append(peg, fw::MeshBuilder::Cylinder(0.35f, kDepth, 12, vec4(1.0f, 0.78f, 0.25f, 1.0f)),
                            glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), vec3(1.0f, 0.0f, 0.0f)));
    // The turn is applied first and the shift second; the other way round, the cap would move 0.7
    // up instead of 0.7 to the front.
    fw::MeshBuilder::Append(peg, fw::MeshBuilder::Cylinder(0.2f, 0.06f, 12, vec4(1.0f, 0.95f, 0.7f, 1.0f)),
                            glm::translate(glm::mat4(1.0f), vec3(0.0f, 0.0f, -kDepth * 0.5f)) *
                                glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), vec3(1.0f, 0.0f, 0.0f)));
    Draw(o, Faceted(std::move(peg)), vec4(1.0f));
  }

  if (!def.items.empty()) {
    fw::GameObject& set = Part(e, piece, "AllBallLevel", vec3(0.0f));
    piece.AddComponent<MyObstacleLevel>().AllBallLevel = set;
    n = 0;
    for (vec2 at : def.items) {
      fw::GameObject& item = Part(e, set, "Item_" + std::to_string(n++), vec3(at, -0.1f));
      item.tag = "ItemLevel1";
      fw::SphereCollider& c = item.AddComponent<fw::SphereCollider>();
      // Wider than the drawn radius of 0.2, so a near miss still counts as a touch, the opposite
      // of the deadly strips.
      c.radius = 0.25f;
      c.isTrigger = true;
      item.AddComponent<MyBallItem>();
      item.AddComponent<RunnerSpin>();
      fw::MeshRenderer& r = Draw(item, ItemMesh(), vec4(1.0f));
      r.material.emission = vec3(0.15f, 0.45f, 0.55f);
    }
  }
  return piece;
}

fw::GameObject& BuildStartLedge(fw::Engine& e, float y, std::shared_ptr<fw::Material> theme) {
  const PieceDef def{.name = "Start", .floors = {{-4.0f, 2.4f}}};
  fw::GameObject& tmpl = BuildPieceTemplate(e, def, theme);
  fw::GameObject& ledge = e.Instantiate(tmpl, vec3(0.0f, y, 0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  ledge.name = "StartLedge";
  // The shaft's capstone above the ledge, so the first view shows no empty sky.
  fw::MeshData cap;
  // From y 1 to 9 relative to the ledge, across shaft, walls and both tower faces. It hangs on the
  // instance, so the template stays an ordinary piece.
  AddBox(cap, {0.0f, 5.0f, 0.1f}, {2.0f * (kShaftHalfWidth + kWallThickness + kBackdropWidth), 8.0f, 1.8f}, kTowerShade);
  AddBox(cap, {0.0f, 1.1f, -0.2f}, {2.0f * (kShaftHalfWidth + kWallThickness), 0.2f, 1.2f}, kWallShade);
  fw::MeshRenderer& capLook = Draw(Part(e, ledge, "Capstone", vec3(0.0f)), Faceted(std::move(cap)), kTowerTint);
  capLook.material.castShadows = false;
  capLook.material.receiveShadows = false;
  return ledge;
}

void DressBall(fw::Engine& e, fw::GameObject& ball) {
  // Both meshes are shared by all balls dressed here and, unlike the pieces, are not passed
  // through Faceted. They hang on child objects without colliders, so the ball's physics is left
  // alone.
  static const auto body = std::make_shared<const fw::MeshData>(fw::MeshBuilder::Sphere(kBallRadius, 22, 14, vec4(0.80f, 0.83f, 0.88f, 1.0f)));
  static const auto glint = std::make_shared<const fw::MeshData>(fw::MeshBuilder::Sphere(0.07f, 8, 6, vec4(1.0f)));
  fw::MeshRenderer& r = Draw(Part(e, ball, "BallLook", vec3(0.0f)), body, vec4(1.0f));
  r.material.emission = vec3(0.08f, 0.09f, 0.11f);
  fw::MeshRenderer& g = Draw(Part(e, ball, "Glint", vec3(0.11f, 0.13f, -0.22f)), glint, vec4(1.0f));
  g.material.unlit = true;
  g.material.castShadows = false;
}

fw::GameObject& BuildHitSparkTemplate(fw::Engine& e) { return EffectTemplate(e, "HitSpark", fw::ParticlePresets::Sparks()); }

fw::GameObject& BuildDeadEffectTemplate(fw::Engine& e) {
  return EffectTemplate(e, "DeadEffect", fw::ParticlePresets::Explosion());
}

} // namespace content::runner
