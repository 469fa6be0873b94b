// Local wall-clock date and time as text, and the clock the game reads it from.
//
// The game stores moments (first start, the pet game's clock) as text in the local time zone and later
// subtracts them from "now" to time offers and offline growth. The text form of this build is fixed and
// independent of the user's locale, so a value written under one locale reads back under any other:
//
//     "YYYY/MM/DD hh:mm:ss"      e.g. "2026/12/22 23:47:13"
//
// a short date (year, month, day, zero-padded, '/'-separated), one space, and a long time on the 24-hour clock
// (zero-padded, ':'-separated), exactly 19 characters, in the local time zone (TZ, via localtime_r / mktime).
//
// Daylight saving time: the text carries no offset, so a wall time in the hour that repeats when the clocks
// go back names two moments; it reads back as the earlier one. A wall time in the hour that is skipped when
// the clocks go forward never comes from FormatLocalDateTime; if met (a value written under another time
// zone) it reads as the C library normalises it, one hour later or earlier, rather than being refused.
//
// Everything runs on the game-loop thread.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace fw {

using TimePoint = std::chrono::system_clock::time_point;

// Formats `moment` in the local time zone as "YYYY/MM/DD hh:mm:ss". Fractions of a second are cut off
// (towards the past), so the text names the second that contains the moment.
std::string FormatLocalDateTime(TimePoint moment);

// Reads a text made by FormatLocalDateTime back into a moment (whole seconds). Strict: the text must be
// exactly the 19-character form, with a real calendar date (leap years counted) in the years 1900 to 2199,
// hours 0-23, minutes and seconds 0-59; no leading or trailing characters. Anything else yields nullopt.
std::optional<TimePoint> ParseLocalDateTime(std::string_view text);

// The current moment as the game sees it: the system clock, or the clock installed for testing, plus the
// offset. Use this instead of std::chrono::system_clock::now() wherever a date is stored or compared.
TimePoint Now();

// Replaces the clock behind Now(); an empty function restores the system clock. Tests and scripts use this
// to pin the time or to let days pass in an instant.
void SetClockForTesting(std::function<TimePoint()> clock);

// Shifts Now() by `offset` (positive: later) on top of whichever clock is installed. Zero by default.
void SetClockOffset(std::chrono::seconds offset);
std::chrono::seconds ClockOffset();

// A remaining time as countdown text "hh:mm:ss": total hours (two digits at least, more when needed:
// 100 hours read "100:00:00"), minutes and seconds. `seconds` is first rounded to the nearest millisecond
// (halves away from zero) and the parts are whole numbers, so 3725.6 s reads "01:02:05" and 59.9996 s reads
// "00:01:00". Zero, negative and NaN read "00:00:00"; absurdly large values are capped (about 31,700 years).
std::string FormatCountdown(double seconds);

} // namespace fw
