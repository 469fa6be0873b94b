// How each sound is made (internal to content/audio; the game asks SoundLibrary).
#pragma once

#include "platform/audio/ClipData.h"

namespace recipes {

// Interface and rewards (InterfaceSounds.cpp)
fw::ClipData Click();
fw::ClipData Close();
fw::ClipData Coin();
fw::ClipData Gem();
fw::ClipData Upgrade();
fw::ClipData Evolve();
fw::ClipData Ultimate();
fw::ClipData CannotBuy();
fw::ClipData Fade();

// The battle (BattleSounds.cpp)
enum class GrowlSize { Small, Medium, Large };
fw::ClipData Hit();
fw::ClipData Explosion();
fw::ClipData Blood();
fw::ClipData Footstep();
fw::ClipData WingBeat();
fw::ClipData Growl(GrowlSize size);
fw::ClipData Firework();

// Jingles and music (MusicSounds.cpp)
fw::ClipData StageClear();
fw::ClipData GameOver();
fw::ClipData MusicHome();
fw::ClipData MusicBattle();

} // namespace recipes
