/*
 * Both bodies are empty, so calling either changes no state.
 */
#include "state/Utility_SaveLoadGame.h"

void Utility_SaveLoadGame::SaveData() {}

void Utility_SaveLoadGame::LoadData() {}
