// What an enemy's and a boss's numbers share: level, HP, attack and rewards, the label floating above the
// opponent ("[LV." level "]", the name, the HP bar), the player's hits, and the removal once the battle ended.
//
// DinoPlay_EnemyStatusController and DinoPlay_BossStatusController derive from it and supply the level and
// numbers (LoadData), the damage of a hit, the label's colouring and the death.
//
// Hooks:
//   Start           LoadData (the level is rolled once, when the opponent starts).
//   Update          CheckGameEnd: removes the opponent once NowMission.isGameEnd is set, without rewards.
//   OnTriggerEnter  ignored while NowMission.isWaitStageClear or once dead. "NormalBullet" / "SkillBullet": the
//                   damage, its number, the hit effect, CheckHPDie, SetHPBar. "ShowEnemyHP": shows the label
//                   (and redraws it 0.1 s later if the numbers are not loaded yet). "AwayHealingZone": full HP.
//   OnTriggerExit   "ShowEnemyHP": hides the label and heals fully (the label is redrawn when shown again).
//
// A dead opponent ignores further hits: two hit volumes landing in one frame pay the reward once.
//
// Named operations: "SetHPBar", "SendDMGtoPlayer", "CheckHPDie".
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <glm/vec4.hpp>
#include <string>

class DinoPlay_EnemyController_Effect;

class DinoPlay_OpponentStatusController : public fw::Component {
public:
  // --- set in the template ------------------------------------------------------------------------------
  fw::ObjectRef enemyCanvas;    // the floating label; hidden until the player comes near
  fw::Ref<fw::Text> name_text;  // the name
  fw::Ref<fw::Text> lv_text;    // "[LV." level "]"
  fw::ObjectRef HP_fill;        // horizontal scale = HP fraction; its parent's parent is the whole bar
  std::string name;             // species name: shown, and selects the bite's wind-up

  // --- numbers (LoadData) --------------------------------------------------------------------------------
  int32_t level = 0;
  double HP = 0.0;
  double maxHP = 0.0;  // 0 until the numbers are loaded
  double attackDmg = 0.0;
  double rewardGold = 0.0;
  double rewardGem = 0.0;
  double rewardExp = 0.0;
  float delayAttack = 0.0f; // declared by the design; nothing reads it

  bool isDead() const { return dead_; }

  static constexpr float kRetrySetHPBar = 0.1f;       // seconds
  static constexpr float kRewardPopUpLifetime = 1.5f; // the first child after death
  static constexpr float kBodyLifetime = 3.0f;        // the next first child after death

  void Start() override;
  void Update() override;
  void OnTriggerEnter(fw::GameObject& other) override;
  void OnTriggerExit(fw::GameObject& other) override;

  virtual void LoadData() = 0;
  virtual void SetHPBar();
  void CheckGameEnd();
  void CheckHPDie();
  void SendDMGtoPlayer();

  // "[LV." level "]".
  static std::string LevelText(int32_t level);

protected:
  DinoPlay_OpponentStatusController() = default;
  DinoPlay_OpponentStatusController(const DinoPlay_OpponentStatusController&) = default;

  virtual DinoPlay_EnemyController_Effect* EffectComponent() const = 0;
  virtual double NormalHitDamage() const = 0;
  virtual double SkillHitDamage() const = 0;
  // The death sequence (HP has reached 0).
  virtual void Die() = 0;

  void TakeHit(double dmg, bool skill);
  // Hides the level, the name and the bar (the parent of HP_fill's parent).
  void HideLabel();
  void RemoveMiniMapMarker();
  void SetLabelColour(const glm::vec4& colour);

  template <class D>
  static void DeclareStatusMessages(fw::MessageTableBuilder<D>& t) {
    using Op = void (D::*)();
    t.Add("SetHPBar", static_cast<Op>(&D::SetHPBar));
    t.Add("SendDMGtoPlayer", static_cast<Op>(&D::SendDMGtoPlayer));
    t.Add("CheckHPDie", static_cast<Op>(&D::CheckHPDie));
  }

  bool dead_ = false;
};
