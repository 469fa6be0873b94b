// The animation clips of a species, made procedurally: gait cycles and actions written as offsets from the
// rest pose (sinusoids and eased envelopes), sampled into keys on the species' own rig.
//
// Clip events call the operations the battle's receivers declare, at the moment the body does the thing:
//   PlayFootStep         a foot strikes the ground (walk, run)
//   PlayWingFlap         a wing beat starts its downstroke (flight, wing attack, victory of the winged one)
//   PlayAttackSound      the attack lands (every attack, at the species' hit time)
//   FallEffect           the body hits the ground (die, defeat)
//   PlaySoundStageClear  the victory roar (once per pass of the looping victory clip)
#pragma once

#include "content/models/DinoSpecies.h"
#include "platform/anim/AnimClip.h"

#include <memory>

namespace content {

namespace DinoEvents {
inline constexpr const char* kFootStep = "PlayFootStep";
inline constexpr const char* kWingFlap = "PlayWingFlap";
inline constexpr const char* kAttack = "PlayAttackSound";
inline constexpr const char* kFall = "FallEffect";
inline constexpr const char* kStageClear = "PlaySoundStageClear";
} // namespace DinoEvents

struct DinoClipSet {
  std::shared_ptr<const fw::AnimClip> idle, walk, run;
  std::shared_ptr<const fw::AnimClip> attack, attack2, attack3; // attack2/3 only for player characters
  std::shared_ptr<const fw::AnimClip> growl, die, stageClear, stageFail;
};

DinoClipSet MakeDinoClips(const DinoSpeciesDef& species);

} // namespace content
