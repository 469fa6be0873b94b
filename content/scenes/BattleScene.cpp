#include "content/scenes/BattleScene.h"

#include "battle/player/DinoPlay_ActionButtonEnergy_Label.h"
#include "battle/player/DinoPlay_AssignObjectController.h"
#include "battle/player/DinoPlay_AttackButton_Label.h"
#include "battle/player/DinoPlay_ButtonController.h"
#include "battle/player/DinoPlay_CameraBloodEffect.h"
#include "battle/player/DinoPlay_CameraEffect.h"
#include "battle/player/DinoPlay_CameraShakeEffect.h"
#include "battle/player/DinoPlay_CharacterAttackController.h"
#include "battle/player/DinoPlay_CharacterController.h"
#include "battle/player/DinoPlay_CharacterController_Effect.h"
#include "battle/player/DinoPlay_CharacterFootStep.h"
#include "battle/player/DinoPlay_CharacterLookAtController.h"
#include "battle/player/DinoPlay_CharacterStatusController.h"
#include "battle/player/DinoPlay_EnemyController_Test.h"
#include "battle/player/DinoPlay_Tag.h"
#include "channel/AddDamage.h"
#include "channel/Fading.h"
#include "channel/Powerful.h"
#include "channel/ShowCountDown.h"
#include "content/battle/BattleSettingsPanel.h"
#include "content/home/HomeSounds.h"
#include "content/models/DinoModelBuilder.h"
#include "content/models/DinoSpecies.h"
#include "content/terrain/IslandScenery.h"
#include "content/terrain/IslandTerrainMap.h"
#include "content/ui/UiKit.h"
#include "home/DinoHome_BackgroundMusic.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/nav/NavMeshSettings.h"
#include "platform/nav/NavObstacle.h"
#include "platform/nav/NavSurface.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/ParticlePresets.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiRect.h"
#include "platform/view/BloodOverlay.h"
#include "platform/view/Camera.h"
#include "platform/view/CameraShaker.h"
#include "platform/view/FullScreenOverlay.h"
#include "platform/view/MeshRenderer.h"
#include "platform/view/MiniMap.h"
#include "platform/view/ParticleEmitter.h"
#include "platform/view/SceneLighting.h"
#include "platform/view/WorldLabel.h"
#include "state/DinoEquationFormula.h"
#include "state/StaticStatus_Mission.h"
#include "state/StaticStatus_Player.h"
#include "state/StaticStatus_ResultPlayerAbility.h"
#include "state/Utility_Player.h"
#include "state/Utility_ResultPlayerAbility.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace content {

namespace {

using glm::vec2;
using glm::vec3;
using glm::vec4;
namespace kit = content::ui;

// The layer of the player's sensing volumes and hit volumes: it never pairs with the terrain, whose triangles
// would otherwise be tested against every large trigger sphere in every physics step.
constexpr int kSensorLayer = 2;
// The dinosaurs' own layer. Their bodies are all kinematic and stand on the ground by rays, so their contacts
// with the terrain would be events nobody asks for, at the price of a capsule against the terrain's triangles
// for every dinosaur in every physics step.
constexpr int kBodyLayer = 0;

BattleOpponentsBuilder& OpponentsBuilder() {
  static BattleOpponentsBuilder builder;
  return builder;
}

// --- scene behaviours ------------------------------------------------------------------------------------------

// Keeps the camera rig over the player: eases toward the player's position late in the frame (after the
// dinosaur moved and tilted), with a fixed heading, since the stick steers in world directions.
class BattleCameraFollow : public fw::Behaviour<BattleCameraFollow> {
public:
  fw::ObjectRef target;
  float followRate = 8.0f; // 1/s: how quickly the rig catches up

