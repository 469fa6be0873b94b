// The mission list: twelve entries Mission_1 ... Mission_12 (each with icon, title, opponent levels,
// clear_text, lock_text, select_button, lock_button) on a panel with the CloseMission button. Hidden until the
// choose button opens it; each entry picks its locked, cleared or open look when the list is shown.
#pragma once

#include "platform/core/Engine.h"

class DinoHome_MissionController;

namespace content::home {

// Builds the list under `canvas` as "SelectMission" and sets buttons.selectMission. Returns the list object.
fw::GameObject& BuildMissionPanel(fw::Engine& engine, fw::GameObject& canvas, DinoHome_MissionController& buttons);

} // namespace content::home
