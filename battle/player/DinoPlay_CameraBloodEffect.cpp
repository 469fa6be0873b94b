/*
 * Keeps a counter of its own and derives two overlay values from it: a floor rewritten every
 * frame, and a splash per hit sized by the counter before that hit is subtracted.
 */
#include "battle/player/DinoPlay_CameraBloodEffect.h"

#include "battle/player/StaticDinoPlay_CameraBloodEffect.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

#include <algorithm>

void DinoPlay_CameraBloodEffect::Start() {
  StaticDinoPlay_CameraBloodEffect::cameraBloodEffect = this;
  if (!overlay) overlay = gameObject().GetComponent<fw::BloodOverlay>();
  HP = maxHP;
}

void DinoPlay_CameraBloodEffect::WriteMinimum() {
  if (fw::BloodOverlay* o = overlay.get())
    o->minBloodAmount = maxHP > 0.0f ? maxBloodIndication * (maxHP - HP) / maxHP : 0.0f;
}

void DinoPlay_CameraBloodEffect::Update() {
  HP = std::min(maxHP, HP + recoverSpeed * fw::Time::deltaTime());
  WriteMinimum();
}

void DinoPlay_CameraBloodEffect::Damage() {
  // A counter at 0 still adds the largest splash rather than dividing by zero.
  const float splash = HP > 0.0f ? damageBloodAmount * 20.0f / HP : 1.0f;
  // With the default values a hit at 100 adds 3 * 20 / 100 = 0.6.
  if (fw::BloodOverlay* o = overlay.get()) o->bloodAmount += std::clamp(splash, 0.0f, 1.0f);
  HP = std::max(0.0f, HP - 20.0f);
  WriteMinimum();
}
