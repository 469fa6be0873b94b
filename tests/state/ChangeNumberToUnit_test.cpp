#include "state/ChangeNumberToUnit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

std::string Unit(double num) { return ChangeNumberToUnit::ChangeToUnit(num); }

TEST(ChangeNumberToUnit, ShortFormsOfTypicalFigures) {
  struct Row { double num; const char* text; };
  const Row rows[] = {
      {0, "0"},         {999, "999"},        {999.4, "999"},        {999.6, "1.00K"},
      {1000, "1.00K"},  {1234, "1.23K"},     {1999, "1.99K"},       {12345, "12.34K"},
      {123456, "123.45K"}, {999999, "999.99K"}, {1234567, "1.23M"}, {1e9, "1.00B"},
      {1e12, "1.00T"},  {1e15, "1.00aa"},    {1e18, "1.00bb"},      {1e21, "1.00cc"},
      {0.5, "1"},       {2.5, "3"},          {1.4, "1"},            {999.5, "1.00K"},  // halves away from zero
      {-0.4, "0"},      {-0.5, "-1"},        {-12, "-12"},
  };
  for (const Row& row : rows) EXPECT_EQ(Unit(row.num), row.text) << row.num;
}

TEST(ChangeNumberToUnit, SuffixFollowsTheNumberOfDigits) {
  const char* suffixes[] = {"K",  "M",  "B",  "T",  "aa", "bb", "cc", "dd", "ee", "ff", "gg", "hh", "ii", "jj", "kk",
                            "ll", "mm", "nn", "oo", "pp", "qq", "rr", "ss", "tt", "uu", "vv", "ww", "xx", "yy", "zz"};
  for (int k = 1; k <= 30; ++k) {
    // 2 x 10^(3k), 5 x 10^(3k + 1) and 3 x 10^(3k + 2) have 3k + 1, 3k + 2 and 3k + 3 digits; their exact
    // binary values may sit just below, so only the suffix and the shape are checked here.
    for (int extra = 0; extra < 3; ++extra) {
      double num = (extra == 0 ? 2.0 : extra == 1 ? 5.0 : 3.0) * std::pow(10.0, 3 * k + extra);
      std::string text = Unit(num);
      SCOPED_TRACE(testing::Message() << "k " << k << " digits " << 3 * k + extra + 1 << ": " << text);
      std::string suffix = suffixes[k - 1];
      ASSERT_GE(text.size(), suffix.size());
      EXPECT_EQ(text.substr(text.size() - suffix.size()), suffix);
      EXPECT_EQ(text.size(), static_cast<size_t>(extra + 1) + 3 + suffix.size());  // lead digits, ".", 2 digits
      EXPECT_EQ(text[static_cast<size_t>(extra) + 1], '.');
    }
  }
}

TEST(ChangeNumberToUnit, HugeNumbersAreWrittenWithAllTheirDigits) {
  // The exact value of each double decides its digits: 1e92 has 93 digits starting 1000..., 9.99e92 has
  // 93 starting 99899..., and 1e90, just below 10^90, has 90 digits starting 9999....
  EXPECT_EQ(Unit(1e92), "100.00zz");
  EXPECT_EQ(Unit(9.99e92), "998.99zz");
  EXPECT_EQ(Unit(1e90), "999.99yy");
  EXPECT_EQ(Unit(1.5e92), "150.00zz");
  EXPECT_EQ(Unit(1e93), "?????????");  // 94 digits
  EXPECT_EQ(Unit(std::numeric_limits<double>::max()), "?????????");
}

TEST(ChangeNumberToUnit, NegativeNumbersCountTheMinusSignAsADigit) {
  EXPECT_EQ(Unit(-999), "-.99K");
  EXPECT_EQ(Unit(-1234), "-1.23K");
  EXPECT_EQ(Unit(-12345), "-12.34K");
  EXPECT_EQ(Unit(-1e92), "?????????");
  EXPECT_EQ(Unit(-std::numeric_limits<double>::max()), "?????????");
}

TEST(ChangeNumberToUnit, NonNumbersShowQuestionMarks) {
  EXPECT_EQ(Unit(std::numeric_limits<double>::quiet_NaN()), "?????????");
  EXPECT_EQ(Unit(std::numeric_limits<double>::infinity()), "?????????");
  EXPECT_EQ(Unit(-std::numeric_limits<double>::infinity()), "?????????");
}

} // namespace
