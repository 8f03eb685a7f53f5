#include "engine/time/date_time.h"

#include <date/date.h>

#include <cctype>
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

// Takes a closing "+07:00" off the text. The date library's own reading of one overflows on a sign without digits.
static std::chrono::minutes TakeOffset(std::string_view& text) {
  constexpr size_t Length = 6;
  if (text.size() < Length) return {};
  const std::string_view offset = text.substr(text.size() - Length);
  const auto digit = [&](size_t index) { return offset[index] - '0'; };
  const bool hasDigits =
      std::ranges::all_of(std::array{1, 2, 4, 5}, [&](int i) { return digit(i) >= 0 && digit(i) <= 9; });
  if ((offset[0] != '+' && offset[0] != '-') || offset[3] != ':' || !hasDigits) return {};
  text.remove_suffix(Length);
  const std::chrono::minutes size{(digit(1) * 10 + digit(2)) * 60 + digit(4) * 10 + digit(5)};
  return offset[0] == '+' ? size : -size;
}

// The date library reads a field of seconds that begins with neither a digit nor a point into a number that it never
// set, before it fails. The seconds follow the second colon after the "T".
static bool HasSecondsToRead(std::string_view text) {
  const size_t time = text.find('T');
  if (time == text.npos) return true;
  const size_t hours = text.find(':', time);
  const size_t minutes = hours == text.npos ? text.npos : text.find(':', hours + 1);
  if (minutes == text.npos) return true;
  return minutes + 1 < text.size() &&
         (std::isdigit(static_cast<unsigned char>(text[minutes + 1])) || text[minutes + 1] == '.');
}

std::optional<DateTime> ParseIso8601(std::string_view text) {
  const std::chrono::minutes offset = TakeOffset(text);
  if (!HasSecondsToRead(text)) return std::nullopt;
  // Other writers give up to seven digits of fraction, hence the widths and the finer unit.
  for (const char* format : {"%FT%H:%M:%12SZ", "%FT%H:%M:%12S", "%F"}) {
    std::istringstream stream{std::string(text)};
    date::sys_time<std::chrono::microseconds> time;
    date::from_stream(stream, format, time);
    if (!stream.fail() && stream.peek() == EOF) return std::chrono::floor<TimeSpan>(time) - offset;
  }
  return std::nullopt;
}

}  // namespace Hearth::Engine
