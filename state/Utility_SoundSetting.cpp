#include "state/Utility_SoundSetting.h"

#include "platform/store/KeyValueStore.h"
#include "platform/store/StoreTransaction.h"
#include "state/StaticStatus_Game.h"

void Utility_SoundSetting::LoadStoredCopies() {
  fw::KeyValueStore& store = fw::Store();
  // An empty first-start time means no sound setting was ever saved: the flags keep what they read.
  if (store.GetString("firstTimePlay", "").empty()) return;
  const bool muteBG = store.GetInt("MuteBG", 0) == 1;
  const bool muteSFX = store.GetInt("isMuteSFX", 0) == 1;
  if (StaticStatus_Game::isMuteBG != muteBG) StaticStatus_Game::isMuteBG = muteBG;
  if (StaticStatus_Game::isMuteSFX != muteSFX) StaticStatus_Game::isMuteSFX = muteSFX;
}

void Utility_SoundSetting::StoreCopies() {
  fw::KeyValueStore& store = fw::Store();
  fw::StoreTransaction copies;
  store.SetInt("MuteBG", StaticStatus_Game::isMuteBG ? 1 : 0);
  store.SetInt("isMuteSFX", StaticStatus_Game::isMuteSFX ? 1 : 0);
}
