/*
 * Spawns hit volumes as timed copies of templates, and can build such templates. Attack and Growl
 * only choose a template and a pose; SpawnVolume copies, activates and schedules the removal. No
 * damage is worked out here: what a volume means is carried by its tag alone.
 */
#include "battle/player/DinoPlay_CharacterAttackController.h"

#include "battle/player/StaticDinoPlay_CharacterAttackController.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "state/StaticStatus_Player.h"

void DinoPlay_CharacterAttackController::DeclareMessages(
    fw::MessageTableBuilder<DinoPlay_CharacterAttackController>& t) {
  t.Add("Attack", &DinoPlay_CharacterAttackController::Attack);
  t.Add("Growl", &DinoPlay_CharacterAttackController::Growl);
}

void DinoPlay_CharacterAttackController::Start() {
  StaticDinoPlay_CharacterAttackController::characterAttackController = this;
}

void DinoPlay_CharacterAttackController::Attack() {
  // The skill flag is read when the hit lands, not when the button was pressed, so a change during
  // the bite decides which volume appears.
  const fw::ObjectRef& bullet = StaticStatus_Player::NowPlayer.isUsingSkill ? skillBullet : normalBullet;
  fw::GameObject* point = attackPoint.get();
  if (!point) return;
  SpawnVolume(bullet, point->transform().position(), point->transform().rotation());
}

void DinoPlay_CharacterAttackController::Growl() {
  SpawnVolume(growlBullet, transform().position(), transform().rotation());
}

void DinoPlay_CharacterAttackController::SpawnVolume(const fw::ObjectRef& templateObject, const glm::vec3& position,
                                                     const glm::quat& rotation) {
  fw::GameObject* original = templateObject.get();
  if (!original) return;
  fw::Engine& engine = gameObject().engine();
  fw::GameObject& volume = engine.Instantiate(*original, position, rotation);
  volume.SetActive(true); // a template kept as a hidden scene object is copied hidden
  // Scheduling the removal at once means no list of live volumes has to be kept.
  engine.Destroy(volume, kBulletLifetime);
}

fw::GameObject& DinoPlay_CharacterAttackController::CreateHitVolumeTemplate(fw::Engine& engine,
                                                                            const HitVolumeDef& def) {
  fw::GameObject& volume = engine.CreateTemplate(def.name);
  volume.tag = def.tag;
  auto& box = volume.AddComponent<fw::BoxCollider>();
  box.isTrigger = true;
  box.size = def.size;
  box.center = def.center;
  auto& body = volume.AddComponent<fw::Rigidbody>();
  // A kinematic body is not moved by forces, so the volume stays where it was placed.
  body.isKinematic = true;
  body.useGravity = false;
  return volume;
}
