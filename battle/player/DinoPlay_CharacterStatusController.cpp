/*
 * Holds a working copy of the player's figures for one battle and applies damage, healing, energy
 * costs and level-ups to it. LoadData fills the copy from the game-wide records, the fixed step
 * and the operations change it, and the Set...Bar methods push it to the screen after a change.
 * The shared flags isWaitStageClear and isGameEnd mark the two stages of a battle's end: the first
 * freezes healing and energy, the second also makes damage ignored. Each closing sequence runs as
 * a delayed step that ends by hiding the player object.
 */
#include "battle/player/DinoPlay_CharacterStatusController.h"

#include "battle/player/DinoPlay_Tag.h"
#include "battle/player/StaticDinoPlay_CameraEffect.h"
#include "battle/player/StaticDinoPlay_CharacterStatusController.h"
#include "battle/player/StaticDinoPlay_SpecialEffectController.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/os/ApplicationFlags.h"
#include "state/ChangeNumberToUnit.h"
#include "state/StaticStatus_Mission.h"
#include "state/StaticStatus_Player.h"
#include "state/StaticStatus_ResultPlayerAbility.h"
#include "state/Utility_GameTesting.h"
#include "state/Utility_Player.h"
#include "state/Utility_ResultPlayerAbility.h"
#include "state/Utility_SaveLoadGame.h"

#include <algorithm>
#include <string>

// GameOverEffect and DelayStageClearEffect are also scheduled below with Invoke under these same
// strings, so a renamed entry has to be changed there too.
void DinoPlay_CharacterStatusController::DeclareMessages(
    fw::MessageTableBuilder<DinoPlay_CharacterStatusController>& t) {
  using S = DinoPlay_CharacterStatusController;
  t.Add("GetDamageFromEnemy", &S::GetDamageFromEnemy);
  t.Add("KillEnemy", &S::KillEnemy);
  t.Add("KillBossStageClear", &S::KillBossStageClear);
  t.Add("StopHealing", &S::StopHealing);
  t.Add("UseSkillAttack", &S::UseSkillAttack);
  t.Add("AttackButton", &S::AttackButton);
  t.Add("HealFull", &S::HealFull);
  t.Add("SetHPBar", &S::SetHPBar);
  t.Add("SetExpBar", &S::SetExpBar);
  t.Add("SetEnergyBar", &S::SetEnergyBar);
  t.Add("SetName", &S::SetName);
  t.Add("SetAllBar", &S::SetAllBar);
  t.Add("GameOverEffect", &S::GameOverEffect);
  t.Add("DelayStageClearEffect", &S::DelayStageClearEffect);
  t.Add("SaveGameData", &S::SaveGameData);
}

namespace {

StaticStatus_Player::NowPlayerRecord& Player() { return StaticStatus_Player::NowPlayer; }
StaticStatus_Mission::NowMissionRecord& Mission() { return StaticStatus_Mission::NowMission; }

// A bar shows how full it is by its horizontal scale. A maximum of 0 (figures never computed) shows an empty
// bar instead of an infinite or undefined scale, and a bar never draws past its frame (the 99999999 HP of a
// won battle would otherwise stretch it across the screen).
void SetBarFraction(const fw::ObjectRef& fill, double now, double max) {
  fw::GameObject* bar = fill.get();
  if (!bar) return;
  const double fraction = max > 0.0 ? std::clamp(now / max, 0.0, 1.0) : 0.0;
  bar->transform().SetLocalScale(glm::vec3(static_cast<float>(fraction), 1.0f, 1.0f));
}

void SetLabel(const fw::Ref<fw::Text>& label, std::string text) {
  if (fw::Text* t = label.get()) t->SetText(std::move(text));
}

} // namespace

// --- hooks --------------------------------------------------------------------------------------------------

void DinoPlay_CharacterStatusController::Awake() {
  fw::SetScreenNeverSleep(true);
  fw::Time::SetTargetFrameRate(80);
  // Done in Awake so that a test profile is in place before Start copies the records into this
  // component.
  Utility_GameTesting::LoadDataForTesting();
}

void DinoPlay_CharacterStatusController::Start() {
  StaticDinoPlay_CharacterStatusController::characterStatusController = this;
  // The figures must be loaded before the bars are drawn, since SetAllBar reads only the members
  // and the player record.
  LoadData();
  SetAllBar();
}

void DinoPlay_CharacterStatusController::FixedUpdate() {
  CheckHPRecovery();
  CheckEnergyState();
}

