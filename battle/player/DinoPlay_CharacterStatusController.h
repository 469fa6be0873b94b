// The player's battle numbers: hit points, energy, experience and level, shown in the battle screen's bars
// and labels; the damage opponents deal, healing zones, the energy economy of running and of the skill, the
// level-ups earned in battle, and the start of both ends of a battle.
//
// Sits on the player's root beside the character controller and its effect component, and registers itself
// with StaticDinoPlay_CharacterStatusController when the scene starts; opponents and buttons reach it there.
//
// Hooks:
//   Awake        keeps the screen awake, asks for 80 frames per second, installs the developer test profile
//                (only in test mode).
//   Start        registers, LoadData, SetAllBar.
//   FixedUpdate  CheckHPRecovery, then CheckEnergyState (per-second rates times the fixed step).
//   OnTriggerEnter/Exit  a "Healing" volume starts / stops regeneration. Every collider of the player's body
//                reports here, so entries are counted: the dinosaur heals while any part of it is inside.
//   OnApplicationPause(true), OnApplicationQuit  Utility_SaveLoadGame::SaveData.
//
// The end of a battle, in game time:
//   death  HP reaches 0: isWaitStageClear, DieEffect, and 0.3 s later "GameOverEffect" (isGameEnd, the
//          game-over sequence, the player object hidden). Later hits repeat nothing: one closing sequence.
//   win    KillBossStageClear: time scale 0.2, isWaitStageClear, the battle screen hidden, HP 99999999, and
//          1.3 s later (6.5 s of real time) "DelayStageClearEffect" (time scale 1, isGameEnd, the stage-clear
//          sequence, the player object hidden). Ignored when the player is already dead.
//
// Named operations: "GetDamageFromEnemy" (number), "KillEnemy", "KillBossStageClear", "StopHealing",
// "UseSkillAttack", "AttackButton", "SetHPBar", "SetExpBar", "SetEnergyBar", "SetName", "SetAllBar",
// "GameOverEffect", "DelayStageClearEffect", "SaveGameData", "HealFull".
#pragma once

#include "battle/player/DinoPlay_ActionButtonEnergy_Label.h"
#include "battle/player/DinoPlay_CharacterController_Effect.h"
#include "platform/core/Component.h"
#include "platform/ui/Text.h"

class DinoPlay_CharacterStatusController : public fw::Behaviour<DinoPlay_CharacterStatusController> {
public:
  // --- set in the scene --------------------------------------------------------------------------------------
  fw::ObjectRef HPBar_fill;     // bar fills: the horizontal local scale shows the fraction 0..1
  fw::ObjectRef ExpBar_fill;
  fw::ObjectRef EnergyBar_fill;
  fw::Ref<fw::Text> ShowLv_text;   // "LV." and the level
  fw::Ref<fw::Text> ShoHP_text;    // current HP in the short number form
  fw::Ref<fw::Text> ShowName_text; // the character's name
  fw::Ref<DinoPlay_ActionButtonEnergy_Label> actionButton_Skill;
  fw::Ref<DinoPlay_ActionButtonEnergy_Label> actionButton_Running;
  fw::Ref<DinoPlay_CharacterController_Effect> characterController_Effect;
  // The character controller (movement and actions): reached by its named operation "AttackButton".
  fw::Ref<fw::Component> characterController;

  // --- battle numbers (LoadData) --------------------------------------------------------------------------
  int level = 0;
  double nowHP = 0.0, maxHP = 0.0;
  double nowExp = 0.0, maxExp = 0.0;
  double nowEnergy = 0.0, maxEnergy = 0.0;
  double stepRecoveryHP = 0.0;     // HP per second in a healing zone: a tenth of the maximum
  double stepRecoveryEnergy = 0.0; // energy per second at rest: 4 % of the maximum
  double stepRunningEnergy = 0.0;  // energy per second while running: 2
  double stepSkillEnergy = 0.0;    // energy per skill hit, also the level under which the skill stops: 15
  double minHPBloodEffect = 0.0;   // the blood overlay shows under this HP: 20 % of the maximum
  double minEnergySkill = 0.0;     // a stopped skill is offered again from this energy: 20
  double minEnergyRunning = 0.0;   // stopped running is offered again from this energy: a quarter of the maximum
  bool isHPBloodEffect = false;
  bool isDontUseSkill = false;     // the skill was switched off for lack of energy
  bool isDontRunning = false;      // running was switched off for lack of energy
  bool isRecoveryHP = false;       // standing in a healing zone
  bool isCanUseSkill = false;      // the level is high enough for the skill

  // The factors as the single-precision constants they are, widened: 0.20000000298023224, ...
  static constexpr double kBloodFactor = static_cast<double>(0.2f);
  static constexpr double kRecoveryHPFactor = static_cast<double>(0.1f);
  static constexpr double kRecoveryEnergyFactor = static_cast<double>(0.04f);
  static constexpr double kRunningReturnFactor = static_cast<double>(0.25f);
  static constexpr double kStageClearHP = 99999999.0;
  static constexpr float kGameOverDelay = 0.3f;   // game seconds from the fatal hit to the game-over step
  static constexpr float kStageClearDelay = 1.3f; // game seconds of slow motion before the stage-clear step
  static constexpr float kStageClearTimeScale = 0.2f;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(fw::GameObject& other) override;
  void OnTriggerExit(fw::GameObject& other) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // --- operations ---------------------------------------------------------------------------------------------
  void GetDamageFromEnemy(double dmg); // ignored once isGameEnd is set
  void KillEnemy();                    // GetExpCalculate, then the kill shake
  void KillBossStageClear();
  void StopHealing();                  // as leaving the healing zone
  void UseSkillAttack();               // nowEnergy -= stepSkillEnergy, then CheckDontUI and the bar
  void AttackButton();                 // forwarded to the character controller
  // The rewarded full heal: HP to the maximum, the HP bar, and the blood overlay off.
  void HealFull();

  // Clears the battle action flags, resets both action buttons silently, refills every figure from the
  // game-wide records (so HP and energy start full).
  void LoadData();
  void SetHPBar();     // HP label and bar
  void SetExpBar();    // "LV." label and experience bar (full at the top level)
  void SetEnergyBar();
  void SetName();
  void SetAllBar();
  void GameOverEffect();
  void DelayStageClearEffect();
  void SaveGameData();

  // --- the per-step rules (public for tests and tools) ---------------------------------------------------
  void CheckHPRecovery();
  void CheckEnergyState();
  // Switches the skill and running off when energy runs short and offers them again when it is back.
  void CheckDontUI();
  void GetExpCalculate();

  static void DeclareMessages(fw::MessageTableBuilder<DinoPlay_CharacterStatusController>& t);

private:
  void StartRecovery();
  void StopRecovery();

  int healingContacts_ = 0; // "Healing" volumes touching some collider of the player right now
};
