// The game's sounds as clips of an Audio, made without holding up a frame.
//
// A clip has its length at once (from the build's table of sounds), so everything that times a sound works
// from the first frame. Its samples come from the sound cache when a valid entry is there, else a worker
// thread synthesizes them (and stores them in the cache); Audio hands them to the device when they arrive.
// Silent audio (headless runs) never asks for samples: nothing is synthesized.
//
// The cache is fw::AssetCache's "sounds": an entry is used only when its samples hash to what the build's table
// says this build makes; anything else is ignored and made again.
#pragma once

#include "content/audio/SoundFacts.h"
#include "content/audio/SoundName.h"
#include "platform/audio/Audio.h"

#include <filesystem>
#include <future>

// The build's facts of `name`.
const SoundFacts& FactsOf(SoundName name);

// Loads `name` into `audio` as a clip whose samples follow (see above).
fw::ClipId LoadSoundClip(fw::Audio& audio, SoundName name);

// The samples of `name`, made once per process: from the cache or a worker thread.
std::shared_future<fw::ClipData> SoundSamples(SoundName name);

// The samples of `name` from a valid cache entry, else synthesized now and written to the cache (what the
// worker runs; no memory between calls).
fw::ClipData LoadOrMakeSound(SoundName name);

// Waits until every sound's samples are made, so clips loaded afterwards are heard at once (tests that count
// what is heard, a tool that fills the cache).
void MakeEverySound();

// The folder of the sound cache (empty when no home or cache folder is known).
std::filesystem::path SoundCacheFolder();
