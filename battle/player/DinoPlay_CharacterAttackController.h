// The player's side of a hit: short-lived trigger volumes through which bites, skill bites and growls reach
// the opponents, who act on the volume's tag ("NormalBullet", "SkillBullet", "GrowlBullet").
//
// Attack() is dealt by the attack clip's hit event (the footstep component's PlayAttackSound calls it through
// StaticDinoPlay_CharacterAttackController); Growl() by the growl's delayed half. A volume is a copy of its
// template, placed once (it does not follow the player) and removed 0.3 s of game time later, so it hits
// every opponent it touches in that time. Registers with its access point when the scene starts.
//
// Named operations: "Attack", "Growl".
#pragma once

#include "platform/core/Component.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>

namespace fw {
class Engine;
}

class DinoPlay_CharacterAttackController : public fw::Behaviour<DinoPlay_CharacterAttackController> {
public:
  fw::ObjectRef normalBullet; // template of the normal hit volume (tag "NormalBullet")
  fw::ObjectRef skillBullet;  // template of the skill hit volume (tag "SkillBullet")
  fw::ObjectRef growlBullet;  // template of the growl volume (tag "GrowlBullet")
  fw::ObjectRef attackPoint;  // attack volumes appear at its position and rotation (in front of the jaws)

  static constexpr float kBulletLifetime = 0.3f; // game seconds

  void Start() override;

  // The skill volume while StaticStatus_Player::NowPlayer.isUsingSkill is set, else the normal one, at
  // attackPoint. Nothing happens while the template or attackPoint is absent.
  void Attack();
  // The growl volume at this component's own position and rotation.
  void Growl();

  // What a hit-volume template is made of: a trigger box with a kinematic body (so it reports touching
  // opponents whether or not they move), tagged.
  struct HitVolumeDef {
    std::string name = "NormalBullet";
    std::string tag = "NormalBullet";
    glm::vec3 size{2.0f, 2.0f, 2.0f}; // full box size, metres
    glm::vec3 center{0.0f};           // local offset of the box
  };
  // A template (outside any scene) for the `normalBullet`, `skillBullet` or `growlBullet` field.
  static fw::GameObject& CreateHitVolumeTemplate(fw::Engine& engine, const HitVolumeDef& def);

  static void DeclareMessages(fw::MessageTableBuilder<DinoPlay_CharacterAttackController>& t);

private:
  void SpawnVolume(const fw::ObjectRef& templateObject, const glm::vec3& position, const glm::quat& rotation);
};
