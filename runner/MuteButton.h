// The ball-runner's sound switch. `isMute` is process-wide and never stored: false at every program start.
// When created and after each MuteToggle the button shows `mute` and pauses all sound (the listener) while
// isMute, otherwise `notMute` and resumes it.
//
// Named operation: "MuteToggle".
#pragma once

#include "platform/audio/Audio.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

#include <string>

class MuteButton : public fw::Behaviour<MuteButton> {
public:
  static inline bool isMute = false;
  std::string mute;    // picture while muted
  std::string notMute; // picture while sound plays
  fw::Ref<fw::Image> image; // the button's face; absent: its own object's Image
  fw::ClipId clickSound = 0;

  void MuteToggle();

  void Start() override;

  static void DeclareMessages(fw::MessageTableBuilder<MuteButton>& t);

private:
  void Apply();
};
