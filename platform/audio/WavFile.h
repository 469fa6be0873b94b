// Writes a clip as a 16-bit mono WAV file, to listen to or inspect the synthesized sounds outside the game.
#pragma once

#include "platform/audio/ClipData.h"

#include <string>

namespace fw {

// Returns false and fills `error` (naming the file and the cause) when the file cannot be written.
bool WriteWavFile(const std::string& path, const ClipData& clip, std::string* error = nullptr);

} // namespace fw
