/*
 * Erases the whole key-value store when Update sees Space go down.
 */
#include "channel/ClearData.h"

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/store/KeyValueStore.h"

void ClearData::Update() {
  if (!fw::Input::GetKeyDown("Space")) return;
  fw::Store().DeleteAll();
  fw::DebugLog("Space: every stored key was erased");
}
