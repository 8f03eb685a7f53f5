// One timed event of the schedule that the operators keep in one shared document.
#pragma once

#include "foundation/prelude.h"

namespace Com::Orvan::Vode::Event {

namespace EventConstant {
inline constexpr int LIMITED_TIME_TO_SHOW_NEXT_EVENT = 259200;  // Seconds.
}  // namespace EventConstant

struct EventTime {
  void Describe(Fields& field);

  // Both ends are inclusive.
  bool IsOpen() const;
  // It has not begun, and begins soon enough to be announced.
  bool IsNextEvent() const;

  int Type = 0;
  DateTime StartTime = ZeroDateTime;
  DateTime EndTime = ZeroDateTime;
  int64_t Season = 0;
  // No rule reads it.
  int DataId = 0;
};

}  // namespace Com::Orvan::Vode::Event
