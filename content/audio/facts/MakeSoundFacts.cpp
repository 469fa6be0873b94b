// Build step: synthesizes every sound once and writes what a run needs to know of them without making them
// (their length) and what identifies their samples (a hash, the key of the sound cache), as a C++ header.
#include "content/audio/SoundFacts.h"
#include "content/audio/SoundLibrary.h"
#include "content/facts/FactsTable.h"

int main(int argc, char** argv) {
  std::FILE* out = facts::OpenTable(argc, argv, "content/audio/SoundFacts.h", "SoundFacts", "kBuiltSoundFacts");
  if (!out) return 2;
  for (int i = 0; i < kSoundNameCount; ++i) {
    const fw::ClipData clip = SynthesizeSound(SoundName(i));
    std::fprintf(out, "    {%zu, %d, 0x%016llxull}, // %.*s\n", clip.samples.size(), clip.sampleRate,
                 static_cast<unsigned long long>(HashSamples(clip)), int(SoundNameText(SoundName(i)).size()),
                 SoundNameText(SoundName(i)).data());
  }
  return facts::CloseTable(out);
}
