/*
 * Applies damage and healing to an opponent's HP, keeps its floating label in step and starts its
 * death once. Trigger contacts drive it: a bullet leads through TakeHit to the effects, then
 * CheckHPDie, then SetHPBar, while the label zone and the healing zone restore or show HP without
 * that path. The dead_ flag is shared by these routes and is never cleared here, so death is
 * final. The derived class must have loaded maxHP before the bar or a heal means anything.
 */
#include "battle/opponents/DinoPlay_OpponentStatusController.h"

#include "battle/opponents/DinoPlay_EnemyController_Effect.h"
#include "battle/player/DinoPlay_Tag.h"
#include "battle/player/StaticDinoPlay_CharacterStatusController.h"
#include "platform/core/Engine.h"
#include "platform/view/MiniMap.h"
#include "state/ChangeNumberToUnit.h"
#include "state/StaticStatus_Mission.h"

std::string DinoPlay_OpponentStatusController::LevelText(int32_t level) {
  return "[LV." + std::to_string(level) + "]";
}

void DinoPlay_OpponentStatusController::Start() { LoadData(); }

void DinoPlay_OpponentStatusController::Update() { CheckGameEnd(); }

void DinoPlay_OpponentStatusController::CheckGameEnd() {
  // The flag stays set on later frames, so the pending check keeps Destroy from being requested
  // again for the same object.
  if (StaticStatus_Mission::NowMission.isGameEnd && !gameObject().IsPendingDestroy())
    gameObject().engine().Destroy(gameObject());
}

void DinoPlay_OpponentStatusController::SetHPBar() {
  if (fw::Text* t = lv_text.get()) t->text = LevelText(level);
  if (fw::Text* t = name_text.get()) t->text = name;
  if (fw::GameObject* fill = HP_fill.get()) {
    // HP 30 of 120 gives a horizontal scale of 0.25. Before the numbers are loaded maxHP is 0, and
    // the guard draws an empty bar instead of dividing by zero.
    const float fraction = maxHP > 0.0 ? static_cast<float>(HP / maxHP) : 0.0f;
    fill->transform().SetLocalScale(glm::vec3(fraction, 1.0f, 1.0f));
  }
}

void DinoPlay_OpponentStatusController::SetLabelColour(const glm::vec4& colour) {
  if (fw::Text* t = lv_text.get()) t->color = colour;
  if (fw::Text* t = name_text.get()) t->color = colour;
}

void DinoPlay_OpponentStatusController::CheckHPDie() {
  if (dead_ || HP > 0.0) return;
  // Set before Die runs, so a further CheckHPDie, even one made from within the death sequence,
  // returns at once.
  dead_ = true;
  Die();
}

void DinoPlay_OpponentStatusController::SendDMGtoPlayer() {
  StaticDinoPlay_CharacterStatusController::GetDamageFromEnemy(attackDmg);
}

void DinoPlay_OpponentStatusController::TakeHit(double dmg, bool skill) {
  HP -= dmg;
  // The effects come before the death check, so the killing hit shows its number too. An opponent
  // without an effect component still takes the damage.
  if (DinoPlay_EnemyController_Effect* effect = EffectComponent()) {
    effect->ShowDamageTextEffect(ChangeNumberToUnit::ChangeToUnit(dmg));
    if (skill) effect->SkillDamageEffect();
    else effect->NormalDamageEffect();
  }
  CheckHPDie();
  SetHPBar();
}

void DinoPlay_OpponentStatusController::OnTriggerEnter(fw::GameObject& other) {
  // This blocks every contact below, so during the stage-clear wait an opponent is neither hurt
  // nor healed and its label is not opened.
  if (StaticStatus_Mission::NowMission.isWaitStageClear || dead_) return;
  if (other.tag == DinoPlay_Tag::NormalBullet) {
    TakeHit(NormalHitDamage(), false);
  } else if (other.tag == DinoPlay_Tag::SkillBullet) {
    TakeHit(SkillHitDamage(), true);
  } else if (other.tag == DinoPlay_Tag::ShowEnemyHP) {
    if (fw::GameObject* canvas = enemyCanvas.get()) canvas->SetActive(true);
    SetHPBar();
    // An opponent that appears inside the player's zone has not loaded its numbers yet.
    if (maxHP == 0.0) Invoke("SetHPBar", kRetrySetHPBar);
  } else if (other.tag == DinoPlay_Tag::AwayHealingZone) {
    HP = maxHP;
    SetHPBar();
  }
}

void DinoPlay_OpponentStatusController::OnTriggerExit(fw::GameObject& other) {
  // Without the dead_ test, a body leaving the zone would get its full HP back.
  if (dead_ || other.tag != DinoPlay_Tag::ShowEnemyHP) return;
  if (fw::GameObject* canvas = enemyCanvas.get()) canvas->SetActive(false);
  HP = maxHP;
}

void DinoPlay_OpponentStatusController::HideLabel() {
  if (fw::Text* t = lv_text.get()) t->gameObject().SetActive(false);
  if (fw::Text* t = name_text.get()) t->gameObject().SetActive(false);
  // Climbs from the fill to the whole bar, checking each level, so a template with a shallower
  // hierarchy just keeps its bar. The canvas itself is not switched off here.
  if (fw::GameObject* fill = HP_fill.get())
    if (fw::GameObject* back = fill->parent())
      if (fw::GameObject* bar = back->parent()) bar->SetActive(false);
}

void DinoPlay_OpponentStatusController::RemoveMiniMapMarker() {
  if (auto* marker = gameObject().GetComponent<fw::MiniMapMarker>()) marker->Remove();
}
