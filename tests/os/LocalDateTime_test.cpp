#include "platform/os/LocalDateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>

namespace {

using fw::TimePoint;
using std::chrono::hours;
using std::chrono::milliseconds;
using std::chrono::minutes;
using std::chrono::seconds;

TimePoint At(long long secondsSinceEpoch) { return TimePoint{seconds{secondsSinceEpoch}}; }

// POSIX zone rules rather than zone names, so the results do not depend on the installed tzdata.
constexpr const char* kNewYork = "EST5EDT,M3.2.0,M11.1.0";
constexpr const char* kShanghai = "CST-8";

// Runs each test in a chosen time zone and puts the process's own zone back afterwards.
class LocalDateTimeTest : public ::testing::Test {
protected:
  void SetUp() override {
    if (const char* tz = std::getenv("TZ")) savedTz_ = tz;
  }
  void TearDown() override {
    if (savedTz_)
      setenv("TZ", savedTz_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
    fw::SetClockForTesting({});
    fw::SetClockOffset(seconds{0});
  }
  static void UseZone(const char* tz) {
    setenv("TZ", tz, 1);
    tzset();
  }

private:
  std::optional<std::string> savedTz_;
};

TEST_F(LocalDateTimeTest, FormatsTheFixedFormInTheLocalZone) {
  UseZone("UTC0");
  EXPECT_EQ(fw::FormatLocalDateTime(At(1797983233)), "2026/12/22 23:47:13");
  // Fractions are cut, not rounded: the text names the second that contains the moment.
  EXPECT_EQ(fw::FormatLocalDateTime(At(1797983233) + milliseconds{999}), "2026/12/22 23:47:13");
  EXPECT_EQ(fw::FormatLocalDateTime(At(0)), "1970/01/01 00:00:00");
  EXPECT_EQ(fw::FormatLocalDateTime(At(-1)), "1969/12/31 23:59:59");

  UseZone(kShanghai);
  EXPECT_EQ(fw::FormatLocalDateTime(At(1797983233)), "2026/12/23 07:47:13");
  EXPECT_EQ(fw::ParseLocalDateTime("2026/12/23 07:47:13"), At(1797983233));
}

TEST_F(LocalDateTimeTest, RoundTripsAcrossBothClockChanges) {
  UseZone(kNewYork);
  // A stride that is not a divisor of an hour walks over every minute and second value of the two days
  // around each change, including the skipped and the repeated hour.
  const long long springForward = 1772953200; // 2026-03-08 07:00 UTC, 02:00 EST becomes 03:00 EDT
  const long long fallBack = 1793512800;      // 2026-11-01 06:00 UTC, 02:00 EDT becomes 01:00 EST
  for (long long change : {springForward, fallBack}) {
    for (long long t = change - 86400; t < change + 86400; t += 37) {
      std::string text = fw::FormatLocalDateTime(At(t));
      std::optional<TimePoint> back = fw::ParseLocalDateTime(text);
      ASSERT_TRUE(back.has_value()) << text;
      // Only the second pass through the repeated hour (01:00-01:59 EST) cannot come back: its text also
      // names the moment one hour earlier, which is what reads back.
      bool secondPassOfRepeatedHour = change == fallBack && t >= fallBack && t < fallBack + 3600;
      EXPECT_EQ(*back, At(secondPassOfRepeatedHour ? t - 3600 : t)) << text;
    }
  }
}

TEST_F(LocalDateTimeTest, RepeatedHourReadsAsTheEarlierMoment) {
  UseZone(kNewYork);
  // 01:30 on 1 November 2026 happens first as EDT (05:30 UTC), then as EST (06:30 UTC).
  EXPECT_EQ(fw::FormatLocalDateTime(At(1793511000)), "2026/11/01 01:30:00");
  EXPECT_EQ(fw::FormatLocalDateTime(At(1793514600)), "2026/11/01 01:30:00");
  EXPECT_EQ(fw::ParseLocalDateTime("2026/11/01 01:30:00"), At(1793511000));
}

TEST_F(LocalDateTimeTest, SkippedHourStillReadsWithinAnHour) {
  UseZone(kNewYork);
  // 02:30 on 8 March 2026 never shows on a New York clock; such a text (written under another zone) is
  // read rather than lost, an hour either side of 07:30 UTC.
  std::optional<TimePoint> read = fw::ParseLocalDateTime("2026/03/08 02:30:00");
  ASSERT_TRUE(read.has_value());
  auto away = *read - At(1772955000);
  EXPECT_LE(std::chrono::abs(away), hours{1});
}

TEST_F(LocalDateTimeTest, AcceptsTheWholeYearRangeAndLeapDays) {
  UseZone("UTC0");
  EXPECT_EQ(fw::ParseLocalDateTime("1900/01/01 00:00:00"), At(-2208988800));
  EXPECT_EQ(fw::ParseLocalDateTime("2199/12/31 23:59:59"), At(7258118399));
  EXPECT_TRUE(fw::ParseLocalDateTime("2024/02/29 12:00:00"));
  EXPECT_TRUE(fw::ParseLocalDateTime("2000/02/29 12:00:00"));
  EXPECT_EQ(fw::ParseLocalDateTime("1969/12/31 23:59:59"), At(-1)); // mktime's error value, but a real time
}

TEST_F(LocalDateTimeTest, RejectsAnythingButTheExactForm) {
  UseZone("UTC0");
  const char* rejected[] = {
      "",
      "garbage",
      "2026/12/22",
      "2026/12/22 23:47:1",
      "2026/12/22 23:47:13 ",
      " 2026/12/22 23:47:13",
      "2026/12/22 23:47:13\n",
      "2026/12/22 23:47:13x",
      "2026/12/22 23:47:13.5",
      "2026-12-22 23:47:13",
      "2026/12/22T23:47:13",
      "2026/12/22 23.47.13",
      "2026/1/22 03:47:13 ",   // right length, unpadded month
      "12/22/2026 23:47:13",
      "+026/12/22 23:47:13",
      "2026/12/-2 23:47:13",
      "2026/12/22 23:47: 3",
      "2026/12/22 23:4a:13",
      "\xef\xbc\x92""6/12/22 23:47:13",  // a full-width digit, still 19 bytes
      "2026/00/10 10:00:00",
      "2026/13/01 00:00:00",
      "2026/12/00 00:00:00",
      "2026/12/32 00:00:00",
      "2026/04/31 00:00:00",
      "2026/02/29 00:00:00",  // not a leap year
      "2100/02/29 00:00:00",  // century, not a leap year
      "2026/12/22 24:00:00",
      "2026/12/22 23:60:00",
      "2026/12/22 23:59:60",  // no leap seconds
      "1899/12/31 23:59:59",
      "2200/01/01 00:00:00",
      "0000/01/01 00:00:00",
      "9999/12/31 23:59:59",
  };
  for (const char* text : rejected) EXPECT_FALSE(fw::ParseLocalDateTime(text).has_value()) << '"' << text << '"';
  // An embedded NUL is not a terminator.
  EXPECT_FALSE(fw::ParseLocalDateTime(std::string_view("2026/12/22 23:47:13\0", 20)).has_value());
  EXPECT_FALSE(fw::ParseLocalDateTime(std::string_view("2026/12/22\0""23:47:13", 19)).has_value());
}

TEST_F(LocalDateTimeTest, NowFollowsTheInstalledClockAndOffset) {
  fw::SetClockForTesting([] { return At(1797983233); });
  EXPECT_EQ(fw::Now(), At(1797983233));
  fw::SetClockOffset(hours{48});
  EXPECT_EQ(fw::ClockOffset(), hours{48});
  EXPECT_EQ(fw::Now(), At(1797983233 + 48 * 3600));

  // Back on the system clock the offset still applies.
  fw::SetClockForTesting({});
  auto lead = fw::Now() - std::chrono::system_clock::now();
  EXPECT_GT(lead, hours{47});
  EXPECT_LT(lead, hours{49});
}

TEST(CountdownText, FormatsTotalHoursMinutesSeconds) {
  struct Case {
    double seconds;
    const char* text;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {0.0, "00:00:00"},
      {-5.0, "00:00:00"},
      {-inf, "00:00:00"},
      {std::nan(""), "00:00:00"},
      {0.0004, "00:00:00"},
      {1.0, "00:00:01"},
      {1.9, "00:00:01"},             // whole seconds, cut
      {3725.6, "01:02:05"},
      {59.9996, "00:01:00"},         // within half a millisecond of a minute: that minute
      {59.9994, "00:00:59"},
      {3599.99951, "01:00:00"},
      {86399.9999, "24:00:00"},
      {360000.0, "100:00:00"},       // hours are not cut at two digits
      {123 * 3600 + 4 * 60 + 5, "123:04:05"},
      {1e300, "277777777:46:40"},    // capped at 1e12 s
      {inf, "277777777:46:40"},
  };
  for (const Case& c : cases) EXPECT_EQ(fw::FormatCountdown(c.seconds), c.text) << c.seconds;
}

} // namespace