  void Start() override {
    if (fw::GameObject* t = target.get()) transform().SetPosition(t->transform().position());
  }
  void LateUpdate() override {
    const fw::GameObject* t = target.get();
    if (!t || !t->activeInHierarchy()) return;
    const float k = 1.0f - std::exp(-followRate * fw::Time::unscaledDeltaTime() * std::min(fw::Time::timeScale(), 1.0f));
    const vec3 at = transform().position();
    transform().SetPosition(at + (t->transform().position() - at) * k);
  }
};

// Keeps the sun's shadow box around the player, so shadows are sharp where the fight is.
class BattleShadowFollow : public fw::Behaviour<BattleShadowFollow> {
public:
  fw::ObjectRef target;
  void LateUpdate() override {
    fw::SceneLighting* light = gameObject().GetComponent<fw::SceneLighting>();
    const fw::GameObject* t = target.get();
    if (light && t) light->sun.shadowCenter = t->transform().position();
  }
};

// A floating text copy (damage number, level-up): rises and is removed by whoever made it.
class BattleFloatUp : public fw::Behaviour<BattleFloatUp> {
public:
  float speed = 1.6f; // metres per second
  void Update() override {
    if (fw::WorldLabel* label = gameObject().GetComponent<fw::WorldLabel>())
      label->offset.y += speed * fw::Time::deltaTime();
  }
};

// --- small builders ----------------------------------------------------------------------------------------------

// The battle screen places widgets by their centres: `offset` moves the centre from the anchor point.
fw::GameObject& Centred(fw::GameObject& o) {
  if (fw::UiRect* rect = o.GetComponent<fw::UiRect>()) rect->pivot = vec2(0.5f);
  return o;
}
template <class W>
W& Centred(W& widget) {
  Centred(widget.gameObject());
  return widget;
}
fw::GameObject& Node(fw::Engine& e, fw::GameObject& parent, const std::string& name, vec2 anchor, vec2 size,
                     vec2 offset = vec2(0.0f)) {
  return Centred(kit::Node(e, parent, name, anchor, size, offset));
}

fw::ClipId Clip(fw::Engine& e, const char* name) { return home::HomeSounds::Of(e).Clip(std::string_view(name)); }

fw::ParticleEmitter& Effect(fw::GameObject& o, const fw::ParticleDef& def, bool playOnStart = true) {
  fw::ParticleEmitter& emitter = o.AddComponent<fw::ParticleEmitter>();
  emitter.def = def;
  emitter.playOnStart = playOnStart;
  return emitter;
}

fw::GameObject& Hidden(fw::Engine& e, const std::string& name, fw::GameObject* parent) {
  fw::GameObject& o = e.CreateObject(name, parent);
  o.SetActive(false);
  return o;
}

// A hit volume kept in the scene's hidden prefabs: a trigger box with a kinematic body, tagged.
fw::GameObject& HitVolume(fw::Engine& e, fw::GameObject& prefabs, std::string_view tag, vec3 size, vec3 center) {
  fw::GameObject& volume = e.CreateObject(std::string(tag), &prefabs);
  volume.tag = std::string(tag);
  volume.layer = kSensorLayer;
  auto& box = volume.AddComponent<fw::BoxCollider>();
  box.isTrigger = true;
  box.size = size;
  box.center = center;
  auto& body = volume.AddComponent<fw::Rigidbody>();
  body.isKinematic = true;
  body.useGravity = false;
  return volume;
}

// A trigger sphere on its own kinematic body, so its contacts are its own and not the player's.
fw::GameObject& TriggerSphere(fw::Engine& e, const std::string& name, fw::GameObject& parent, float radius) {
  fw::GameObject& o = e.CreateObject(name, &parent);
  o.layer = kSensorLayer;
  auto& sphere = o.AddComponent<fw::SphereCollider>();
  sphere.isTrigger = true;
  sphere.radius = radius;
  auto& body = o.AddComponent<fw::Rigidbody>();
  body.isKinematic = true;
  body.useGravity = false;
  return o;
}

fw::WorldLabel& FloatingText(fw::GameObject& o, const std::string& text, float size, vec4 colour, float height) {
  fw::WorldLabel& label = o.AddComponent<fw::WorldLabel>();
  label.text = text;
  label.size = size;
  label.colour = colour;
  label.offset = vec3(0.0f, height, 0.0f);
  o.AddComponent<BattleFloatUp>();
  return label;
}

// A bar of the status panel: a frame and a fill whose horizontal scale (set by the player's status) grows
// from its left end. Returns the fill object.
fw::GameObject& StatusBar(fw::Engine& e, fw::GameObject& parent, const std::string& name, vec2 anchor, vec2 size,
                          vec2 offset, const std::string& fillSprite) {
  fw::GameObject& frame = kit::Node(e, parent, name, anchor, size, offset);
  kit::Picture(frame, "bar_back").raycastTarget = false;
  constexpr float kInset = 3.0f;
  fw::GameObject& fill = e.CreateObject(name + "_fill", &frame);
  fw::UiRect& rect = fill.AddComponent<fw::UiRect>();
  rect.Stretch(kInset);
  rect.pivot = vec2(0.0f, 0.5f);
  rect.anchoredPosition = vec2(kInset, 0.0f);
  kit::Picture(fill, fillSprite).raycastTarget = false;
  return fill;
}

fw::GameObject& Icon(fw::Engine& e, fw::GameObject& parent, const std::string& name, const std::string& sprite,
                     vec2 anchor, float size, vec2 offset) {
  fw::GameObject& o = kit::Node(e, parent, name, anchor, vec2(size), offset);
  kit::Picture(o, sprite).raycastTarget = false;
  return o;
}

fw::Text& Caption(fw::Engine& e, fw::GameObject& parent, const std::string& name, const std::string& text,
                  vec2 anchor, vec2 size, vec2 offset, float fontSize, vec4 colour = kit::kCream,
                  fw::TextAnchor alignment = fw::TextAnchor::MiddleCenter) {
  return kit::Label(e, kit::Node(e, parent, name, anchor, size, offset), text, fontSize, colour, alignment);
}

// A caption that shows the text of language key `key`.
fw::Text& KeyedCaption(fw::Engine& e, fw::GameObject& parent, const std::string& name, const std::string& key,
                       vec2 anchor, vec2 size, vec2 offset, float fontSize, vec4 colour = kit::kCream,
                       fw::TextAnchor alignment = fw::TextAnchor::MiddleCenter) {
  return kit::Keyed(Caption(e, parent, name, "", anchor, size, offset, fontSize, colour, alignment), key);
}

// --- the world ---------------------------------------------------------------------------------------------------


// Where the fog begins, and a little past it, where scenery turns to its lighter models (a tile's centre may
// stand a few metres nearer or further than its trees).
constexpr float kFogStart = 40.0f;
constexpr float kFarSceneryDistance = kFogStart + 6.0f;

// A tile of scenery: drawn at its centre, with an optional lighter model for the distance.
struct SceneryTileMeshes {
  vec3 centre{0.0f};
  std::shared_ptr<const fw::MeshData> near, far;
};
using TileMeshes = std::vector<SceneryTileMeshes>;

// Splits a mesh into square tiles of `tile` world units by triangle centre. The renderer culls whole draws by
// their bounds (the view and the shadow box), so a whole-island mesh would be transformed and shadow-tested
// in full every frame; tiles let it skip what the camera cannot see.
TileMeshes SplitIntoTiles(const fw::MeshData& mesh, float tile) {
  std::map<std::pair<int, int>, fw::MeshData> tiles;
  std::map<std::pair<int, int>, std::map<uint32_t, uint32_t>> remap;
  const size_t count = mesh.indices.empty() ? mesh.positions.size() : mesh.indices.size();
  auto index = [&](size_t k) { return mesh.indices.empty() ? static_cast<uint32_t>(k) : mesh.indices[k]; };
  for (size_t t = 0; t + 2 < count; t += 3) {
    const uint32_t a = index(t), b = index(t + 1), c = index(t + 2);
    const vec3 centre = (mesh.positions[a] + mesh.positions[b] + mesh.positions[c]) / 3.0f;
    const std::pair<int, int> key(static_cast<int>(std::floor(centre.x / tile)), static_cast<int>(std::floor(centre.z / tile)));
    fw::MeshData& out = tiles[key];
    std::map<uint32_t, uint32_t>& map = remap[key];
    for (uint32_t v : {a, b, c}) {
      auto [it, added] = map.try_emplace(v, static_cast<uint32_t>(out.positions.size()));
      if (added) {
        out.positions.push_back(mesh.positions[v]);
        if (v < mesh.normals.size()) out.normals.push_back(mesh.normals[v]);
        if (v < mesh.colours.size()) out.colours.push_back(mesh.colours[v]);
        if (v < mesh.uvs.size()) out.uvs.push_back(mesh.uvs[v]);
      }
      out.indices.push_back(it->second);
    }
  }
  TileMeshes result;
  for (auto& [key, data] : tiles) {
    data.cellSize = mesh.cellSize;
    result.push_back({vec3(0.0f), std::make_shared<const fw::MeshData>(std::move(data)), nullptr});
  }
  return result;
}

// Replaces the single renderer of `object` by one child renderer per tile, with the same material; far models
// are drawn beyond `farDistance`.
void DrawTiles(fw::Engine& e, fw::GameObject& object, const TileMeshes& tiles, float farDistance = 0.0f) {
  fw::MeshRenderer* whole = object.GetComponent<fw::MeshRenderer>();
  if (!whole) return;
  int n = 0;
  for (const SceneryTileMeshes& t : tiles) {
    fw::GameObject& part = e.CreateObject(object.name + "_Tile_" + std::to_string(++n), &object);
    part.transform().SetLocalPosition(t.centre);
    fw::MeshRenderer& r = part.AddComponent<fw::MeshRenderer>();
    r.mesh = t.near;
    r.farMesh = t.far;
    r.farDistance = farDistance;
    r.material = whole->material;
  }
  whole->SetEnabled(false);
}

// Tiles of an island's mesh, made once for the program's life.
void DrawInTiles(fw::Engine& e, fw::GameObject& object, float tile) {
  fw::MeshRenderer* whole = object.GetComponent<fw::MeshRenderer>();
  if (!whole || !whole->mesh) return;
  static std::map<const fw::MeshData*, TileMeshes> cache;
  TileMeshes& tiles = cache[whole->mesh.get()];
  if (tiles.empty()) tiles = SplitIntoTiles(*whole->mesh, tile);
  DrawTiles(e, object, tiles);
}

// The trees by tiles of `tile` metres, each with the lighter models for the distance: beyond the fog's start
// the trees are many and small on screen, and their triangles, not their pixels, are what a software rasteriser
// pays for. Made once per island for the program's life.
void DrawTreesInTiles(fw::Engine& e, fw::GameObject& object, const IslandTerrain& terrain, float tile, float farDistance) {
  static std::map<const IslandTerrain*, TileMeshes> cache;
  TileMeshes& tiles = cache[&terrain];
  if (tiles.empty())
    for (content::SceneryTile& t : terrain.TreeTiles(tile))
      tiles.push_back({t.centre, std::make_shared<const fw::MeshData>(std::move(t.near)),
                       std::make_shared<const fw::MeshData>(std::move(t.far))});
  DrawTiles(e, object, tiles, farDistance);
}

struct World {
  fw::GameObject* island = nullptr;
  fw::GameObject* prefabs = nullptr;
  vec3 start{0.0f};
  float waterLevel = 0.0f;
};

World BuildWorld(fw::Engine& e) {
  World w;
  fw::GameObject& island = BuildIslandTerrain(e);
  w.island = &island;
  const IslandTerrain& terrain = *island.GetComponent<IslandTerrainMap>()->terrain;
  w.start = terrain.playerStart();
  w.waterLevel = terrain.def().waterLevel;

  // Opponents walk the dry ground around the trees and rocks.
  const fw::NavGeometry nav = terrain.Navigation();
  island.AddComponent<fw::NavSurface>().SetMesh(nav.vertices, nav.indices);
  // The crowd plans and avoids at 20 Hz, every fourth frame: that is a headless battle's heaviest work, and
  // animals that re-think their steps every 50 ms (well under a reaction time) still move at every frame.
  island.AddComponent<fw::NavMeshSettings>().crowd.stepInterval = 4.0f / 80.0f;
  if (fw::GameObject* obstacles = island.Find("Obstacles")) {
    const auto& list = terrain.obstacles();
    for (size_t i = 0; i < obstacles->childCount() && i < list.size(); ++i)
      obstacles->child(i)->AddComponent<fw::NavObstacle>().size = 2.0f * list[i].box.halfExtents;
  }

  // Shadows: the ground only receives (the cheaper mask: it lies below everything that casts), the sea neither
  // casts nor receives; trees and rocks cast and receive.
  for (const char* part : {"Ground", "Water", "Trees", "Rocks"}) {
    fw::GameObject* o = island.Find(part);
    if (!o) continue;
    if (fw::MeshRenderer* r = o->GetComponent<fw::MeshRenderer>()) {
      if (std::string_view(part) == "Ground") r->material.castShadows = false;
      if (std::string_view(part) == "Water") r->material.receiveShadows = false;
    }
    if (std::string_view(part) == "Trees")
      DrawTreesInTiles(e, *o, terrain, 12.0f, kFarSceneryDistance);
    else if (std::string_view(part) != "Water")
      DrawInTiles(e, *o, 30.0f);
  }
  fw::Physics::IgnoreLayerCollision(kSensorLayer, kTerrainLayer);
  fw::Physics::IgnoreLayerCollision(kBodyLayer, kTerrainLayer);

  fw::GameObject& sun = e.CreateObject("Sun");
  sun.transform().LookAt(vec3(-0.45f, -0.85f, 0.35f));
  fw::SceneLighting& light = sun.AddComponent<fw::SceneLighting>();
  // Shadows reach some 40 m from the camera, where the fog begins: further out they would be small on screen,
  // and every metre of shadowed ground costs a look-up per pixel.
  light.sun.shadowRadius = 22.0f;
  // The fog closes the view before the far plane, so the island's distant tiles are neither drawn nor missed.
  light.fog.start = kFogStart;
  light.fog.end = 92.0f;

  fw::GameObject& music = e.CreateObject("BGSound");
  DinoHome_BackgroundMusic& bg = music.AddComponent<DinoHome_BackgroundMusic>();
  bg.clip = Clip(e, "music-battle");
  bg.volume = 0.55f;

  // The run's boost timer: one per scene, so a boost lasts its ten seconds.
  e.CreateObject("Powerful").AddComponent<Powerful>();

  w.prefabs = &Hidden(e, "Prefabs", nullptr);
  return w;
}

// The two characters' models, hidden, with the clip receivers on their animated first child.
std::vector<fw::ObjectRef> BuildCharacterModels(fw::Engine& e, fw::GameObject& prefabs) {
  std::vector<fw::ObjectRef> models;
  for (int index = 0; index < 2; ++index) {
    const DinoSpeciesDef& species = PlayerCharacterSpecies(index);
    fw::GameObject& model = BuildDinosaurModel(e, species.name, &prefabs, false);
    if (fw::GameObject* rig = model.child(0)) {
      DinoPlay_CharacterFootStep& steps = rig->AddComponent<DinoPlay_CharacterFootStep>();
      steps.footStep_sound = Clip(e, "footstep");
      steps.flapWing_sound = Clip(e, "wing-beat");
      steps.attack_sound = Clip(e, "growl-small");
      steps.growl_sound = Clip(e, index == 0 ? "growl-large" : "growl-medium");
    }
    models.push_back(model);
  }
  return models;
}

struct PlayerParts {
  fw::GameObject* root = nullptr;
  DinoPlay_CharacterController* controller = nullptr;
  DinoPlay_CharacterStatusController* status = nullptr;
  DinoPlay_CharacterController_Effect* effect = nullptr;
};

PlayerParts BuildPlayer(fw::Engine& e, const World& w) {
  PlayerParts p;
  const int index = std::clamp(static_cast<int>(StaticStatus_Player::NowPlayer.nowCharacterIndex), 0, 1);
  const DinoSpeciesDef& species = PlayerCharacterSpecies(index);
  const DinoBodyVolume body = DinoBodyCapsule(species, false);

  fw::GameObject& root = e.CreateObject("Player");
  p.root = &root;
  root.tag = std::string(DinoPlay_Tag::Player);
  root.transform().SetPosition(w.start);
  p.controller = &root.AddComponent<DinoPlay_CharacterController>();
  p.status = &root.AddComponent<DinoPlay_CharacterStatusController>();
  p.effect = &root.AddComponent<DinoPlay_CharacterController_Effect>();
  DinoPlay_CharacterAttackController& attack = root.AddComponent<DinoPlay_CharacterAttackController>();
  fw::CapsuleCollider& capsule = root.AddComponent<fw::CapsuleCollider>();
  capsule.center = body.center;
  capsule.radius = body.radius;
  capsule.height = body.height;
  capsule.direction = body.direction;
  fw::Rigidbody& rb = root.AddComponent<fw::Rigidbody>();
  rb.isKinematic = true;
  rb.useGravity = false;
  fw::MiniMapMarker& marker = root.AddComponent<fw::MiniMapMarker>();
  marker.colour = vec4(0.35f, 1.0f, 0.45f, 1.0f);
  marker.size = 20.0f;
  marker.order = 10;

  // [0] the look-at range, two levels below the root; [1] the placeholder the model replaces.
  fw::GameObject& range = e.CreateObject("LookAtRange", &root);
  fw::GameObject& lookTrigger = TriggerSphere(e, "LookAtTrigger", range, 9.0f);
  DinoPlay_CharacterLookAtController& look = lookTrigger.AddComponent<DinoPlay_CharacterLookAtController>();
  e.CreateObject("PlaceholderModel", &root);
  look.lookObj = e.CreateObject("LookObj");

  TriggerSphere(e, "ShowEnemyHP", root, 16.0f).tag = std::string(DinoPlay_Tag::ShowEnemyHP);

  const float reach = body.direction == 2 ? body.height * 0.5f : body.radius;
  fw::GameObject& attackPoint = e.CreateObject("AttackPoint", &root);
  attackPoint.transform().SetLocalPosition(vec3(0.0f, body.center.y, body.center.z + reach + 1.2f));

  // Hit volumes: a bite covers the jaws' reach, a skill bite more, a growl the surroundings.
  attack.attackPoint = attackPoint;
  attack.normalBullet = HitVolume(e, *w.prefabs, DinoPlay_Tag::NormalBullet, vec3(3.2f, 3.0f, 3.2f), vec3(0.0f));
  attack.skillBullet = HitVolume(e, *w.prefabs, DinoPlay_Tag::SkillBullet, vec3(5.0f, 3.5f, 5.0f), vec3(0.0f));
  attack.growlBullet = HitVolume(e, *w.prefabs, DinoPlay_Tag::GrowlBullet, vec3(26.0f, 8.0f, 26.0f), vec3(0.0f));

  // Effects of the player's body.
  fw::GameObject& heal = Hidden(e, "HealEffect", &root);
  Effect(heal, fw::ParticlePresets::HealGlow());
  fw::GameObject& damage = Hidden(e, "Damage_text", &root);
  FloatingText(damage, "0", 30.0f, vec4(1.0f, 0.32f, 0.25f, 1.0f), body.center.y + body.height * 0.6f + 1.0f);
  fw::GameObject& levelText = Hidden(e, "LevelUp_text", &root);
  kit::Keyed(FloatingText(levelText, "", 38.0f, kit::kGold, body.center.y + body.height * 0.6f + 2.0f),
             "battle.levelUp");
  fw::GameObject& levelRing = Hidden(e, "LevelUpEffect", &root);
  Effect(levelRing, fw::ParticlePresets::LevelUpRing());
  fw::GameObject& dieBlood = e.CreateObject("DieBloodEffect", w.prefabs);
  Effect(dieBlood, fw::ParticlePresets::Blood());

  p.effect->HealEffect = heal;
  p.effect->Damage_text = damage;
  p.effect->LevelUp_text = levelText;
  p.effect->LevelUpEffect = levelRing;
  p.effect->DieBloodEffect = dieBlood;
  p.effect->dieBlood_sound = Clip(e, "blood");
  p.effect->evole_sound = Clip(e, "evolve");
  p.effect->growl_sound = Clip(e, index == 0 ? "growl-large" : "growl-medium");
  p.effect->hit_sound = Clip(e, "hit");

  p.controller->characterLookAtController = look;
  p.controller->characterControllerEffect = *p.effect;
  p.controller->characterStatusController = *p.status;
  p.controller->allCharacter = BuildCharacterModels(e, *w.prefabs);
  // Dry land only: the beach is the edge of the battlefield.
  p.controller->minGroundHeight = w.waterLevel + 0.3f;
  p.status->characterController = *p.controller;
  p.status->characterController_Effect = *p.effect;
  return p;
}

fw::GameObject& BuildCameraRig(fw::Engine& e, const PlayerParts& player) {
  fw::GameObject& rig = e.CreateObject("CameraRig");
  rig.AddComponent<BattleCameraFollow>().target = *player.root;
  fw::GameObject& presets = e.CreateObject("PresetShake", &rig);
  presets.AddComponent<fw::CameraShaker>();
  presets.AddComponent<DinoPlay_CameraShakeEffect>();
  fw::GameObject& shake = e.CreateObject("ShakeRig", &presets);
  // Behind and a little to the right of the dinosaur, still facing north: the stick steers in world directions.
  shake.transform().SetLocalPosition(vec3(-3.0f, 10.0f, -12.5f));
  shake.transform().LookAt(vec3(-0.6f, 1.2f, 1.8f));
  fw::GameObject& camera = e.CreateObject("Main Camera", &shake);
  fw::Camera& c = camera.AddComponent<fw::Camera>();
  c.fieldOfView = 50.0f;
  c.farClipPlane = 95.0f;
  // The ground and the sea reach the far plane in every direction: a view ray further down than this meets
  // them even from the highest hill.
  c.skyLowestElevation = -15.0f;
  camera.AddComponent<DinoPlay_CameraEffect>();

  // The splash-per-hit overlay (offered to effects) and the low-HP overlay the player's effects show.
  fw::GameObject& splash = e.CreateObject("CameraBlood");
  splash.AddComponent<fw::BloodOverlay>();
  splash.AddComponent<DinoPlay_CameraBloodEffect>();
  fw::GameObject& lowHP = Hidden(e, "BloodEffect", nullptr);
  fw::BloodOverlay& overlay = lowHP.AddComponent<fw::BloodOverlay>();
  overlay.minBloodAmount = 0.6f;
  player.effect->BloodEffect = lowHP;

  e.Find("Sun")->AddComponent<BattleShadowFollow>().target = *player.root;
  return camera;
}

// Two practice targets in front of the player, for a battle scene without the opponents' builder.
void BuildPracticeTargets(fw::Engine& e, const World& w) {
  fw::GameObject& sparks = e.CreateObject("HitSparks", w.prefabs);
  Effect(sparks, fw::ParticlePresets::Sparks());
  fw::GameObject& blast = e.CreateObject("SkillBlast", w.prefabs);
  Effect(blast, fw::ParticlePresets::Explosion());
  const IslandTerrain& terrain = *w.island->GetComponent<IslandTerrainMap>()->terrain;
  const vec2 spots[] = {{-6.0f, 14.0f}, {7.0f, 19.0f}};
  int n = 0;
  for (vec2 s : spots) {
    const vec3 at(w.start.x + s.x, 0.0f, w.start.z + s.y);
    const DinoSpeciesDef* species = FindDinoSpecies("TRICERATOPS");
    fw::GameObject& target = BuildDinosaurModel(e, "TRICERATOPS", nullptr, false);
    target.name = "PracticeTarget_" + std::to_string(++n);
    target.tag = std::string(DinoPlay_Tag::Enemy);
    target.transform().SetPosition(vec3(at.x, terrain.Height(at.x, at.z), at.z));
    target.transform().RotateYaw(160.0f + 40.0f * static_cast<float>(n));
    if (species) {
      const DinoBodyVolume v = DinoBodyCapsule(*species, false);
      fw::CapsuleCollider& capsule = target.AddComponent<fw::CapsuleCollider>();
      capsule.center = v.center;
      capsule.radius = v.radius;
      capsule.height = v.height;
      capsule.direction = v.direction;
    }
    fw::Rigidbody& body = target.AddComponent<fw::Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;
    DinoPlay_EnemyController_Test& practice = target.AddComponent<DinoPlay_EnemyController_Test>();
    practice.normal_effect = sparks;
    practice.skill_effect = blast;
    fw::MiniMapMarker& marker = target.AddComponent<fw::MiniMapMarker>();
    marker.colour = vec4(1.0f, 0.3f, 0.25f, 1.0f);
    fw::WorldLabel& label = target.AddComponent<fw::WorldLabel>();
    kit::Keyed(label, "battle.practiceTarget");
    label.size = 20.0f;
    label.colour = kit::kCream;
    label.offset = vec3(0.0f, 4.2f, 0.0f);
  }
}

// --- the battle screen ---------------------------------------------------------------------------------------------

struct Hud {
  fw::GameObject* canvas = nullptr;
  fw::GameObject* miniMapCanvas = nullptr;
  fw::GameObject* miniMap = nullptr;
  fw::GameObject* menuRoot = nullptr;
  fw::GameObject* menuWindow = nullptr;
  fw::GameObject* homeButton = nullptr;
};

// Returns the toggle's label component, wired so that a press runs Action_Button.
DinoPlay_ActionButtonEnergy_Label& ActionToggle(fw::Engine& e, fw::GameObject& canvas, const std::string& name,
                                                 vec2 offset, const std::string& icon, const std::string& base) {
  constexpr float kSize = 88.0f;
  fw::GameObject& o = Node(e, canvas, name, {1.0f, 1.0f}, vec2(kSize), offset);
  kit::Picture(o, base);
  Icon(e, o, "Icon", icon, {0.5f, 0.5f}, kSize * 0.6f, {0.0f, -4.0f});
  fw::Toggle& toggle = o.AddComponent<fw::Toggle>();
  fw::ObjectRef self = o;
  toggle.AddListener([self](bool) {
    if (fw::GameObject* target = self.get()) target->SendMessage("Action_Button");
  });
  DinoPlay_ActionButtonEnergy_Label& label = o.AddComponent<DinoPlay_ActionButtonEnergy_Label>();
  label.actionName = name;
  fw::GameObject& on = kit::Fill(e, o, "using_pic", -5.0f);
  kit::Picture(on, "disc", vec4(1.0f, 0.85f, 0.25f, 0.42f)).raycastTarget = false;
  on.SetActive(false);
  fw::GameObject& off = kit::Fill(e, o, "cannot_pic", 4.0f);
  kit::Picture(off, "disc", vec4(0.05f, 0.05f, 0.08f, 0.62f)).raycastTarget = false;
  off.SetActive(false);
  fw::GameObject& lock = kit::Fill(e, o, "unlock_text", 0.0f);
  label.unlock_text = kit::Label(e, lock, "", 19.0f);
  lock.SetActive(false);
  label.using_pic = on;
  label.cannot_pic = off;
  label.click_sound = Clip(e, "click");
  label.close_sound = Clip(e, "close");
  KeyedCaption(e, o, "Caption", name == "Run" ? "battle.run" : "battle.skill", {0.5f, 1.0f}, {130.0f, 24.0f},
               {0.0f, 14.0f}, 17.0f);
  return label;
}

// A window over the dimmed battle; `title` is its title's language key.
fw::GameObject& Window(fw::Engine& e, fw::GameObject& parent, const std::string& name, vec2 size, const std::string& title) {
  fw::GameObject& window = kit::Fill(e, parent, name);
  kit::Picture(window, "", vec4(0.0f, 0.0f, 0.0f, 0.55f)); // the dimmed view behind; catches presses
  fw::GameObject& panel = Node(e, window, "Panel", {0.5f, 0.5f}, size);
  kit::Picture(panel, "panel");
  fw::GameObject& header = Node(e, panel, "Header", {0.5f, 0.0f}, {size.x * 0.7f, 70.0f}, {0.0f, 8.0f});
  kit::Picture(header, "panel_header").raycastTarget = false;
  kit::Keyed(kit::Label(e, kit::Fill(e, header, "Title", 6.0f), "", 32.0f), title);
  return panel;
}

Hud BuildHud(fw::Engine& e, const PlayerParts& player) {
  Hud h;
  fw::GameObject& canvas = kit::Canvas(e, "Canvas_UI");
  h.canvas = &canvas;
  DinoPlay_CharacterStatusController& status = *player.status;

  // A press on the 3D view (anywhere no widget is) attacks, as J does: it presses the attack button.
  fw::GameObject& worldPress = kit::Fill(e, canvas, "WorldPress");
  kit::Picture(worldPress, "", vec4(0.0f));
  fw::Button& press = worldPress.AddComponent<fw::Button>();
  press.pressedScale = 1.0f;

  // --- status panel, top left ----------------------------------------------------------------------------
  fw::GameObject& panel = Node(e, canvas, "StatusPanel", {0.0f, 0.0f}, {440.0f, 124.0f}, {236.0f, 74.0f});
  kit::Picture(panel, "panel_dark", vec4(1.0f, 1.0f, 1.0f, 0.88f));
  fw::GameObject& badge = Node(e, panel, "LevelBadge", {0.0f, 0.5f}, vec2(104.0f), {60.0f, 0.0f});
  kit::Picture(badge, "button_orange").raycastTarget = false;
  status.ShowLv_text = kit::Label(e, kit::Fill(e, badge, "ShowLv_text", 8.0f), "LV.1", 27.0f);
  status.ShowName_text = Caption(e, panel, "ShowName_text", "", {0.0f, 0.0f}, {200.0f, 32.0f}, {224.0f, 24.0f}, 25.0f,
                                 kit::kGold, fw::TextAnchor::MiddleLeft);
  Icon(e, panel, "HPIcon", "icon_heart", {0.0f, 0.0f}, 30.0f, {136.0f, 58.0f});
  status.HPBar_fill = StatusBar(e, panel, "HPBar", {0.0f, 0.0f}, {268.0f, 28.0f}, {290.0f, 58.0f}, "bar_fill_red");
  status.ShoHP_text = Caption(e, panel, "ShoHP_text", "", {0.0f, 0.0f}, {268.0f, 28.0f}, {290.0f, 58.0f}, 20.0f);
  Icon(e, panel, "EnergyIcon", "icon_energy", {0.0f, 0.0f}, 26.0f, {136.0f, 88.0f});
  status.EnergyBar_fill =
      StatusBar(e, panel, "EnergyBar", {0.0f, 0.0f}, {268.0f, 20.0f}, {290.0f, 88.0f}, "bar_fill_blue");
  KeyedCaption(e, panel, "ExpCaption", "battle.exp", {0.0f, 0.0f}, {40.0f, 16.0f}, {138.0f, 110.0f}, 13.0f, kit::kGold);
  status.ExpBar_fill = StatusBar(e, panel, "ExpBar", {0.0f, 0.0f}, {268.0f, 12.0f}, {290.0f, 110.0f}, "bar_fill_yellow");

  // --- rewarded boosts under the panel: the ten-second power boost and the full heal ------------------------
  {
    fw::GameObject& boost = Node(e, canvas, "OnRewardClick", {0.0f, 0.0f}, vec2(80.0f), {62.0f, 190.0f});
    kit::Picture(boost, "button_grey");
    fw::GameObject& face = kit::Fill(e, boost, "CountDown");
    fw::Image& fill = kit::Picture(face, "button_orange");
    fill.fillMethod = fw::ImageFill::Radial360;
    fill.fillOrigin = 2;
    fill.raycastTarget = false;
    Icon(e, boost, "Icon", "icon_claw", {0.5f, 0.5f}, 44.0f, {0.0f, -2.0f});
    fw::GameObject& video = Icon(e, boost, "VideoBadge", "icon_video", {1.0f, 0.0f}, 30.0f, {-8.0f, 8.0f});
    AddDamage& reward = video.AddComponent<AddDamage>();
    fw::Button& button = boost.AddComponent<fw::Button>();
    fw::Ref<AddDamage> rewardRef(reward);
    button.AddListener([rewardRef] { rewardRef.Call(&AddDamage::OnRewardClick); });
    ShowCountDown& countdown = boost.AddComponent<ShowCountDown>();
    countdown.image = fill;
    KeyedCaption(e, boost, "Caption", "battle.boost", {0.5f, 1.0f}, {120.0f, 22.0f}, {0.0f, 13.0f}, 15.0f);

    fw::GameObject& heal = Node(e, canvas, "OnReward1Click", {0.0f, 0.0f}, vec2(80.0f), {156.0f, 190.0f});
    kit::Picture(heal, "button_green");
    Icon(e, heal, "Icon", "icon_heart", {0.5f, 0.5f}, 44.0f, {0.0f, -2.0f});
    Icon(e, heal, "VideoBadge", "icon_video", {1.0f, 0.0f}, 30.0f, {-8.0f, 8.0f});
    heal.AddComponent<AddDamage>();
    heal.AddComponent<fw::Button>().AddMessageListener(heal, "OnReward1Click");
    KeyedCaption(e, heal, "Caption", "battle.heal", {0.5f, 1.0f}, {120.0f, 22.0f}, {0.0f, 13.0f}, 15.0f);
  }

  // --- the mission, top centre ---------------------------------------------------------------------------------
  {
    fw::GameObject& plate = Node(e, canvas, "MissionPlate", {0.5f, 0.0f}, {250.0f, 50.0f}, {0.0f, 34.0f});
    kit::Picture(plate, "panel_dark", vec4(1.0f, 1.0f, 1.0f, 0.8f)).raycastTarget = false;
    kit::Keyed(kit::Label(e, kit::Fill(e, plate, "MissionText", 4.0f), "", 26.0f, kit::kGold),
               "mission." + std::to_string(StaticStatus_Mission::NowMission.missionNumber));
  }

  // --- menu button, top right, beside the mini-map ------------------------------------------------------------
  fw::Button& menuButton =
      Centred(kit::IconButton(e, canvas, "MenuButton", {1.0f, 0.0f}, 72.0f, {-258.0f, 50.0f}, "icon_pause", "button_blue"));

  // --- joystick, bottom left --------------------------------------------------------------------------------------
  fw::GameObject& stick = Node(e, canvas, "Joystick", {0.0f, 1.0f}, vec2(230.0f), {160.0f, -150.0f});
  kit::Picture(stick, "joystick_base", vec4(1.0f, 1.0f, 1.0f, 0.85f));
  fw::Joystick& joystick = stick.AddComponent<fw::Joystick>();
  fw::GameObject& knob = Node(e, stick, "Knob", {0.5f, 0.5f}, vec2(96.0f));
  kit::Picture(knob, "joystick_knob").raycastTarget = false;
  joystick.handle = knob;
  joystick.handleRange = 0.62f;
  player.controller->myJoystick = joystick;

  // --- actions, bottom right -----------------------------------------------------------------------------------
  fw::Button& attackButton =
      Centred(kit::IconButton(e, canvas, "AttackButton", {1.0f, 1.0f}, 150.0f, {-112.0f, -104.0f}, "icon_claw", "button_orange"));
  fw::GameObject& attackObject = attackButton.gameObject();
  fw::GameObject& cool = kit::Fill(e, attackObject, "cooldown", 8.0f);
  fw::Image& coolFill = kit::Picture(cool, "disc", vec4(0.05f, 0.03f, 0.02f, 0.6f));
  coolFill.fillMethod = fw::ImageFill::Radial360;
  coolFill.fillOrigin = 2;
  coolFill.fillAmount = 0.0f;
  coolFill.raycastTarget = false;
  DinoPlay_AttackButton_Label& attackLabel = attackObject.AddComponent<DinoPlay_AttackButton_Label>();
  attackLabel.cooldown = coolFill;
  attackButton.AddMessageListener(attackObject, "AttackButton");
  KeyedCaption(e, attackObject, "Caption", "battle.attack", {0.5f, 1.0f}, {140.0f, 24.0f}, {0.0f, 4.0f}, 18.0f);
  fw::ObjectRef attackRef = attackObject;
  press.AddListener([attackRef] {
    if (fw::GameObject* o = attackRef.get())
      if (fw::Button* b = o->GetComponent<fw::Button>()) b->Click();
  });

  fw::Button& growlButton =
      Centred(kit::IconButton(e, canvas, "GrowlButton", {1.0f, 1.0f}, 96.0f, {-268.0f, -70.0f}, "icon_roar", "button_blue"));
  growlButton.AddMessageListener(*player.root, "GrowlButton");
  KeyedCaption(e, growlButton.gameObject(), "Caption", "battle.growl", {0.5f, 1.0f}, {130.0f, 24.0f}, {0.0f, 14.0f},
               17.0f);

  DinoPlay_ActionButtonEnergy_Label& run = ActionToggle(e, canvas, "Run", {-250.0f, -196.0f}, "icon_run", "button_green");
  run.unlockLevel = 1;
  DinoPlay_ActionButtonEnergy_Label& skill =
      ActionToggle(e, canvas, "Skill", {-116.0f, -262.0f}, "icon_skill", "button_red");
  status.actionButton_Running = run;
  status.actionButton_Skill = skill;

  // --- pause menu ---------------------------------------------------------------------------------------------------
  fw::GameObject& menuRoot = kit::Fill(e, canvas, "MenuRoot");
  h.menuRoot = &menuRoot;
  fw::GameObject& menuPanel = Window(e, menuRoot, "MenuWindow", {640.0f, 500.0f}, "battle.paused");
  fw::GameObject& menuWindow = *menuPanel.parent();
  h.menuWindow = &menuWindow;
  fw::GameObject& keys = Node(e, menuPanel, "Keys", {0.5f, 0.0f}, {560.0f, 250.0f}, {0.0f, 210.0f});
  kit::Picture(keys, "tile").raycastTarget = false;
  // One row a key: the keys at the left, what they do beside them.
  fw::GameObject& keyRows = kit::Fill(e, keys, "Text", 18.0f);
  constexpr const char* kKeyRows[] = {"steer", "attack", "growl", "run", "skill", "menu"};
  constexpr float kKeyRowHeight = (250.0f - 36.0f) / static_cast<float>(std::size(kKeyRows));
  for (size_t i = 0; i < std::size(kKeyRows); ++i) {
    const std::string name = kKeyRows[i], row = "battle.keys." + name;
    const float y = static_cast<float>(i) * kKeyRowHeight;
    KeyedCaption(e, keyRows, "Keys_" + name, row, {0.0f, 0.0f}, {250.0f, kKeyRowHeight}, {0.0f, y}, 24.0f, kit::kInk,
                 fw::TextAnchor::MiddleLeft)
        .effect = fw::TextEffect::None;
    KeyedCaption(e, keyRows, "Does_" + name, row + ".does", {0.0f, 0.0f}, {260.0f, kKeyRowHeight}, {264.0f, y}, 24.0f,
                 kit::kInk, fw::TextAnchor::MiddleLeft)
        .effect = fw::TextEffect::None;
  }
  fw::Button& closeButton = Centred(kit::TextButton(e, menuPanel, "MenuCloseButton", {0.5f, 1.0f}, {230.0f, 74.0f},
                                            {-130.0f, -62.0f}, "button_green", "", 26.0f));
  kit::Keyed(closeButton, "battle.resume");
  fw::Button& homeButton = Centred(kit::TextButton(e, menuPanel, "Home_Button", {0.5f, 1.0f}, {230.0f, 74.0f},
                                           {130.0f, -62.0f}, "button_orange", "", 26.0f));
  kit::Keyed(homeButton, "battle.home");
  h.homeButton = &homeButton.gameObject();
  homeButton.AddListener([] {
    // Back Home through the run's fade; game time runs again so the fade's wait can pass. Rewards already
    // stored stay; no defeat is counted.
    fw::Time::SetTimeScale(1.0f);
    Fading& fading = Fading::Ensure(fw::Engine::Current());
    fading.StartRoutine(fading.LoadScene("Fenwold_Home"));
  });
  menuWindow.SetActive(false);

  // --- rate prompt --------------------------------------------------------------------------------------------------
  fw::GameObject& ratePanel = Window(e, canvas, "RateWindow", {600.0f, 340.0f}, "battle.rate.title");
  fw::GameObject& rateWindow = *ratePanel.parent();
  KeyedCaption(e, ratePanel, "Text", "battle.rate.text", {0.5f, 0.0f}, {520.0f, 120.0f}, {0.0f, 150.0f}, 26.0f,
               kit::kInk)
      .wrap = true;
  fw::Button& later = Centred(kit::TextButton(e, ratePanel, "Rate_Later", {0.5f, 1.0f}, {220.0f, 70.0f}, {-125.0f, -58.0f},
                                      "button_grey", "", 24.0f));
  kit::Keyed(later, "battle.rate.later");
  fw::Button& rate = Centred(kit::TextButton(e, ratePanel, "Rate_RateGame", {0.5f, 1.0f}, {220.0f, 70.0f}, {125.0f, -58.0f},
                                     "button_green", "", 24.0f));
  kit::Keyed(rate, "battle.rate.rate");
  rateWindow.SetActive(false);

  // --- the controller of the menu, the prompt and the keys -------------------------------------------------------
  fw::GameObject& buttons = e.CreateObject("ButtonController");
  DinoPlay_ButtonController& controller = buttons.AddComponent<DinoPlay_ButtonController>();
  controller.MenuWindow = menuWindow;
  controller.RateWindow = rateWindow;
  controller.click_sound = Clip(e, "click");
  controller.close_sound = Clip(e, "close");
  controller.attackButton = attackObject;
  controller.growlButton = growlButton.gameObject();
  controller.runToggle = run.gameObject();
  controller.skillToggle = skill.gameObject();
  controller.menuButton = menuButton.gameObject();
  controller.menuCloseButton = closeButton.gameObject();
  menuButton.AddMessageListener(buttons, "MenuButton");
  closeButton.AddMessageListener(buttons, "MenuCloseButton");
  later.AddMessageListener(buttons, "Rate_Later");
  rate.AddMessageListener(buttons, "Rate_RateGame");

  // --- mini-map, top right, on a canvas of its own so the closing sequences can hide it alone --------------------
  fw::GameObject& mapCanvas = kit::Canvas(e, "MiniMap_UI", 1);
  h.miniMapCanvas = &mapCanvas;
  fw::GameObject& frame = Node(e, mapCanvas, "MiniMapFrame", {1.0f, 0.0f}, vec2(204.0f), {-112.0f, 112.0f});
  kit::Picture(frame, "minimap_face", vec4(1.0f)).raycastTarget = false;
  fw::GameObject& map = Node(e, frame, "MiniMap", {0.5f, 0.5f}, vec2(190.0f));
  fw::MiniMap& miniMap = map.AddComponent<fw::MiniMap>();
  miniMap.centre = *player.root;
  miniMap.worldRadius = 55.0f;
  h.miniMap = &map;
  KeyedCaption(e, frame, "North", "battle.north", {0.5f, 0.0f}, {30.0f, 24.0f}, {0.0f, 14.0f}, 18.0f, kit::kGold);
  return h;
}

} // namespace

