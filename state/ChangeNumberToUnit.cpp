#include "state/ChangeNumberToUnit.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr const char* kTooLong = "?????????";

// Entry k is the suffix of numbers with 3k + 1 ... 3k + 3 characters.
constexpr const char* kSuffix[] = {"",   "K",  "M",  "B",  "T",  "aa", "bb", "cc", "dd", "ee", "ff",
                                   "gg", "hh", "ii", "jj", "kk", "ll", "mm", "nn", "oo", "pp", "qq",
                                   "rr", "ss", "tt", "uu", "vv", "ww", "xx", "yy", "zz"};

// The number rounded to a whole number (halves away from zero) in plain digits. "%.0f" prints the exact
// decimal value of the double, so a huge figure comes out with all its digits, never with an exponent.
std::string WholeDigits(double num) {
  double whole = std::round(num) + 0.0;  // + 0.0 turns -0 into 0: -0.4 shows "0"
  char text[400];  // the largest double has 309 digits
  std::snprintf(text, sizeof text, "%.0f", whole);
  return text;
}

} // namespace

std::string ChangeNumberToUnit::ChangeToUnit(double num) {
  if (!std::isfinite(num)) return kTooLong;
  std::string s = WholeDigits(num);
  size_t n = s.size();
  if (n < 4) return s;
  if (n >= 94) return kTooLong;
  size_t lead = n % 3 == 0 ? 3 : n % 3;
  // The digits after the first two decimals are cut off, not rounded.
  return s.substr(0, lead) + "." + s.substr(lead, 2) + kSuffix[(n - 1) / 3];
}
