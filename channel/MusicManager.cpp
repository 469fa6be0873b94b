/*
 * Polls the stored switch instead of reacting to clicks: setMusic just writes the store, and the
 * next Apply turns the value into volume and faces.
 */
#include "channel/MusicManager.h"

#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/store/KeyValueStore.h"

void MusicManager::Awake() {
  if (!fw::Store().HasKey(kKey)) fw::Store().SetInt(kKey, 1);
  Apply();
}

void MusicManager::Update() { Apply(); }

void MusicManager::setMusic(int num) { fw::Store().SetInt(kKey, num); }

void MusicManager::Apply() {
  const int music = fw::Store().GetInt(kKey, 1);
  if (music != 0 && music != 1) return;
  const bool on = music == 1;
  fw::GlobalAudio().SetListenerVolume(on ? 1.0f : 0.0f);
  // A face whose reference gives null is skipped; the volume has been set by then either way.
  if (fw::GameObject* face = music_on.get()) face->SetActive(on);
  if (fw::GameObject* face = music_off.get()) face->SetActive(!on);
}
