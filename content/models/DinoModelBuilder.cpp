/*
 * Turns a species' table entry into a tree of engine objects that can be drawn and animated. The
 * two entry points resolve the name and the boss flag, create a root as a scene object or a
 * template, and pass it to one shared routine. That routine makes the bones from the rig layout,
 * hangs the cached meshes on them, then adds the Animator and the anchors. The body capsule comes
 * from the same layout and scale, without building a model.
 */
#include "content/models/DinoModelBuilder.h"

#include "content/models/DinoAnimatorController.h"
#include "content/models/DinoMeshes.h"
#include "content/models/DinoRig.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/view/MeshRenderer.h"

#include <algorithm>
#include <glm/gtc/matrix_inverse.hpp>
#include <vector>

namespace content {

namespace {

void AddRenderer(fw::GameObject& object, const DinoMeshPart& part) {
  auto& renderer = object.AddComponent<fw::MeshRenderer>();
  renderer.mesh = part.mesh;
  renderer.material = part.material;
}

void BuildModelInto(fw::Engine& engine, fw::GameObject& root, const DinoSpeciesDef& species, bool boss) {
  const DinoRigLayout layout = MakeDinoRigLayout(species);
  const float scale = DinoRigScale(species, boss);

  // Created before the anchors below, because the battle relies on the order of the root's
  // children.
  fw::GameObject& rig = engine.CreateObject(kRigObject, &root);
  rig.transform().SetLocalScale(glm::vec3(scale));
  // The layout lifts a flier's soles to groundOffset, so the rig sinks by the same amount: at size
  // 1.2, 0.45 * 1.2 = 0.54. A boss's larger scale is covered too.
  if (species.fliesWhenRunning)
    rig.transform().SetLocalPosition({-0.04f, -layout.groundOffset * scale, -0.28f});

  // Runs parallel to layout.bones, so an index from Find also picks the object here. A parent
  // comes before its children in the layout, so its object already exists when a child needs it.
  std::vector<fw::GameObject*> bones;
  bones.reserve(layout.bones.size());
  for (const DinoBoneDef& bone : layout.bones) {
    fw::GameObject* parent = bone.parent < 0 ? &rig : bones[size_t(bone.parent)];
    fw::GameObject& object = engine.CreateObject(bone.name, parent);
    object.transform().SetLocalPosition(bone.position);
    object.transform().SetLocalRotation(bone.rotation);
    bones.push_back(&object);
  }
  for (const DinoMeshPart& part : DinoMeshesFor(species, boss).parts) {
    const int index = layout.Find(part.bone);
    if (index < 0) continue;
    fw::GameObject& bone = *bones[size_t(index)];
    if (part.objectName.empty())
      AddRenderer(bone, part);
    else
      AddRenderer(engine.CreateObject(part.objectName, &bone), part);
  }
  rig.AddComponent<fw::Animator>(DinoAnimatorController(species));

  // Anchors for effects and labels, in the model's own (unscaled) frame. The top is found from where the bones
  // actually stand at rest, so necks, crests and sails of every shape are covered.
  const float hipsY = (layout.hipHeight + layout.groundOffset) * scale + rig.transform().localPosition().y;
  // Bone positions are taken in world space, so a parent that is moved, turned or scaled must be
  // undone before heights are compared.
  const glm::mat4 toRoot = glm::inverse(root.transform().WorldMatrix());
  float top = hipsY;
  for (const fw::GameObject* bone : bones) top = std::max(top, glm::vec3(toRoot * glm::vec4(bone->transform().position(), 1.0f)).y);
  // Bones mark joints, not the mesh surface, hence the margin: for T-REX (0.275 + 0.1) * 1.55 =
  // 0.58.
  top += (0.5f * species.headHeight + (species.features.sail || species.features.backPlates ? 0.3f : 0.1f)) * scale;
  const float front = (layout.spineLength + 0.2f * species.bodyLength) * scale;
  engine.CreateObject(kEffectPosObject, &root).transform().SetLocalPosition({0.0f, hipsY, front});
  engine.CreateObject(kEffectSkillPosObject, &root).transform().SetLocalPosition({0.0f, hipsY, 0.25f * front});
  engine.CreateObject(kHeadTopObject, &root).transform().SetLocalPosition({0.0f, top + 0.25f, 0.0f});
}

} // namespace

float DinoRigScale(const DinoSpeciesDef& species, bool boss) {
  return species.size * (boss ? species.bossScale : 1.0f);
}

fw::GameObject& BuildDinosaurModel(fw::Engine& engine, const std::string& speciesName, fw::GameObject* parent,
                                   bool boss) {
  fw::Engine::BuildScope scope(engine);
  bool namedBoss = false;
  const DinoSpeciesDef* species = FindDinoSpecies(speciesName, &namedBoss);
  // Either the argument or the name's suffix makes a boss, so "T-REX_Boss" with `boss` false still
  // builds one, and the suffix is added back only once. An unknown name is kept exactly as given.
  boss = boss || namedBoss;
  std::string name = species ? species->name : speciesName;
  if (species && boss) name += kBossSuffix;
  fw::GameObject& root = engine.CreateObject(name, parent);
  if (!species) {
    fw::LogError("models", "no dinosaur species named \"" + speciesName + "\"; the model is left empty");
    return root;
  }
  BuildModelInto(engine, root, *species, boss);
  return root;
}

fw::GameObject& CreateDinosaurTemplate(fw::Engine& engine, const std::string& speciesName, bool boss) {
  bool namedBoss = false;
  const DinoSpeciesDef* species = FindDinoSpecies(speciesName, &namedBoss);
  boss = boss || namedBoss;
  std::string name = species ? species->name : speciesName;
  if (species && boss) name += kBossSuffix;
  fw::GameObject& root = engine.CreateTemplate(name);
  if (!species) {
    fw::LogError("models", "no dinosaur species named \"" + speciesName + "\"; the template is left empty");
    return root;
  }
  BuildModelInto(engine, root, *species, boss);
  return root;
}

DinoBodyVolume DinoBodyCapsule(const DinoSpeciesDef& species, bool boss) {
  const DinoRigLayout layout = MakeDinoRigLayout(species);
  const float scale = DinoRigScale(species, boss);
  DinoBodyVolume v;
  // Leaves out groundOffset, which the rig's lowered position cancels in the finished model.
  const float hipsY = layout.hipHeight * scale;
  if (species.quadruped) {
    v.direction = 2;
    v.radius = 0.5f * std::max(species.bodyWidth, species.bodyHeight) * scale;
    v.height = (species.bodyLength + 0.5f * species.headLength) * scale + 2.0f * v.radius;
    v.center = {0.0f, hipsY, 0.3f * layout.spineLength * scale};
  } else {
    v.direction = 1;
    v.radius = 0.5f * std::max(species.bodyWidth, 0.8f * species.bodyHeight) * scale;
    // Reaches from the ground to the top of the body at the hips, but never less than the two end
    // caps need. Centring it at half its height puts the lower end at y = 0.
    v.height = std::max(hipsY + 0.5f * species.bodyHeight * scale, 2.0f * v.radius);
    v.center = {0.0f, 0.5f * v.height, 0.2f * layout.spineLength * scale};
  }
  return v;
}

} // namespace content
