#include "engine/time/date_time.h"

#include <date/date.h>

#include <sstream>

namespace Hearth::Engine {

std::string ToIso8601(DateTime time) {
  const auto day = CalendarDate(time);
  const std::chrono::hh_mm_ss clock(time - DateOf(time));
  const auto fraction = clock.subseconds().count();
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}Z", static_cast<int>(day.year()),
                     static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()), clock.hours().count(),
                     clock.minutes().count(), clock.seconds().count(), fraction ? fmt::format(".{:03}", fraction) : "");
}

std::optional<DateTime> ParseIso8601(std::string_view text) {
  // Other writers give up to seven digits of fraction, hence the widths and the finer unit.
  for (const char* format : {"%FT%H:%M:%12SZ", "%FT%H:%M:%12S%Ez", "%FT%H:%M:%12S", "%F"}) {
    std::istringstream stream{std::string(text)};
    date::sys_time<std::chrono::microseconds> time;
    date::from_stream(stream, format, time);
    if (!stream.fail() && stream.peek() == EOF) return std::chrono::floor<TimeSpan>(time);
  }
  return std::nullopt;
}

}  // namespace Hearth::Engine
