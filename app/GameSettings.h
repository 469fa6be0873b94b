// The settings file: values the design leaves to the build (channel, age rating, notice text, store pages).
// One "key = value" a line; see settings/fenwold.conf for every key with its meaning.
#pragma once

#include <string>

namespace app {

// Reads `path` (a missing default file means "use the defaults"; a missing file named on the command line is
// an error) and applies it to the channel bridge and the fixed texts. `channelOverride` (--channel) wins over
// the file. Returns false with a message naming the file and line on a malformed file or unknown key.
bool LoadGameSettings(const std::string& path, bool pathWasGiven, const std::string& channelOverride,
                      std::string* error);

// The default settings file: $FENWOLD_SETTINGS, else the installed one (../share/fenwold/fenwold.conf from
// the program's folder), else the one in the source tree the program was built from.
std::string DefaultSettingsPath();

// What the settings file names for the program itself (empty: not named): "game" (dino, pet, runner) and
// "language" (zh, en), the build's language.
struct BuildSettings {
  std::string game;
  std::string language;
};
const BuildSettings& LoadedBuildSettings();

} // namespace app
