// The pet game's own sounds, synthesized in code like the rest: "pet-feed" (a morsel launched), "pet-slurp"
// and "pet-gulp" (a morsel eaten), "pet-evolve-1" (the darkening swell), "pet-evolve-2" (the bright
// transformation chime), "pet-boil" (bubbling), "pet-yahoo" (the cheer), "pet-bite" and "pet-squish" (a
// food eaten), "pet-page" (a diary page), "music-pet" (the loop both pet scenes share). Made at first use and
// kept for the run; an unknown name gives an empty clip.
#pragma once
#include "platform/audio/ClipData.h"
#include <string_view>

const fw::ClipData& GetPetSound(std::string_view name);
