// The synthesized sounds: made at first use, then kept for the life of the process.
//
// Every sound is deterministic (fixed seeds): the same name gives the same samples on every run. Effects and
// jingles are a fraction of a second to a few seconds long, start and end at zero and peak at -3 dBFS. The
// two music loops (about 24 s) join end to start without a seam, peak at -6 dBFS and are meant for a looping
// source. Making all the effects takes well under a second; each music loop takes a little longer, so a
// scene asks for its music when it loads.
#pragma once

#include "content/audio/SoundName.h"
#include "platform/audio/ClipData.h"

#include <string_view>

// The cached clip (valid for the life of the process).
const fw::ClipData& GetSound(SoundName name);
// By text form; a text that names no sound gives an empty clip (which plays as nothing).
const fw::ClipData& GetSound(std::string_view text);
// Makes the clip afresh, uncached.
fw::ClipData SynthesizeSound(SoundName name);