void DinoPlay_CharacterStatusController::OnTriggerEnter(fw::GameObject& other) {
  if (other.tag != DinoPlay_Tag::Healing) return;
  ++healingContacts_;
  StartRecovery();
}

void DinoPlay_CharacterStatusController::OnTriggerExit(fw::GameObject& other) {
  if (other.tag != DinoPlay_Tag::Healing) return;
  // An exit after StopHealing (the fountain went away while touched) finds the count already at 0.
  healingContacts_ = std::max(0, healingContacts_ - 1);
  // With two colliders inside, the count is 2; when one leaves it drops to 1 and healing goes on
  // until the second leaves as well.
  if (healingContacts_ == 0) StopRecovery();
}

void DinoPlay_CharacterStatusController::OnApplicationPause(bool paused) {
  // A mobile system may end a paused app without a quit callback, so progress is written on the
  // way into the background as well.
  if (paused) Utility_SaveLoadGame::SaveData();
}

void DinoPlay_CharacterStatusController::OnApplicationQuit() { Utility_SaveLoadGame::SaveData(); }

// --- figures and display ----------------------------------------------------------------------------------

void DinoPlay_CharacterStatusController::LoadData() {
  // Also reached on a level-up in mid-battle, which therefore ends running and the skill. The
  // member isRecoveryHP is left alone, so a level-up inside a healing zone does not interrupt the
  // healing.
  Player().isRunning = false;
  Player().isRecoveryHP = false;
  Player().isUsingSkill = false;
  actionButton_Skill.Call(&DinoPlay_ActionButtonEnergy_Label::SetStateNoSound, std::string());
  actionButton_Running.Call(&DinoPlay_ActionButtonEnergy_Label::SetStateNoSound, std::string());

  level = Player().nowLevel;
  nowHP = maxHP = StaticStatus_ResultPlayerAbility::resultHP;
  nowExp = Player().nowExp;
  maxExp = Player().maxExp;
  nowEnergy = maxEnergy = StaticStatus_ResultPlayerAbility::resultEnergy;
  // With a maximum of 1000 HP, the overlay threshold is about 200 and healing restores about 100
  // HP per second, so an empty bar would fill in roughly ten seconds.
  minHPBloodEffect = maxHP * kBloodFactor;
  stepRecoveryHP = maxHP * kRecoveryHPFactor;
  stepRecoveryEnergy = maxEnergy * kRecoveryEnergyFactor;
  // Depends on maxEnergy being set above: with 100 energy, running is offered again from 25.
  minEnergyRunning = maxEnergy * kRunningReturnFactor;
  stepRunningEnergy = 2.0;
  stepSkillEnergy = 15.0;
  minEnergySkill = 20.0;
  // Worked out again at each load, so reaching the required level during a battle unlocks the
  // skill at once.
  isCanUseSkill = Player().nowLevel >= Player().canUseSkillLevel;
}

void DinoPlay_CharacterStatusController::SetHPBar() {
  SetLabel(ShoHP_text, ChangeNumberToUnit::ChangeToUnit(nowHP));
  SetBarFraction(HPBar_fill, nowHP, maxHP);
}

void DinoPlay_CharacterStatusController::SetExpBar() {
  SetLabel(ShowLv_text, "LV." + std::to_string(level));
  // At the top level the bar is drawn full whatever nowExp and maxExp hold.
  if (level < Player().maxLevel)
    SetBarFraction(ExpBar_fill, nowExp, maxExp);
  else
    SetBarFraction(ExpBar_fill, 1.0, 1.0);
}

void DinoPlay_CharacterStatusController::SetEnergyBar() { SetBarFraction(EnergyBar_fill, nowEnergy, maxEnergy); }

void DinoPlay_CharacterStatusController::SetName() { SetLabel(ShowName_text, Player().name); }

void DinoPlay_CharacterStatusController::SetAllBar() {
  SetHPBar();
  SetExpBar();
  SetEnergyBar();
  SetName();
}

// --- per-step rules ---------------------------------------------------------------------------------------

void DinoPlay_CharacterStatusController::CheckHPRecovery() {
  // The wait flag matters in both endings: healing would otherwise raise a dying dinosaur's HP
  // above 0, or cut the winner's kStageClearHP down to maxHP.
  if (!isRecoveryHP || Mission().isWaitStageClear) return;
  nowHP += stepRecoveryHP * fw::Time::fixedDeltaTime();
  if (nowHP >= minHPBloodEffect) {
    isHPBloodEffect = false;
    characterController_Effect.Call(&DinoPlay_CharacterController_Effect::StopBloodEffect);
  }
  if (nowHP > maxHP) nowHP = maxHP;
  SetHPBar();
}

