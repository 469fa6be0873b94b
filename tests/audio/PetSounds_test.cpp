// The pet game's synthesized sounds: each one there, short, within full scale and silent at both ends; the
// music is the shared loop; an unknown name plays as nothing.
#include "content/audio/PetSounds.h"
#include "content/audio/SoundLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

TEST(PetSounds, EveryEffectIsAShortCleanClip) {
  for (const char* name : {"pet-feed", "pet-slurp", "pet-gulp", "pet-evolve-1", "pet-evolve-2", "pet-boil",
                           "pet-yahoo", "pet-bite", "pet-squish", "pet-page"}) {
    const fw::ClipData& clip = GetPetSound(name);
    ASSERT_FALSE(clip.empty()) << name;
    EXPECT_LT(clip.Duration(), 4.0) << name;
    float peak = 0.0f;
    for (float s : clip.samples) peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 0.3f) << name << " is too quiet";
    EXPECT_LE(peak, 0.75f) << name;
    EXPECT_LT(std::abs(clip.samples.front()), 1e-3f) << name;
    EXPECT_LT(std::abs(clip.samples.back()), 1e-3f) << name;
    EXPECT_EQ(&GetPetSound(name), &clip) << "made once";
  }
  EXPECT_EQ(&GetPetSound("music-pet"), &GetSound(SoundName::MusicHome));
  EXPECT_TRUE(GetPetSound("no-such-sound").empty());
}
