/*
 * Assembles a complete opponent as an object tree under a holder object, together with the
 * particle objects that opponents refer to. The effect templates come first, because
 * BuildOpponentTemplate stores references to them in each opponent's effect component. The species
 * definition then drives the rest: its body volume sizes the collider and the navigation agent,
 * its model's head marker places the labels, and its speeds go to the controller. At the end the
 * controller, status and effect components are linked with each other and with the label's
 * widgets, in a boss or an ordinary variant.
 */
#include "content/battle/OpponentTemplates.h"

#include "battle/opponents/DinoPlay_BossController.h"
#include "battle/opponents/DinoPlay_BossController_Effect.h"
#include "battle/opponents/DinoPlay_BossStatusController.h"
#include "battle/opponents/DinoPlay_EnemyController.h"
#include "battle/opponents/DinoPlay_EnemyController_Effect.h"
#include "battle/opponents/DinoPlay_EnemyStatusController.h"
#include "battle/opponents/DinoPlay_RewardMove.h"
#include "battle/player/DinoPlay_Tag.h"
#include "behaviours/FixRotateUIWorldSpace.h"
#include "content/home/HomeSounds.h"
#include "content/models/DinoModelBuilder.h"
#include "content/ui/UiKit.h"
#include "platform/core/Engine.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticlePresets.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "platform/view/MiniMap.h"
#include "platform/view/ParticleEmitter.h"

#include <algorithm>

