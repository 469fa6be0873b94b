/*
 * Checks UTF-8 by decoding it: IsValidUtf8 steps from sequence to sequence with DecodeUtf8, and a
 * length of 0 ends the walk as a failure.
 */
#include "platform/os/Utf8.h"

namespace fw {

size_t DecodeUtf8(std::string_view text, size_t pos, char32_t& code) {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  if (pos >= text.size()) return 0;
  unsigned char lead = byte(pos);
  size_t length;
  char32_t smallest; // below this the same value has a shorter form, which UTF-8 forbids
  if (lead < 0x80) {
    code = lead;
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1F, smallest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0F, smallest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07, smallest = 0x10000;
  } else {
    // C0 and C1 could only begin overlong forms, F5 and above only values past U+10FFFF.
    return 0;
  }
  if (pos + length > text.size()) return 0;
  for (size_t i = 1; i < length; ++i) {
    unsigned char next = byte(pos + i);
    if ((next & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
    code = (code << 6) | (next & 0x3F);
  }
  // E0 80 80 decodes to 0, below 0x800, and is refused here.
  if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

bool IsValidUtf8(std::string_view text) {
  for (size_t pos = 0; pos < text.size();) {
    char32_t code = 0;
    size_t length = DecodeUtf8(text, pos, code);
    if (length == 0) return false;
    pos += length;
  }
  return true;
}

} // namespace fw
