// UTF-8 checks shared by the OS services that take text from outside (settings files, addresses).
#pragma once

#include <cstddef>
#include <string_view>

namespace fw {

// Decodes the sequence starting at byte `pos` of `text` into `code` and returns its length in bytes (1 to 4),
// or 0 when it is malformed: a stray continuation byte, a cut-off sequence, an overlong form, a surrogate or
// a value past U+10FFFF.
size_t DecodeUtf8(std::string_view text, size_t pos, char32_t& code);

// True when all of `text` is well-formed UTF-8.
bool IsValidUtf8(std::string_view text);

} // namespace fw
