// The global sound switch, stored under "music" (1: sound on, 0: off). Each frame it applies the stored value
// to the whole game's sound volume and shows the matching face of the switch: music_on while sound is on,
// music_off while it is off. Any other stored value changes nothing. The faces call setMusic: music_on with 0
// (turn sound off), music_off with 1.
//
// A missing "music" is stored as 1 when the object is created; the stored value is applied at once too, so a
// scene opened with sound off is silent from its first frame.
//
// Named operation: "setMusic" (a number).
#pragma once

#include "platform/core/Component.h"

class MusicManager : public fw::Behaviour<MusicManager> {
public:
  static constexpr const char* kKey = "music";

  fw::ObjectRef music_on;
  fw::ObjectRef music_off;

  void Awake() override;
  void Update() override;

  void setMusic(int num);

  static void DeclareMessages(fw::MessageTableBuilder<MusicManager>& t) { t.Add("setMusic", &MusicManager::setMusic); }

private:
  void Apply();
};
