// UTC instants and spans in milliseconds, which is coarse enough for 64 bits to hold year 1.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Hearth::Engine {

using TimeSpan = std::chrono::milliseconds;
using DateTime = std::chrono::sys_time<TimeSpan>;

constexpr DateTime MakeDateTime(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0) {
  using namespace std::chrono;
  return sys_days(std::chrono::year(year) / month / day) + hours(hour) + minutes(minute) + seconds(second);
}

// "Never" in a saved record. A value-initialised DateTime is 1970, not this.
inline constexpr DateTime ZeroDateTime = MakeDateTime(1, 1, 1);

constexpr double TotalSeconds(TimeSpan span) { return std::chrono::duration<double>(span).count(); }
constexpr TimeSpan Seconds(double seconds) {
  return std::chrono::round<TimeSpan>(std::chrono::duration<double>(seconds));
}

// Midnight at the start of the instant's day.
constexpr DateTime DateOf(DateTime time) { return std::chrono::floor<std::chrono::days>(time); }
constexpr std::chrono::year_month_day CalendarDate(DateTime time) {
  return std::chrono::floor<std::chrono::days>(time);
}

// "2026-03-01T08:30:00Z", with a fraction of a second only when there is one.
std::string ToIso8601(DateTime time);
// Takes a date, or a date and a time with an optional fraction and zone (UTC without one).
std::optional<DateTime> ParseIso8601(std::string_view text);

}  // namespace Hearth::Engine
