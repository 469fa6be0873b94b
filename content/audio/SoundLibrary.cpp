/*
 * Maps each sound name to the recipe that renders it and keeps the result in a table. Both
 * GetSound overloads end in the same lookup: text is parsed to a name first, and the name is
 * rendered through SynthesizeSound only when its slot is still empty. The table has no lock, so
 * calls must stay on one thread.
 */
#include "content/audio/SoundLibrary.h"

#include "content/audio/SoundRecipes.h"

#include <memory>

fw::ClipData SynthesizeSound(SoundName name) {
  switch (name) {
  case SoundName::Click: return recipes::Click();
  case SoundName::Close: return recipes::Close();
  case SoundName::Coin: return recipes::Coin();
  case SoundName::Gem: return recipes::Gem();
  case SoundName::Upgrade: return recipes::Upgrade();
  case SoundName::Evolve: return recipes::Evolve();
  case SoundName::Ultimate: return recipes::Ultimate();
  case SoundName::CannotBuy: return recipes::CannotBuy();
  case SoundName::Hit: return recipes::Hit();
  case SoundName::Explosion: return recipes::Explosion();
  case SoundName::Blood: return recipes::Blood();
  case SoundName::Footstep: return recipes::Footstep();
  case SoundName::WingBeat: return recipes::WingBeat();
  case SoundName::GrowlSmall: return recipes::Growl(recipes::GrowlSize::Small);
  case SoundName::GrowlMedium: return recipes::Growl(recipes::GrowlSize::Medium);
  case SoundName::GrowlLarge: return recipes::Growl(recipes::GrowlSize::Large);
  case SoundName::Firework: return recipes::Firework();
  case SoundName::Fade: return recipes::Fade();
  case SoundName::StageClear: return recipes::StageClear();
  case SoundName::GameOver: return recipes::GameOver();
  case SoundName::MusicHome: return recipes::MusicHome();
  case SoundName::MusicBattle: return recipes::MusicBattle();
  }
  // Reached only by a value outside the enum, which gives an empty clip.
  return {};
}

const fw::ClipData& GetSound(SoundName name) {
  // Everything runs on the game-loop thread, so a plain table filled on demand is enough.
  static std::unique_ptr<fw::ClipData> cache[kSoundNameCount];
  static const fw::ClipData none;
  int i = int(name);
  if (i < 0 || i >= kSoundNameCount) return none;
  // The test is on the pointer, not on the clip's content, so even an empty result is rendered
  // once. A filled slot is never replaced, which keeps references handed out earlier valid.
  if (!cache[i]) cache[i] = std::make_unique<fw::ClipData>(SynthesizeSound(name));
  return *cache[i];
}

const fw::ClipData& GetSound(std::string_view text) {
  static const fw::ClipData none;
  std::optional<SoundName> name = ParseSoundName(text);
  return name ? GetSound(*name) : none;
}
