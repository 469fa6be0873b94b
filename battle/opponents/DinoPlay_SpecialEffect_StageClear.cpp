/*
 * Adds fireworks to the shared staging: OnStaged starts a repeating call by name, and each
 * FireWorkEffect stands alone, leaving behind only a copy that is already due for destruction.
 */
#include "battle/opponents/DinoPlay_SpecialEffect_StageClear.h"

#include "battle/player/DinoPlay_Sound.h"
#include "battle/player/StaticDinoPlay_SpecialEffect_Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"

void DinoPlay_SpecialEffect_StageClear::OnStaged() {
  fireworkInterval = fw::Random::Range(0.3f, 0.5f);
  InvokeRepeating("FireWorkEffect", kFirstFirework, fireworkInterval);
}

void DinoPlay_SpecialEffect_StageClear::FireWorkEffect() {
  if (!allEffectPos.empty()) {
    // The index relies on the integer Range leaving out its upper bound: with four points, i is 0
    // to 3.
    const int i = fw::Random::Range(0, static_cast<int32_t>(allEffectPos.size()));
    const fw::GameObject* at = allEffectPos[static_cast<size_t>(i)].get();
    if (const fw::GameObject* original = stageClearEffect.get(); original && at) {
      fw::Engine& engine = gameObject().engine();
      fw::GameObject& copy = engine.Instantiate(*original, at->transform().position(), at->transform().rotation());
      copy.SetActive(true);
      engine.Destroy(copy, kFireworkLifetime);
    }
  }
  // Outside the block above, so the shake and the possible sound come even without a usable point
  // or template.
  StaticDinoPlay_SpecialEffect_Camera::FirwWorkShake();
  if (fw::Random::Range(0, 100) < 60) DinoPlay_Sound::PlayAt(firework_sound, transform().position(), 1.0f);
}
