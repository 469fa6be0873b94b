/*
 * Writes fixed time scales, 0 and 1, without remembering the earlier one.
 */
#include "channel/Pause.h"

#include "platform/core/Time.h"

void Pause::OnEnable() { fw::Time::SetTimeScale(0.0f); }
void Pause::OnDisable() { fw::Time::SetTimeScale(1.0f); }
