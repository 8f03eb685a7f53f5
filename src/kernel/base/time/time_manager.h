// The game clock that every timed rule reads: the device's time, corrected to the server's.
#pragma once

#include <cstdint>
#include <string>

#include "kernel/base/time/time_extension.h"

namespace Com::Orvan::Vode {

class TimeSyncService;

class TimeManager {
 public:
  TimeManager();

  // Stands still from a move to the background until the return has been handled, and while the clock is behind the
  // latest time that this run has shown: time that ran backwards neither earns nor costs anything. A new offset to the
  // server's time is taken at once.
  static DateTime Time();
  // The clock as it reads, which may move back. For pacing work, never for a rule.
  static DateTime ClockTime();
  // Days begin at midnight UTC.
  static DateTime GetMidnightTimeOfCurrent() { return DateOf(Time()); }

  // Whole seconds left of an interval; one that has just begun shows `interval - 1`.
  static int64_t GetCountDownTime(DateTime startTime, int interval);
  // "59:59", "01:00:00" or "1D:00H".
  static std::string GetTimeForDisplay(int64_t seconds);
  // How the chosen language writes days and hours, as "{0}D:{1:02}H": {0} the days, {1} the hours, padded only where
  // the form asks for it.
  static void SetDaysHoursForm(std::string form);

  TimeSyncService& Sync;
  bool IsIgnoreServerTime = false;

 private:
  DateTime _latest = ZeroDateTime;
  int64_t _offset = 0;
  bool _isHeld = false;
};

}  // namespace Com::Orvan::Vode
