#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

namespace {

using fw::DecodeUtf8;
using fw::EncodeUtf8;
constexpr char32_t R = fw::kReplacementChar;

TEST(Utf8, DecodesWellFormedTextOfEveryLength) {
  EXPECT_EQ(DecodeUtf8("A\xC3\xA9\xE5\xBC\x82\xF0\x9F\xA6\x96"), (std::u32string{U'A', 0xE9, 0x5F02, 0x1F996}));
  EXPECT_EQ(DecodeUtf8("经验: MAX"), U"经验: MAX");
  EXPECT_EQ(DecodeUtf8(std::string_view("a\0b", 3)), (std::u32string{U'a', 0, U'b'}));
}

TEST(Utf8, EachIllFormedPartBecomesOneReplacementAndDecodingResumes) {
  struct Case { const char* bytes; std::u32string expected; };
  const Case cases[] = {
      {"\x80z", {R, U'z'}},                          // stray continuation byte
      {"\xBF\x80", {R, R}},                          // each stray byte on its own
      {"\xE5\xBC", {R}},                             // truncated at the end
      {"\xE5\xBCz", {R, U'z'}},                      // truncated before an ASCII byte, which survives
      {"\xE5\xE5\xBC\x82", {R, 0x5F02}},             // truncated before a new lead, which starts afresh
      {"\xC0\x80", {R, R}},                          // overlong NUL: C0 can never lead
      {"\xE0\x80\x80", {R, R, R}},                   // overlong three-byte form
      {"\xED\xA0\x80", {R, R, R}},                   // UTF-16 surrogate
      {"\xF4\x90\x80\x80", {R, R, R, R}},            // above U+10FFFF
      {"\xF5\xFF\xFE", {R, R, R}},                   // bytes that never occur in UTF-8
      {"\xF0\x9F\xA6", {R}},                         // four-byte form cut short
      {"\xEF\xBF\xBD", {R}},                         // the replacement character itself, well formed
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.bytes), c.expected) << "bytes: " << c.bytes;
}

TEST(Utf8, EncodeRoundTripsScalarValuesAndReplacesTheRest) {
  const std::u32string text{U'a', 0x7FF, 0x800, 0xFFFF, 0x10000, 0x10FFFF, 0x9F99};
  EXPECT_EQ(DecodeUtf8(EncodeUtf8(text)), text);
  EXPECT_EQ(EncodeUtf8(std::u32string{0xD800, 0x110000}), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

} // namespace
