/*
 * Sets the global time scale directly, keeping no count of open panels.
 */
#include "channel/PausePanel.h"

#include "platform/core/Time.h"

void PausePanel::OnEnable() { fw::Time::SetTimeScale(0.0f); }
void PausePanel::OnDisable() { fw::Time::SetTimeScale(1.0f); }