namespace content::battle {

namespace kit = content::ui;

namespace {

constexpr glm::vec4 kEnemyMarker{0.92f, 0.22f, 0.16f, 1.0f};
constexpr glm::vec4 kBossMarker{0.72f, 0.25f, 0.95f, 1.0f};
constexpr glm::vec4 kBossLabel{1.0f, 0.78f, 0.22f, 1.0f};
constexpr float kPlayerRadius = 0.6f; // about the player's body, for where a chase stops
// The opponents sense the player with level rays from their body volume's centre height, and the player's
// body is about 1.5 tall: however tall the dinosaur, its volume is centred no higher than this.
constexpr float kSenseHeight = 0.75f;

// Takes the definition by value, so the caller can tune a preset and hand it over. With
// playOnStart set, a copy bursts as soon as it starts, without a further call.
fw::ObjectRef Effect(fw::Engine& e, fw::GameObject& holder, const char* name, fw::ParticleDef def,
                     const char* texture = "soft_dot") {
  fw::GameObject& o = e.CreateObject(name, &holder);
  fw::ParticleEmitter& emitter = o.AddComponent<fw::ParticleEmitter>();
  emitter.def = std::move(def);
  emitter.playOnStart = true;
  emitter.texture = texture;
  return o;
}

fw::Text& SmallLabel(fw::Engine& e, fw::GameObject& parent, const char* name, glm::vec2 anchor, glm::vec2 size,
                     float fontSize, glm::vec4 colour, fw::TextAnchor alignment = fw::TextAnchor::MiddleCenter) {
  fw::GameObject& o = kit::Node(e, parent, name, anchor, size);
  return kit::Label(e, o, "", fontSize, colour, alignment);
}

// `at` is relative to the parent object, while `size` counts in the canvas's own units, which is
// why a label 240 wide can sit a fraction of a unit above a head.
fw::GameObject& WorldCanvas(fw::Engine& e, fw::GameObject& parent, const char* name, glm::vec3 at, glm::vec2 size) {
  fw::GameObject& o = e.CreateObject(name, &parent);
  o.transform().SetLocalPosition(at);
  o.AddComponent<fw::Canvas>().mode = fw::CanvasMode::WorldSpace;
  o.AddComponent<fw::UiRect>().sizeDelta = size;
  return o;
}

} // namespace

// Each preset is copied into a local before its burst count is changed, so the counts set here
// belong to these templates alone. The firework is not used by BuildOpponentTemplate; it is
// returned for the caller.
OpponentEffectTemplates BuildOpponentEffectTemplates(fw::Engine& e, fw::GameObject& holder) {
  OpponentEffectTemplates t;
  fw::ParticleDef sparks = fw::ParticlePresets::Sparks();
  sparks.burstCount = 18;
  t.hit = Effect(e, holder, "HitEffect", sparks);
  fw::ParticleDef blast = fw::ParticlePresets::Explosion();
  blast.burstCount = 26;
  t.skill = Effect(e, holder, "SkillEffect", blast);
  fw::ParticleDef smoke = fw::ParticlePresets::Dust();
  smoke.burstCount = 14;
  t.skill2 = Effect(e, holder, "SkillEffect2", smoke);
  fw::ParticleDef blood = fw::ParticlePresets::Blood();
  blood.burstCount = 30;
  t.die = Effect(e, holder, "DieEffect", blood);
  t.firework = Effect(e, holder, "FireworkEffect", fw::ParticlePresets::Firework());
  return t;
}

fw::GameObject& BuildOpponentTemplate(fw::Engine& e, const std::string& templateName, fw::GameObject& holder,
                                      const OpponentEffectTemplates& effects) {
  // Set by FindDinoSpecies from the form of the name; every boss-or-ordinary choice below depends
  // on it.
  bool boss = false;
  const DinoSpeciesDef* species = FindDinoSpecies(templateName, &boss);
  fw::GameObject& root = e.CreateObject(templateName, &holder);
  // The root is made before this test, so the caller gets a valid object even for an unknown name;
  // that one has no tag, components or children.
  if (!species) return root;
  root.tag = std::string(boss ? DinoPlay_Tag::Boss : DinoPlay_Tag::Enemy);

  // The body: what the player's bites, rays and zones touch, and what bumps into the player.
  DinoBodyVolume body = DinoBodyCapsule(*species, boss);
  // Lowers a tall body to the sensing height. An upright capsule (direction 1) with its centre at
  // 1.2 and radius 0.5 becomes 1.5 high around 0.75, so it spans 0 to 1.5; the max keeps the
  // height from falling below two radii. A lying capsule has its radius cut to 0.75 at most, so it
  // does not reach below the ground level of the root.
  if (body.center.y > kSenseHeight) {
    body.center.y = kSenseHeight;
    if (body.direction == 1) body.height = std::max(2.0f * body.radius, 2.0f * kSenseHeight);
    else body.radius = std::min(body.radius, kSenseHeight);
  }
  fw::CapsuleCollider& capsule = root.AddComponent<fw::CapsuleCollider>();
  capsule.center = body.center;
  capsule.radius = body.radius;
  capsule.height = body.height;
  capsule.direction = body.direction;
  // Kinematic and without gravity, so that physics forces do not move the body against the
  // navigation agent.
  fw::Rigidbody& rigidbody = root.AddComponent<fw::Rigidbody>();
  rigidbody.isKinematic = true;
  rigidbody.useGravity = false;

  // The agent's radius is clamped, but the stopping distance below uses the body's full radius:
  // centre z 0.8 and radius 0.5 give 0.8 + 0.5 + 0.6 + 0.4 = 2.3. As the centre is no higher than
  // 0.75 by now, the agent's height comes out between 1.0 and 1.5.
  fw::NavMeshAgent& agent = root.AddComponent<fw::NavMeshAgent>();
  agent.radius = std::clamp(body.radius, 0.3f, 1.6f);
  agent.height = std::max(body.center.y * 2.0f, 1.0f);
  agent.angularSpeed = 360.0f;
  agent.acceleration = 20.0f;
  // A chase ends with the jaws at the player, within reach of the sensing rays.
  agent.stoppingDistance = body.center.z + body.radius + kPlayerRadius + 0.4f;

  // [0] the reward pop-up.
  const float scale = DinoRigScale(*species, boss);
  // Built under the holder at first, because the reward pop-up needs the head position but must
  // itself become child 0 of the root. The model moves under the root only after the pop-up
  // exists, which makes it child 1; changing this order changes the indices.
  fw::GameObject& model = BuildDinosaurModel(e, templateName, &holder, boss);
  const fw::GameObject* headTop = model.Find(kHeadTopObject);
  // The marker's position is relative to its parent in the model but is used relative to the root,
  // so the two must share an origin and scale. Without a marker the height follows the rig: a
  // scale of 1.5 puts the head at 3.0.
  const glm::vec3 head = headTop ? headTop->transform().localPosition() : glm::vec3(0.0f, 2.0f * scale, 0.0f);
  fw::GameObject& reward = WorldCanvas(e, root, "RewardEffect", head + glm::vec3(0.0f, 0.6f, 0.0f), {200.0f, 84.0f});
  fw::Text& amount = SmallLabel(e, reward, "Amount", {0.58f, 0.3f}, {150.0f, 36.0f}, 30.0f, kit::kGold);
  amount.text = "+0";
  fw::Text& exp = SmallLabel(e, reward, "Exp", {0.5f, 0.78f}, {200.0f, 30.0f}, 22.0f, {0.55f, 0.95f, 1.0f, 1.0f});
  exp.text = "+EXP 0";
  fw::GameObject& icon = kit::Node(e, reward, "Icon", {0.12f, 0.3f}, {34.0f, 34.0f});
  kit::Picture(icon, "icon_gold").raycastTarget = false;
  // This moves the whole canvas through the scene, hence a speed far below the 45 of Damage_text,
  // which drifts inside a canvas.
  DinoPlay_RewardMove& rise = reward.AddComponent<DinoPlay_RewardMove>();
  rise.direction = glm::vec3(0.0f, 1.0f, 0.0f);
  rise.speed = 1.2f;
  reward.SetActive(false);

  // [1] the model.
  model.SetParent(&root);
  // May be null; the controller then gets a null animator.
  fw::GameObject* rigObject = model.Find(kRigObject);

  // [2] the label over the head.
  // One line "[LV.7] OVIRAPTOR" over the bar: the level on the left, the name beside it.
  fw::GameObject& canvas = WorldCanvas(e, root, "EnemyCanvas", head + glm::vec3(0.0f, 0.25f, 0.0f), {240.0f, 44.0f});
  canvas.AddComponent<FixRotateUIWorldSpace>(); // the label turns with the view, not with the dinosaur
  const glm::vec4 labelColour = boss ? kBossLabel : glm::vec4(1.0f);
  // The level ends and the name begins on either side of a small gap at the middle of a usual label, so a long
  // name never runs over the level. (A placed widget's pivot is its anchor: centred across here, so that the
  // anchors are the boxes' middles.)
  fw::Text& lv = SmallLabel(e, canvas, "Lv_text", {56.0f / 240.0f, 0.28f}, {112.0f, 22.0f}, 15.0f, labelColour,
                            fw::TextAnchor::MiddleRight);
  // On the 240 wide canvas the level's box covers 0 to 112 and the name's box 120 to 240. With the
  // level aligned right and the name left, the gap between them stays 8 whatever their lengths.
  fw::Text& name = SmallLabel(e, canvas, "Name_text", {180.0f / 240.0f, 0.28f}, {120.0f, 22.0f}, 15.0f, labelColour,
                              fw::TextAnchor::MiddleLeft);
  // Only x is centred; the vertical pivot keeps the value that came with the anchor.
  for (fw::Text* label : {&lv, &name}) label->gameObject().GetComponent<fw::UiRect>()->pivot.x = 0.5f;
  fw::GameObject& bar = kit::Node(e, canvas, "HPBar", {0.5f, 0.8f}, {boss ? 150.0f : 120.0f, boss ? 12.0f : 9.0f});
  fw::GameObject& back = kit::Fill(e, bar, "HPBarBack");
  kit::Picture(back, "bar_back").raycastTarget = false;
  fw::GameObject& fill = kit::Fill(e, back, "HP_fill", 1.5f);
  // The pivot on the left edge keeps that end in place when the fill is scaled in x, so the bar
  // empties from the right.
  fill.GetComponent<fw::UiRect>()->pivot = glm::vec2(0.0f, 0.5f);
  kit::Picture(fill, "bar_fill_red").raycastTarget = false;
  fw::GameObject& damage = kit::Node(e, canvas, "Damage_text", {0.5f, -0.8f}, {160.0f, 34.0f});
  fw::Text& damageLabel = kit::Label(e, damage, "", boss ? 28.0f : 24.0f, {1.0f, 0.9f, 0.3f, 1.0f});
  damageLabel.effectSize = 2.5f;
  DinoPlay_RewardMove& drift = damage.AddComponent<DinoPlay_RewardMove>();
  drift.direction = glm::vec3(0.0f, 1.0f, 0.0f);
  drift.speed = 45.0f;
  // Hidden separately from the canvas, so showing the label does not show this text as well.
  damage.SetActive(false);
  canvas.SetActive(false);

  // The effects.
  DinoPlay_EnemyController_Effect& effect = boss ? root.AddComponent<DinoPlay_BossController_Effect>()
                                                 : root.AddComponent<DinoPlay_EnemyController_Effect>();
  // The boss's effect component derives from the ordinary one, so one set of assignments through
  // the base reference serves both. Either position is null if the model lacks that object.
  effect.effectPos = model.Find(kEffectPosObject);
  effect.effectSkillPos = model.Find(kEffectSkillPosObject);
  effect.gem_pic = "icon_gem";
  // These refer to the shared templates, not to copies owned by this opponent, so they must
  // outlive it.
  effect.normal_effect = effects.hit;
  effect.skill_effect = effects.skill;
  effect.skill_effect_2 = effects.skill2;
  effect.die_effect = effects.die;
  effect.damage_text = damage;
  effect.rewardEffect = reward;
  home::HomeSounds& sounds = home::HomeSounds::Of(e);
  effect.explosionBase_sound = sounds.Clip("explosion");
  effect.explosion_sound = sounds.Clip("hit");
  effect.dieBlood_sound = sounds.Clip("blood");
  effect.reward_sound = sounds.Clip("coin");
  // Picks the growl by final size: a species of size 1.0 has the medium one, and its boss at a
  // bossScale of 1.6 the large one. The limits belong to the upper class, so exactly 0.9 is medium
  // and exactly 1.5 is large.
  const float bulk = species->size * (boss ? species->bossScale : 1.0f);
  effect.die_sound = {sounds.Clip(bulk < 0.9f ? "growl-small" : bulk < 1.5f ? "growl-medium" : "growl-large")};

  // The behaviour and the numbers.
  fw::Animator* animator = rigObject ? rigObject->GetComponent<fw::Animator>() : nullptr;
  const std::string speciesName = species->name;
  if (boss) {
    auto& controller = root.AddComponent<DinoPlay_BossController>();
    auto& status = root.AddComponent<DinoPlay_BossStatusController>();
    // Controller and status refer to each other, so both are added before either is wired. A boss
    // walks a tenth faster than its species, 2.2 instead of 2.0, but runs at the same speed.
    controller.bossStatusController = status;
    controller.animator = animator;
    controller.speedWalk = species->walkSpeed * 1.1f;
    controller.speedRun = species->runSpeed;
    status.bossController = controller;
    status.bossControllerEffect = effect;
    status.name = speciesName;
    status.enemyCanvas = canvas;
    status.lv_text = lv;
    status.name_text = name;
    status.HP_fill = fill;
  } else {
    auto& controller = root.AddComponent<DinoPlay_EnemyController>();
    auto& status = root.AddComponent<DinoPlay_EnemyStatusController>();
    // The same wiring as for a boss, repeated because the component types and their field names
    // differ; a widget added to one branch usually belongs in the other too.
    controller.enemyStatusController = status;
    controller.animator = animator;
    controller.speedWalk = species->walkSpeed;
    controller.speedRun = species->runSpeed;
    status.enemyController = controller;
    status.enemyControllerEffect = effect;
    status.name = speciesName;
    status.enemyCanvas = canvas;
    status.lv_text = lv;
    status.name_text = name;
    status.HP_fill = fill;
  }

  fw::MiniMapMarker& marker = root.AddComponent<fw::MiniMapMarker>();
  marker.colour = boss ? kBossMarker : kEnemyMarker;
  marker.size = boss ? 18.0f : 10.0f;
  marker.order = boss ? 2 : 1;
  return root;
}

} // namespace content::battle
