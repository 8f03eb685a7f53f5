/*
 * Turns the device's clock, the server offset and the background hold into the time that game
 * rules read, and formats lengths of time. Time() takes its reading from ClockTime() and keeps the
 * latest result in `_latest`, so it returns an earlier time only after the offset has changed.
 * Reading the time therefore updates shared state, and GetCountDownTime() stands still whenever
 * Time() does.
 */
#include "kernel/base/time/time_manager.h"

#include "kernel/base/time/time_sync_service.h"
#include "kernel/base/time/time_update_service.h"

namespace Com::Orvan::Vode {
namespace {

constexpr auto FORMAT_DAY_HOUR_MINUTE_SECOND = "{0}D:{1:02}H";
constexpr auto FORMAT_HOUR_MINUTE_SECOND = "{1:02}:{2:02}:{3:02}";
constexpr auto FORMAT_MINUTE_SECOND = "{2:02}:{3:02}";

struct DisplayForms {
  std::string DaysHours = FORMAT_DAY_HOUR_MINUTE_SECOND;
};

// The form is set at run time, so a malformed one shows up only when it is used; the built-in form
// then takes its place.
std::string DaysHours(int64_t days, int64_t hours) {
  try {
    return fmt::format(fmt::runtime(Singleton::Of<DisplayForms>().DaysHours), days, hours);
  } catch (const fmt::format_error&) {
    return fmt::format(FORMAT_DAY_HOUR_MINUTE_SECOND, days, hours);
  }
}

}  // namespace

TimeManager::TimeManager() : Sync(Singleton::Of<TimeSyncService>()) { Singleton::Of<TimeUpdateService>(); }

DateTime TimeManager::Time() {
  TimeManager& manager = Singleton::Of<TimeManager>();
  const DateTime clock = ClockTime();
  // A correction to the server's time is the true time, also when it is earlier.
  if (std::exchange(manager._offset, manager.Sync.ServerTimeDeltaInSeconds) != manager.Sync.ServerTimeDeltaInSeconds) {
    // Lowering the mark lets a smaller offset through: with a mark of 12:00 and a corrected clock
    // of 11:50, the result is 11:50 and no hold begins.
    manager._latest = std::min(manager._latest, clock);
  }
  if (clock >= manager._latest) {
    if (std::exchange(manager._isHeld, false)) Log::Info("The clock has caught up with the game's time");
    return manager._latest = clock;
  }
  // The exchange logs the warning once for each hold, not on every read.
  if (!std::exchange(manager._isHeld, true)) {
    Log::Warning("The clock moved back by {:.0f} s; the game's time stands still until it catches up",
                 TotalSeconds(manager._latest - clock));
  }
  return manager._latest;
}

DateTime TimeManager::ClockTime() {
  const TimeSyncService& sync = Singleton::Of<TimeManager>().Sync;
  return sync.IsNeedSyncTime ? sync.ServerTimeLostFocus : sync.CorrectedNow();
}

int64_t TimeManager::GetCountDownTime(DateTime startTime, int interval) {
  // A start after now, from a save of a clock that was ahead, has not begun to count.
  const int64_t elapsed =
      std::max<int64_t>(TimeExtension::TimeInSeconds(Time()) - TimeExtension::TimeInSeconds(startTime), 0);
  // With an interval of 60, no time elapsed gives 59 and 59 s gives 0; from 60 s on this test
  // keeps the result from going negative.
  if (interval < 1 || elapsed >= interval) return 0;
  return int64_t{interval} - 1 - elapsed;
}

std::string TimeManager::GetTimeForDisplay(int64_t seconds) {
  using namespace TimeConstant;
  const char* format = seconds < SECOND_OF_HOUR  ? FORMAT_MINUTE_SECOND
                       : seconds < SECOND_OF_DAY ? FORMAT_HOUR_MINUTE_SECOND
                                                 : FORMAT_DAY_HOUR_MINUTE_SECOND;
  // The formats carry no sign.
  const int64_t length = std::abs(seconds);
  // Compares addresses, which works because `format` was assigned from this same constant. 90000 s
  // is 1 day and 3600 s over, so the built-in form gives "1D:01H".
  if (format == FORMAT_DAY_HOUR_MINUTE_SECOND)
    return DaysHours(length / SECOND_OF_DAY, length % SECOND_OF_DAY / SECOND_OF_HOUR);
  return fmt::format(fmt::runtime(format), length / SECOND_OF_DAY, length % SECOND_OF_DAY / SECOND_OF_HOUR,
                     length % SECOND_OF_HOUR / SECOND_OF_MINUTE, length % SECOND_OF_MINUTE);
}

void TimeManager::SetDaysHoursForm(std::string form) {
  // An empty form brings back the built-in one.
  Singleton::Of<DisplayForms>().DaysHours = form.empty() ? FORMAT_DAY_HOUR_MINUTE_SECOND : std::move(form);
}

}  // namespace Com::Orvan::Vode