void DinoPlay_CharacterStatusController::CheckEnergyState() {
  if (Mission().isWaitStageClear) return;
  const double step = fw::Time::fixedDeltaTime();
  // Energy returns only while both running and the skill are off. With the skill on and no
  // running, neither branch applies and the level holds still, since the skill is paid per hit in
  // UseSkillAttack.
  if (!Player().isRunning && !Player().isUsingSkill && nowEnergy < maxEnergy) {
    nowEnergy = std::min(maxEnergy, nowEnergy + stepRecoveryEnergy * step);
  } else if (Player().isRunning) {
    // Running costs energy even while the dinosaur stands still.
    nowEnergy = std::max(0.0, nowEnergy - stepRunningEnergy * step);
  }
  // Checked after the change, so running that has just drained the last energy stops in this same
  // step.
  CheckDontUI();
  SetEnergyBar();
}

void DinoPlay_CharacterStatusController::CheckDontUI() {
  // The skill stops under 15 but returns only at 20, which keeps the button from flickering around
  // one value. From 32 energy, one hit leaves 17 and the skill stays on, a second leaves 2 and
  // stops it. With a maximum of 100 it then regains about 4 per second at rest and is offered
  // again after some 4.5 seconds.
  if (isCanUseSkill && nowEnergy >= minEnergySkill && isDontUseSkill) {
    actionButton_Skill.Call(&DinoPlay_ActionButtonEnergy_Label::SetState, std::string());
    isDontUseSkill = false;
  }
  if (nowEnergy >= minEnergyRunning && isDontRunning) {
    actionButton_Running.Call(&DinoPlay_ActionButtonEnergy_Label::SetState, std::string());
    isDontRunning = false;
  }
  if (isCanUseSkill && nowEnergy < stepSkillEnergy && !isDontUseSkill) {
    // Clearing the shared flag is what stops the charge: PlayAttackSound reads it before it calls
    // UseSkillAttack.
    Player().isUsingSkill = false;
    actionButton_Skill.Call(&DinoPlay_ActionButtonEnergy_Label::SetState,
                            std::string(DinoPlay_ActionButtonEnergy_Label::kStateCannotUsing));
    isDontUseSkill = true;
  }
  // The isDontRunning flag makes this a single transition, so the button gets its new state once
  // and not on every step spent at zero.
  if (nowEnergy <= 0.0 && !isDontRunning) {
    Player().isRunning = false;
    actionButton_Running.Call(&DinoPlay_ActionButtonEnergy_Label::SetState,
                              std::string(DinoPlay_ActionButtonEnergy_Label::kStateCannotUsing));
    isDontRunning = true;
  }
}

// --- operations ---------------------------------------------------------------------------------------------

void DinoPlay_CharacterStatusController::UseSkillAttack() {
  nowEnergy -= stepSkillEnergy;
  // Run straight away instead of waiting for the next fixed step, so a hit that leaves too little
  // energy switches the skill off before another can be charged.
  CheckDontUI();
  SetEnergyBar();
}

void DinoPlay_CharacterStatusController::AttackButton() {
  if (fw::Component* controller = characterController.get())
    fw::Engine::CallOperation(*controller, "AttackButton", {});
}

void DinoPlay_CharacterStatusController::GetDamageFromEnemy(double dmg) {
  if (Mission().isGameEnd) return;
  // Both conditions are needed: a won battle also sets isWaitStageClear, but with HP far above 0.
  // Read before the subtraction, because afterwards the fatal hit itself would look like a later
  // one.
  const bool wasDead = nowHP <= 0.0 && Mission().isWaitStageClear;
  nowHP -= dmg;
  if (nowHP < minHPBloodEffect) {
    isHPBloodEffect = true;
    characterController_Effect.Call(&DinoPlay_CharacterController_Effect::StartBloodEffect);
  }
  if (nowHP <= 0.0) {
    nowHP = 0.0;
    // A bite that lands in the 0.3 s between the fatal hit and the game-over step finds the dinosaur already
    // dying: the death plays and the closing sequence is scheduled once per battle.
    if (!wasDead) {
      // Set before the delayed step is scheduled; it stops regeneration in the meantime and lets
      // the next hit recognise that the death is under way.
      Mission().isWaitStageClear = true;
      characterController_Effect.Call(&DinoPlay_CharacterController_Effect::DieEffect);
      Invoke("GameOverEffect", kGameOverDelay);
    }
  }
  // Shows the damage dealt, not the HP lost: a hit of 50 at 30 HP displays 50 while HP stops at 0.
  // Hits during the death delay still show their number.
  characterController_Effect.Call(&DinoPlay_CharacterController_Effect::ShowDamageEffect,
                                  ChangeNumberToUnit::ChangeToUnit(dmg));
  SetHPBar();
}

