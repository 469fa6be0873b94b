// Build step: synthesizes every sound once and writes what a run needs to know of them without making them
// (their length) and what identifies their samples (a hash, the key of the sound cache), as a C++ header.
#include "content/audio/SoundFacts.h"
#include "content/audio/SoundLibrary.h"

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.h\n", argv[0]);
    return 2;
  }
  std::FILE* out = std::fopen(argv[1], "w");
  if (!out) {
    std::perror(argv[1]);
    return 1;
  }
  std::fprintf(out, "// Made by the build from the sound recipes; do not edit.\n#pragma once\n\n");
  std::fprintf(out, "#include \"content/audio/SoundFacts.h\"\n\n");
  std::fprintf(out, "inline constexpr SoundFacts kBuiltSoundFacts[] = {\n");
  for (int i = 0; i < kSoundNameCount; ++i) {
    const fw::ClipData clip = SynthesizeSound(SoundName(i));
    std::fprintf(out, "    {%zu, %d, 0x%016llxull}, // %.*s\n", clip.samples.size(), clip.sampleRate,
                 static_cast<unsigned long long>(HashSamples(clip)), int(SoundNameText(SoundName(i)).size()),
                 SoundNameText(SoundName(i)).data());
  }
  std::fprintf(out, "};\n");
  return std::fclose(out) == 0 ? 0 : 1;
}
