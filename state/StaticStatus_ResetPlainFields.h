// Restores every plain (memory-only) field of the game-wide records and rule states of state/ to its
// program-start value, without touching the store: StaticStatus_Game, StaticStatus_Player (all nested
// records), StaticStatus_ResultPlayerAbility, StaticStatus_Mission (catalogue and NowMission),
// Utility_Player and Utility_GameTesting. StaticWord is settings, not state, and is left as installed.
//
// Used by tests (each starts from a fresh process state) and when a new profile begins.
#pragma once

void StaticStatus_ResetPlainFields();
