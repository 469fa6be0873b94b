// UTF-8 to code points and back, for text that comes from anywhere (content tables, the store, the command
// line). Decoding never fails: every malformed sequence becomes one U+FFFD replacement character, so a bad
// byte costs one visible box instead of the rest of the string.
#pragma once

#include <string>
#include <string_view>

namespace fw {

inline constexpr char32_t kReplacementChar = 0xFFFD;

// Decodes `utf8`. Malformed input (stray continuation bytes, truncated sequences, overlong forms, surrogates,
// values above U+10FFFF) yields one U+FFFD per maximal ill-formed part, as Unicode recommends; decoding then
// resumes at the next byte that can start a sequence.
std::u32string DecodeUtf8(std::string_view utf8);

// Encodes code points; anything that is not a Unicode scalar value is written as U+FFFD.
std::string EncodeUtf8(std::u32string_view text);

} // namespace fw