void DinoPlay_CharacterStatusController::GameOverEffect() {
  // From here on GetDamageFromEnemy and KillBossStageClear return without effect.
  Mission().isGameEnd = true;
  StaticDinoPlay_SpecialEffectController::PlaySpecialEffect_GameOver();
  gameObject().SetActive(false);
}

void DinoPlay_CharacterStatusController::KillEnemy() {
  GetExpCalculate();
  StaticDinoPlay_CameraEffect::KillEnemyShake();
}

void DinoPlay_CharacterStatusController::GetExpCalculate() {
  Utility_Player::CheckExpLevelUp();
  if (Utility_Player::isLevelUp) {
    // The order matters: the resulting HP and energy are computed for the new level first, then
    // LoadData copies them, then the bars draw them.
    Utility_ResultPlayerAbility::CalculateResultAbility();
    LoadData();
    SetAllBar();
    if (nowHP >= minHPBloodEffect) {
      isHPBloodEffect = false;
      characterController_Effect.Call(&DinoPlay_CharacterController_Effect::StopBloodEffect);
    }
    characterController_Effect.Call(&DinoPlay_CharacterController_Effect::LevelUpWithTextEffect);
    Utility_SaveLoadGame::SaveData();
  } else {
    // Without a level-up only the experience is copied again. A full LoadData here would refill HP
    // and energy on every kill.
    nowExp = Player().nowExp;
    SetExpBar();
  }
}

void DinoPlay_CharacterStatusController::KillBossStageClear() {
  if (nowHP <= 0.0) return; // the game over already under way wins
  // The final boss falls once; a second report must not restart the slow motion's clock.
  if (IsInvoking("DelayStageClearEffect") || Mission().isGameEnd) return;
  fw::Time::SetTimeScale(kStageClearTimeScale);
  Mission().isWaitStageClear = true;
  StaticDinoPlay_SpecialEffectController::DisableUI();
  // Opponents may still strike during the slow motion, and their damage is still subtracted; the
  // huge value absorbs it so that a won battle does not turn into a death.
  nowHP = kStageClearHP;
  Invoke("DelayStageClearEffect", kStageClearDelay);
}

void DinoPlay_CharacterStatusController::DelayStageClearEffect() {
  // The time scale is global and this is the step that undoes the slow motion set in
  // KillBossStageClear, so it must run before the player object is hidden.
  fw::Time::SetTimeScale(1.0f);
  Mission().isGameEnd = true;
  StaticDinoPlay_SpecialEffectController::PlaySpecialEffect_StageClear();
  gameObject().SetActive(false);
}

void DinoPlay_CharacterStatusController::StopHealing() {
  // Dropping the whole count covers volumes that vanish while touched; an exit that still arrives
  // later is held at 0 by OnTriggerExit.
  healingContacts_ = 0;
  StopRecovery();
}

void DinoPlay_CharacterStatusController::HealFull() {
  nowHP = maxHP;
  SetHPBar();
  isHPBloodEffect = false;
  // No threshold test is needed, as full HP lies above the 20 % mark.
  characterController_Effect.Call(&DinoPlay_CharacterController_Effect::StopBloodEffect);
}

void DinoPlay_CharacterStatusController::SaveGameData() { Utility_SaveLoadGame::SaveData(); }

void DinoPlay_CharacterStatusController::StartRecovery() {
  // Only raises the flag and the glow; the HP itself is added by CheckHPRecovery on the following
  // fixed steps.
  isRecoveryHP = true;
  characterController_Effect.Call(&DinoPlay_CharacterController_Effect::StartHealEffect);
}

void DinoPlay_CharacterStatusController::StopRecovery() {
  isRecoveryHP = false;
  characterController_Effect.Call(&DinoPlay_CharacterController_Effect::StopHealEffect);
}
