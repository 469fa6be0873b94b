/*
 * Start and MuteToggle both end in Apply, which pushes the static flag to the picture and the
 * listener, so a new button shows the current state.
 */
#include "runner/MuteButton.h"

#include "platform/core/GameObject.h"
#include "runner/RunnerSound.h"

void MuteButton::DeclareMessages(fw::MessageTableBuilder<MuteButton>& t) {
  t.Add("MuteToggle", &MuteButton::MuteToggle);
}

void MuteButton::Start() { Apply(); }

void MuteButton::MuteToggle() {
  RunnerSound::Play(clickSound);
  isMute = !isMute;
  Apply();
}

void MuteButton::Apply() {
  fw::Image* face = image.get();
  if (!face) face = gameObject().GetComponent<fw::Image>();
  if (face) face->SetSprite(isMute ? mute : notMute);
  // The pause is set even when no Image was found.
  fw::GlobalAudio().SetListenerPause(isMute);
}
