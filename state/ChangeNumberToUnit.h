// The short text of a large figure, used for every number the game shows (gold, prices, rewards, hit
// points, damage): at most three leading digits, a point, two more digits and a unit suffix.
//
//   999 -> "999", 999.6 -> "1.00K", 1999 -> "1.99K" (cut, not rounded), 1234567 -> "1.23M", 10^15 -> "1.00aa"
//
// Suffixes: "K", "M", "B", "T", then "aa", "bb", ... "zz" (up to 93 digits); 94 digits or more, and values
// that are not numbers or infinite, give "?????????". A minus sign counts as one of the characters, as it
// always has: -1234 -> "-1.23K", but -123 -> "-.12K".
#pragma once

#include <string>

struct ChangeNumberToUnit {
  static std::string ChangeToUnit(double num);
};
