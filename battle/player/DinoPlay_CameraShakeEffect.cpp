/*
 * Turns named shake requests into calls on the shaker found at start. The single presets go
 * through ShakeOnce, which has Preset build the definition from two numbers, while the storm is a
 * routine repeating one weak shake. Without a shaker the requests do nothing.
 */
#include "battle/player/DinoPlay_CameraShakeEffect.h"

#include "platform/core/GameObject.h"

void DinoPlay_CameraShakeEffect::DeclareMessages(fw::MessageTableBuilder<DinoPlay_CameraShakeEffect>& t) {
  using S = DinoPlay_CameraShakeEffect;
  t.Add("ShakeFootStep", &S::ShakeFootStep);
  t.Add("ShakeSkill_1", &S::ShakeSkill_1);
  t.Add("ShakeSkill_2", &S::ShakeSkill_2);
  t.Add("ShakeSkill_3_Hit", &S::ShakeSkill_3_Hit);
  t.Add("ShakeSkill_3_Critical", &S::ShakeSkill_3_Critical);
  t.Add("StormShake", &S::StormShake);
  t.Add("DurationStorm", &S::DurationStorm);
}

void DinoPlay_CameraShakeEffect::Start() { m_Shake = gameObject().GetComponent<fw::CameraShaker>(); }

fw::ShakeDef DinoPlay_CameraShakeEffect::Preset(float distance, float decay) {
  fw::ShakeDef def;
  def.magnitude = distance;
  def.duration = decay;
  def.amount = glm::vec3(2.0f);
  def.rotation = glm::vec3(0.0f);
  def.speed = 50.0f;
  def.scaledByTimeScale = true;
  return def;
}

void DinoPlay_CameraShakeEffect::ShakeOnce(float distance, float decay) {
  if (fw::CameraShaker* shaker = m_Shake.get()) shaker->Shake(Preset(distance, decay));
}

void DinoPlay_CameraShakeEffect::ShakeFootStep() { ShakeOnce(0.008f, 0.3f); }
void DinoPlay_CameraShakeEffect::ShakeSkill_1() { ShakeOnce(0.025f, 0.3f); }
void DinoPlay_CameraShakeEffect::ShakeSkill_3_Hit() { ShakeOnce(0.0015f, 0.1f); }
void DinoPlay_CameraShakeEffect::ShakeSkill_3_Critical() { ShakeOnce(0.0022f, 0.1f); }
void DinoPlay_CameraShakeEffect::StormShake() { ShakeOnce(0.004f, 0.1f); }
// Started by name, so the string has to stay in step with the entry in DeclareMessages.
void DinoPlay_CameraShakeEffect::ShakeSkill_2() { StartRoutine("DurationStorm"); }

fw::Routine DinoPlay_CameraShakeEffect::DurationStorm() {
  for (int i = 0; i < kStormShakes; ++i) {
    StormShake();
    // The wait follows the last shake too, so the routine ends about 25 * 0.2 = 5 seconds after it
    // began.
    co_await fw::WaitForSeconds(kStormInterval);
  }
}
