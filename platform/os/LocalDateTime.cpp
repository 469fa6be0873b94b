#include "platform/os/LocalDateTime.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <utility>

namespace fw {
namespace {

std::function<TimePoint()>& InstalledClock() {
  static std::function<TimePoint()> clock;
  return clock;
}

std::chrono::seconds& InstalledOffset() {
  static std::chrono::seconds offset{0};
  return offset;
}

// The years a stored date may name. Wide enough for any real first start, narrow enough that every accepted
// text fits system_clock's nanosecond range (about 1678 to 2262) with room to subtract two of them.
constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2199;

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Reads exactly `count` ASCII digits at `pos`; no signs, no spaces (std::from_chars and sscanf both skip or
// accept more than the fixed form allows).
bool ReadDigits(std::string_view text, size_t pos, size_t count, int& out) {
  int value = 0;
  for (size_t i = pos; i < pos + count; ++i) {
    char c = text[i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  out = value;
  return true;
}

bool SameWallTime(const std::tm& a, const std::tm& b) {
  return a.tm_year == b.tm_year && a.tm_mon == b.tm_mon && a.tm_mday == b.tm_mday && a.tm_hour == b.tm_hour &&
         a.tm_min == b.tm_min && a.tm_sec == b.tm_sec;
}

// mktime may return -1 both for failure and for the moment one second before the epoch; it only fills in
// tm_wday on success, so a sentinel there tells the two apart.
std::optional<std::time_t> MakeTime(std::tm fields, int isDst) {
  fields.tm_isdst = isDst;
  fields.tm_wday = -1;
  std::time_t t = std::mktime(&fields);
  if (t == static_cast<std::time_t>(-1) && fields.tm_wday == -1) return std::nullopt;
  return t;
}

} // namespace

std::string FormatLocalDateTime(TimePoint moment) {
  auto secondsSinceEpoch = std::chrono::floor<std::chrono::seconds>(moment.time_since_epoch()).count();
  std::time_t t = static_cast<std::time_t>(secondsSinceEpoch);
  std::tm local{};
  if (localtime_r(&t, &local) == nullptr) return {};
  char text[64];
  std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  return text;
}

std::optional<TimePoint> ParseLocalDateTime(std::string_view text) {
  if (text.size() != 19) return std::nullopt;
  if (text[4] != '/' || text[7] != '/' || text[10] != ' ' || text[13] != ':' || text[16] != ':')
    return std::nullopt;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!ReadDigits(text, 0, 4, year) || !ReadDigits(text, 5, 2, month) || !ReadDigits(text, 8, 2, day) ||
      !ReadDigits(text, 11, 2, hour) || !ReadDigits(text, 14, 2, minute) || !ReadDigits(text, 17, 2, second))
    return std::nullopt;
  // Checked here rather than left to mktime, which would quietly turn 31 April into 1 May.
  if (year < kFirstYear || year > kLastYear || month < 1 || month > 12) return std::nullopt;
  if (day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
  if (hour > 23 || minute > 59 || second > 59) return std::nullopt;

  std::tm wanted{};
  wanted.tm_year = year - 1900;
  wanted.tm_mon = month - 1;
  wanted.tm_mday = day;
  wanted.tm_hour = hour;
  wanted.tm_min = minute;
  wanted.tm_sec = second;

  // Try the wall time as standard time and as daylight time and keep the interpretations that really show
  // this wall time; in the repeated hour both do, and the earlier moment wins so the result does not depend
  // on how the C library guesses with tm_isdst = -1.
  std::optional<std::time_t> best;
  for (int isDst : {-1, 0, 1}) {
    std::optional<std::time_t> t = MakeTime(wanted, isDst);
    if (!t) continue;
    std::tm shown{};
    if (localtime_r(&*t, &shown) == nullptr || !SameWallTime(shown, wanted)) continue;
    if (!best || *t < *best) best = t;
  }
  if (!best) {
    // A wall time the local clock skipped: take the C library's normalisation rather than losing the value.
    best = MakeTime(wanted, -1);
    if (!best) return std::nullopt;
  }
  return TimePoint{std::chrono::seconds{*best}};
}

TimePoint Now() {
  const auto& clock = InstalledClock();
  TimePoint base = clock ? clock() : std::chrono::system_clock::now();
  return base + InstalledOffset();
}

void SetClockForTesting(std::function<TimePoint()> clock) { InstalledClock() = std::move(clock); }

void SetClockOffset(std::chrono::seconds offset) { InstalledOffset() = offset; }

std::chrono::seconds ClockOffset() { return InstalledOffset(); }

std::string FormatCountdown(double seconds) {
  if (!(seconds > 0.0)) return "00:00:00";
  constexpr double kLongest = 1e12; // keeps the millisecond count well inside 64 bits
  if (seconds > kLongest) seconds = kLongest;
  // Nearest millisecond first, so a time a hair below a whole second or minute shows that whole value.
  long long millis = static_cast<long long>(std::floor(seconds * 1000.0 + 0.5));
  long long hours = millis / 3'600'000;
  long long minutes = millis / 60'000 % 60;
  long long secs = millis / 1'000 % 60;
  char text[48];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", hours, minutes, secs);
  return text;
}

} // namespace fw
