// The animation state machine of a species: one shared definition per species, built on first use.
//
// Parameters (as the battle and the Home screen write them):
//   "Action"      int    0 none; 1, 2, 3 an attack variant (2 and 3 for the player characters); 5 the growl
//   "Walk"        float  forward speed: 0 stands; above 0.5 walks; above 16 runs (players write 0/15/45,
//                        opponents 0/2/17)
//   "Die"         bool   falls dead (no way back)
//   "StageClear"  bool   the victory loop; "StageFail" bool: the defeat
//   "Run", "Attack" bool the Home screen's stand: run on the spot / attack over and over
// States of the base layer: "Idle" (default), "Walk", "Run", "Attack", "Attack 2" and "Attack 3" (players),
// "Growl", "Die", "StageClear", "StageFail". The action states leave for "Idle" at the end of their clip with
// a 0.12 s blend, long enough for a controller stepping at 0.02 s to see "in transition with current state
// Attack" and reset "Action".
#pragma once

#include "content/models/DinoSpecies.h"
#include "platform/anim/AnimStateMachineDef.h"

#include <memory>

namespace content {

namespace DinoAnim {
// parameters
inline constexpr const char* kAction = "Action";
inline constexpr const char* kWalk = "Walk";
inline constexpr const char* kDie = "Die";
inline constexpr const char* kStageClear = "StageClear";
inline constexpr const char* kStageFail = "StageFail";
inline constexpr const char* kRunFlag = "Run";
inline constexpr const char* kAttackFlag = "Attack";
// states
inline constexpr const char* kIdleState = "Idle";
inline constexpr const char* kWalkState = "Walk";
inline constexpr const char* kRunState = "Run";
inline constexpr const char* kAttackState = "Attack";
inline constexpr const char* kAttack2State = "Attack 2";
inline constexpr const char* kAttack3State = "Attack 3";
inline constexpr const char* kGrowlState = "Growl";
inline constexpr const char* kDieState = "Die";
inline constexpr const char* kStageClearState = "StageClear";
inline constexpr const char* kStageFailState = "StageFail";
// "Walk" thresholds
inline constexpr float kWalkThreshold = 0.5f;
inline constexpr float kRunThreshold = 16.0f;
inline constexpr float kActionExitBlend = 0.12f;
} // namespace DinoAnim

std::shared_ptr<const fw::AnimStateMachineDef> DinoAnimatorController(const DinoSpeciesDef& species);

} // namespace content
