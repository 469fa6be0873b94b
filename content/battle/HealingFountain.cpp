/*
 * Assembles one fountain as a root with a controller, two tagged trigger children and the visible
 * parts. The root and the "Healing" child carry equal spheres, one for the controller beside it
 * and one to be recognised by tag, while the wider sphere marks the zone for opponents. The radii
 * come from the header's constants, so volumes and map circle change together.
 */
#include "content/battle/HealingFountain.h"

#include "battle/opponents/DinoPlay_HealingFountainController.h"
#include "battle/player/DinoPlay_Tag.h"
#include "platform/core/Engine.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/ParticlePresets.h"
#include "platform/view/MeshRenderer.h"
#include "platform/view/MiniMap.h"
#include "platform/view/ParticleEmitter.h"

#include <memory>

namespace content::battle {

namespace {

// The centre is lifted 0.8, so the reach at the fountain's base is a little less than the radius:
// for 2.2 it is sqrt(2.2² - 0.8²), about 2.05, and for 2.6 about 2.47.
void Trigger(fw::GameObject& o, float radius) {
  fw::SphereCollider& sphere = o.AddComponent<fw::SphereCollider>();
  sphere.isTrigger = true;
  sphere.radius = radius;
  sphere.center = glm::vec3(0.0f, 0.8f, 0.0f);
}

void Mesh(fw::Engine& e, fw::GameObject& parent, const char* name, fw::MeshData mesh, glm::vec3 at,
          glm::vec4 colour, glm::vec3 emission = glm::vec3(0.0f)) {
  fw::GameObject& o = e.CreateObject(name, &parent);
  o.transform().SetLocalPosition(at);
  fw::MeshRenderer& r = o.AddComponent<fw::MeshRenderer>();
  r.mesh = std::make_shared<const fw::MeshData>(fw::MeshBuilder::Faceted(mesh));
  r.material.colour = colour;
  r.material.emission = emission;
}

} // namespace

fw::GameObject& BuildHealingFountain(fw::Engine& e, const std::string& name, glm::vec3 position) {
  fw::GameObject& root = e.CreateObject(name);
  root.transform().SetLocalPosition(position);
  root.AddComponent<DinoPlay_HealingFountainController>();
  Trigger(root, kFountainHealingRadius);
  fw::MiniMapMarker& marker = root.AddComponent<fw::MiniMapMarker>();
  marker.colour = glm::vec4(0.3f, 0.85f, 1.0f, 1.0f);
  marker.size = 12.0f;
  marker.showCircle = true;
  // The map circle follows the outer zone, so it is drawn 0.4 wider in radius than the healing
  // volume.
  marker.circleRadius = kFountainAwayRadius;

  fw::GameObject& healing = e.CreateObject("Healing", &root);
  healing.tag = std::string(DinoPlay_Tag::Healing);
  Trigger(healing, kFountainHealingRadius);
  // An object has a single tag, so the second zone needs an object of its own.
  fw::GameObject& away = e.CreateObject("AwayHealingZone", &root);
  away.tag = std::string(DinoPlay_Tag::AwayHealingZone);
  Trigger(away, kFountainAwayRadius);

  Mesh(e, root, "Basin", fw::MeshBuilder::Cylinder(1.7f, 0.6f, 12), {0.0f, 0.3f, 0.0f}, {0.62f, 0.6f, 0.56f, 1.0f});
  Mesh(e, root, "Water", fw::MeshBuilder::Cylinder(1.45f, 0.1f, 12), {0.0f, 0.58f, 0.0f}, {0.3f, 0.75f, 0.95f, 1.0f},
       {0.05f, 0.25f, 0.35f});
  Mesh(e, root, "Pillar", fw::MeshBuilder::Cylinder(0.25f, 1.4f, 8), {0.0f, 1.0f, 0.0f}, {0.7f, 0.68f, 0.62f, 1.0f});
  fw::GameObject& glow = e.CreateObject("Glow", &root);
  glow.transform().SetLocalPosition(glm::vec3(0.0f, 0.7f, 0.0f));
  fw::ParticleEmitter& motes = glow.AddComponent<fw::ParticleEmitter>();
  motes.def = fw::ParticlePresets::HealGlow();
  // These overrides must follow the preset assignment, which replaces the whole definition. The
  // radius of 1.3 keeps the motes inside the water's 1.45.
  motes.def.rate = 14.0f;
  motes.def.maxParticles = 40;
  motes.def.shapeRadius = 1.3f;
  motes.playOnStart = true;
  return root;
}

} // namespace content::battle
