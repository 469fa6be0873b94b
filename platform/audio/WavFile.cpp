/*
 * Builds the whole file in memory, header first and samples after it, then writes it in one go.
 * The helpers append four-character tags and numbers with the low byte first, as WAV requires,
 * whatever the machine's own byte order.
 */
#include "platform/audio/WavFile.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace fw {
namespace {

void Put16(std::vector<char>& out, uint16_t v) {
  out.push_back(char(v & 0xff));
  out.push_back(char(v >> 8));
}

void Put32(std::vector<char>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xff));
}

void PutTag(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

} // namespace

bool WriteWavFile(const std::string& path, const ClipData& clip, std::string* error) {
  const uint32_t dataBytes = uint32_t(clip.samples.size() * 2);
  const uint32_t rate = uint32_t(std::max(clip.sampleRate, 1));
  std::vector<char> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // The bytes that follow this field: 4 for WAVE, 24 for the fmt chunk and 8 for the data chunk's
  // header make 36. A clip of 100 samples gives 236.
  Put32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1); // PCM
  Put16(out, 1); // mono
  Put32(out, rate);
  // Bytes a second, then bytes a frame and bits a sample: 44100 Hz gives 88200, 2 and 16.
  Put32(out, rate * 2);
  Put16(out, 2);
  Put16(out, 16);
  PutTag(out, "data");
  Put32(out, dataBytes);
  for (float s : clip.samples) {
    int16_t v = int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    Put16(out, uint16_t(v));
  }

  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (file) file.write(out.data(), std::streamsize(out.size()));
  // Catches a failed open as well as a failed write.
  if (!file) {
    if (error) *error = "cannot write sound file " + path + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

} // namespace fw
