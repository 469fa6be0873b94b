/*
 * Runs the shared boost timer down by game time, within 0..kMaxTimer.
 */
#include "channel/Powerful.h"

#include "platform/core/Time.h"

#include <algorithm>

float Powerful::Timer = 0.0f;

void Powerful::Update() { Timer = std::clamp(Timer - fw::Time::deltaTime(), 0.0f, kMaxTimer); }