void SetBattleOpponentsBuilder(BattleOpponentsBuilder builder) { OpponentsBuilder() = std::move(builder); }

void BuildBattleScene(fw::Engine& e) {
  // The Home screen computes the final figures before every battle. A battle opened directly (--scene, a
  // test) would otherwise start with 0 HP and die at the first bite: compute them the way Home does.
  if (StaticStatus_ResultPlayerAbility::resultHP <= 0.0) {
    auto& now = StaticStatus_Player::NowPlayer;
    now.maxExp = DinoEquationFormula::DF_Player::MaxExp(now.nowLevel);
    Utility_Player::CheckExpLevelUp();
    Utility_Player::CalculatePlayerAbility("HP");
    Utility_Player::CalculatePlayerAbility("Attack");
    Utility_Player::CalculatePlayerAbility("Energy");
    Utility_ResultPlayerAbility::CalculateResultAbility();
  }
  Fading::Ensure(e);
  const World world = BuildWorld(e);
  const PlayerParts player = BuildPlayer(e, world);
  fw::GameObject& camera = BuildCameraRig(e, player);
  const Hud hud = BuildHud(e, player);
  // --- settings panel of the pause menu (content/battle/BattleSettingsPanel.h): balances, music and effects
  // switches, store links; it takes over the menu's Home_Button. -------------------------------------------
  battle::BuildBattleSettingsPanel(e, *hud.menuRoot);

  fw::GameObject& wiring = e.CreateObject("AssignObject");
  DinoPlay_AssignObjectController& assign = wiring.AddComponent<DinoPlay_AssignObjectController>();
  assign.player = *player.root;
  assign.allNormalPoints = world.island->Find("MovePoints");
  assign.allBossPoints = world.island->Find("BossMovePoints");

  BattleSceneParts parts;
  parts.island = world.island;
  parts.movePoints = world.island->Find("MovePoints");
  parts.bossMovePoints = world.island->Find("BossMovePoints");
  parts.fountainSpots = world.island->Find("FountainSpots");
  parts.player = player.root;
  parts.mainCamera = &camera;
  parts.canvas = hud.canvas;
  parts.miniMapCanvas = hud.miniMapCanvas;
  parts.miniMap = hud.miniMap;
  parts.menuRoot = hud.menuRoot;
  parts.menuWindow = hud.menuWindow;
  parts.homeButton = hud.homeButton;
  parts.bgSound = e.Find("BGSound");
  parts.prefabs = world.prefabs;
  if (const BattleOpponentsBuilder& opponents = OpponentsBuilder())
    opponents(e, parts);
  else
    BuildPracticeTargets(e, world);
}

} // namespace content
