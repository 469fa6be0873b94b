#include "battle/player/DinoPlay_SettingButtonController_Label.h"

#include "battle/player/DinoPlay_Sound.h"
#include "channel/Constant.h"
#include "channel/Fading.h"
#include "platform/store/StoreTransaction.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/os/OpenAddress.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "state/ChangeNumberToUnit.h"
#include "state/StaticStatus_Game.h"
#include "state/StaticWord.h"
#include "state/Utility_SaveLoadGame.h"
#include "state/Utility_SoundSetting.h"

#include <cmath>
#include <cstdint>
#include <sstream>

void DinoPlay_SettingButtonController_Label::DeclareMessages(
    fw::MessageTableBuilder<DinoPlay_SettingButtonController_Label>& t) {
  using S = DinoPlay_SettingButtonController_Label;
  t.Add("SetShowGoldAndGem", &S::SetShowGoldAndGem);
  t.Add("SetLabel", &S::SetLabel);
  t.Add("CheckBG_Toggle", &S::CheckBG_Toggle);
  t.Add("CheckSFX_Toggle", &S::CheckSFX_Toggle);
  t.Add("Home_Button", &S::Home_Button);
  t.Add("LoadScene", &S::LoadScene);
  t.Add("Rate_Button", &S::Rate_Button);
  t.Add("MoreGames_Button", &S::MoreGames_Button);
}

namespace {

// The music object's components answer by name, whatever music component the scene chose.
void SetMusicMute(const fw::ObjectRef& music, bool mute) {
  if (fw::GameObject* o = music.get()) o->SendMessage("SetMute", mute ? 1.0 : 0.0);
}

// A balance as a plain decimal number: whole values without a fraction ("0", "40").
std::string PlainNumber(double value) {
  if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 9.0e15)
    return std::to_string(static_cast<int64_t>(value));
  std::ostringstream out;
  out.precision(15);
  out << value;
  return out.str();
}

} // namespace

void DinoPlay_SettingButtonController_Label::Awake() {
  if (fw::GameObject* music = BG_sound.get()) music->SendMessage("SetIgnoreListenerPause", 1.0);
  Utility_SoundSetting::LoadStoredCopies();
  // Both ways, not only muting: the listener is shared by every scene, and a pause left by the Home screen
  // (or the music's state from an earlier reading) must not outlive the switch that caused it.
  SetMusicMute(BG_sound, StaticStatus_Game::isMuteBG);
  fw::GlobalAudio().SetListenerPause(StaticStatus_Game::isMuteSFX);
  SetLabel();
}

void DinoPlay_SettingButtonController_Label::SetLabel() {
  if (fw::Toggle* t = toggle_BG.get()) t->SetIsOnWithoutNotify(!StaticStatus_Game::isMuteBG);
  if (fw::Toggle* t = toggle_SFX.get()) t->SetIsOnWithoutNotify(!StaticStatus_Game::isMuteSFX);
}

void DinoPlay_SettingButtonController_Label::CheckBG_Toggle(bool newToggle) {
  const fw::Toggle* t = toggle_BG.get();
  const bool muted = !(t ? t->isOn() : newToggle);
  fw::StoreTransaction change;  // the switch and the settings panels' copies
  StaticStatus_Game::isMuteBG = muted;
  SetMusicMute(BG_sound, muted);
  Utility_SoundSetting::StoreCopies();
}

void DinoPlay_SettingButtonController_Label::CheckSFX_Toggle(bool newToggle) {
  const fw::Toggle* t = toggle_SFX.get();
  const bool muted = !(t ? t->isOn() : newToggle);
  fw::StoreTransaction change;  // the switch and the settings panels' copies
  StaticStatus_Game::isMuteSFX = muted;
  fw::GlobalAudio().SetListenerPause(muted);
  Utility_SoundSetting::StoreCopies();
}

void DinoPlay_SettingButtonController_Label::SetShowGoldAndGem() {
  if (fw::Text* gold = showGold_text.get()) gold->SetText(ChangeNumberToUnit::ChangeToUnit(StaticStatus_Game::nowGold));
  if (fw::Text* gem = showGem_text.get()) gem->SetText(PlainNumber(StaticStatus_Game::nowGem));
}

void DinoPlay_SettingButtonController_Label::Home_Button() {
  if (isLeaving_) return;
  isLeaving_ = true;
  // The pause menu stopped game time; the fade's wait runs on it.
  fw::Time::SetTimeScale(1.0f);
  DinoPlay_Sound::PlayInterface(click_sound);
  // Gold, experience and cleared missions were stored the moment they were earned; nothing here counts
  // the battle as lost.
  Utility_SaveLoadGame::SaveData();
  StartRoutine(LoadScene("Fenwold_Home"));
}

fw::Routine DinoPlay_SettingButtonController_Label::LoadScene(std::string sceneName) {
  FindFading().BeginFade(1);
  co_await fw::WaitForSeconds{Fading::kSceneChangeDelay};
  if (!sceneName.empty()) fw::Scenes::Load(sceneName);
}

Fading& DinoPlay_SettingButtonController_Label::FindFading() {
  if (Fading* f = fading.get()) return *f;
  if (Fading* f = gameObject().GetComponent<Fading>()) return *f;
  fw::Engine& engine = gameObject().engine();
  if (Fading* f = engine.FindObjectOfType<Fading>()) return *f;
  return Fading::Ensure(engine);
}

void DinoPlay_SettingButtonController_Label::ClickWhilePaused() {
  // The click is played with game time running for a moment and the pause is then put back: the panel is
  // only reachable from the pause menu, and the game must still be paused when the player comes back from
  // the store.
  fw::Time::SetTimeScale(1.0f);
  DinoPlay_Sound::PlayInterface(click_sound);
  fw::Time::SetTimeScale(0.0f);
}

void DinoPlay_SettingButtonController_Label::Rate_Button() {
  // Under the fade to the Home screen a new pause would hold the load back for good.
  if (isLeaving_) return;
  ClickWhilePaused();
  // An address that is not one the game opens is refused with a message on standard error.
  fw::OpenAddress(StaticWord::androidMarket);
}

void DinoPlay_SettingButtonController_Label::MoreGames_Button() {
  if (isLeaving_) return;
  ClickWhilePaused();
  Constant::moreGame();
}
