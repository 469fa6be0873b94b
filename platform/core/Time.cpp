/*
 * Reads the clocks from the current engine's TimeState, so all but fixedDeltaTime() need an engine
 * to be current; the two setters write to that same state.
 */
#include "platform/core/Time.h"

#include "platform/core/Engine.h"

namespace fw::Time {

namespace {
const TimeState& State() { return Engine::Current().time(); }
} // namespace

float deltaTime() { return State().inFixedStep ? kFixedDeltaTime : State().deltaTime; }
float unscaledDeltaTime() { return State().unscaledDeltaTime; }
float fixedDeltaTime() { return kFixedDeltaTime; }
double time() { return State().inFixedStep ? State().fixedTime : State().time; }
double unscaledTime() { return State().unscaledTime; }
double fixedTime() { return State().fixedTime; }
int64_t frameCount() { return State().frameCount; }
float timeScale() { return State().timeScale; }
// NaN fails the comparison as well, so it is stored as 0 just as -0.5 is.
void SetTimeScale(float scale) { Engine::Current().timeMutable().timeScale = scale > 0.0f ? scale : 0.0f; }
int targetFrameRate() { return State().targetFrameRate; }
void SetTargetFrameRate(int fps) { Engine::Current().timeMutable().targetFrameRate = fps; }

} // namespace fw::Time
