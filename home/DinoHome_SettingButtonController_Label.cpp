#include "home/DinoHome_SettingButtonController_Label.h"

#include "channel/Constant.h"
#include "home/DinoHome_BackgroundMusic.h"
#include "home/DinoHome_Sound.h"
#include "platform/store/StoreTransaction.h"
#include "platform/core/Engine.h"
#include "platform/os/OpenAddress.h"
#include "platform/ui/Toggle.h"
#include "state/StaticStatus_Game.h"
#include "state/Utility_SoundSetting.h"
#include "state/StaticWord.h"

void DinoHome_SettingButtonController_Label::DeclareMessages(
    fw::MessageTableBuilder<DinoHome_SettingButtonController_Label>& t) {
  t.Add("SetLabel", &DinoHome_SettingButtonController_Label::SetLabel);
  t.Add("CheckBG_Toggle", &DinoHome_SettingButtonController_Label::CheckBG_Toggle);
  t.Add("CheckSFX_Toggle", &DinoHome_SettingButtonController_Label::CheckSFX_Toggle);
  t.Add("Rate_Button", &DinoHome_SettingButtonController_Label::Rate_Button);
  t.Add("MoreGames_Button", &DinoHome_SettingButtonController_Label::MoreGames_Button);
}

void DinoHome_SettingButtonController_Label::Awake() {
  BG_sound.Call(&DinoHome_BackgroundMusic::SetIgnoreListenerPause, true);
  Utility_SoundSetting::LoadStoredCopies();
  // Both ways, not only muting: the music source or the shared listener may still hold what an earlier
  // reading of the flags said, and the toggles must tell the truth about what is heard.
  BG_sound.Call(&DinoHome_BackgroundMusic::SetMute, static_cast<bool>(StaticStatus_Game::isMuteBG));
  fw::GlobalAudio().SetListenerPause(StaticStatus_Game::isMuteSFX);
  SetLabel();
}

void DinoHome_SettingButtonController_Label::SetLabel() {
  if (fw::Toggle* t = toggle_BG.get()) t->SetIsOnWithoutNotify(!StaticStatus_Game::isMuteBG);
  if (fw::Toggle* t = toggle_SFX.get()) t->SetIsOnWithoutNotify(!StaticStatus_Game::isMuteSFX);
}

void DinoHome_SettingButtonController_Label::CheckBG_Toggle(bool newToggle) {
  const fw::Toggle* t = toggle_BG.get();
  const bool muted = !(t ? t->isOn() : newToggle);
  fw::StoreTransaction change;  // the switch and the settings panels' copies
  StaticStatus_Game::isMuteBG = muted;
  BG_sound.Call(&DinoHome_BackgroundMusic::SetMute, muted);
  Utility_SoundSetting::StoreCopies();
}

void DinoHome_SettingButtonController_Label::CheckSFX_Toggle(bool newToggle) {
  const fw::Toggle* t = toggle_SFX.get();
  const bool muted = !(t ? t->isOn() : newToggle);
  fw::StoreTransaction change;  // the switch and the settings panels' copies
  StaticStatus_Game::isMuteSFX = muted;
  fw::GlobalAudio().SetListenerPause(muted);
  Utility_SoundSetting::StoreCopies();
}

namespace {
void PlayClick(const fw::Ref<fw::Component>& clip) {
  if (fw::Component* sound = clip.get()) fw::Engine::CallOperation(*sound, "Play", {});
}
} // namespace

void DinoHome_SettingButtonController_Label::Rate_Button() {
  PlayClick(click_sound);
  // An address that is not one the game opens is refused with a message on standard error.
  fw::OpenAddress(StaticWord::androidMarket);
}

void DinoHome_SettingButtonController_Label::MoreGames_Button() {
  PlayClick(click_sound);
  Constant::moreGame();
}
