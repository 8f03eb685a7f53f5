// The schedule of timed events, which the operators keep in one shared document.
#pragma once

#include <optional>
#include <vector>

#include "foundation/prelude.h"

namespace Com::Orvan::Vode::Event {

namespace EventConstant {
inline constexpr auto DOCUMENT_EVENT_PRODUCTION = "event";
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

struct EventTimeCollection {
  // Reading fails on two events of one type.
  void Describe(Fields& field);

  // With `isJoinEvent` the player joins its season. The first join resets the event data (see EventService).
  std::optional<EventTime> GetOpenEvent(bool isJoinEvent) const;
  std::optional<EventTime> GetNextEvent() const;
  // By start time.
  std::vector<EventTime> GetSortedEvent() const;

  // By type.
  OrderedMap<int, EventTime> EventTimes;
};

class EventTimeService {
 public:
  // Tells the resource events which event is open.
  EventTimeService();

  // A missing document, like a failure, leaves the schedule as it was.
  Task<> LoadEvent();
  std::optional<EventTime> GetOpenEvent(bool isJoinEvent) const {
    return EventTimeCollection.GetOpenEvent(isJoinEvent);
  }
  std::optional<EventTime> GetNextEvent() const { return EventTimeCollection.GetNextEvent(); }

  // Empty until a document has been read.
  Event::EventTimeCollection EventTimeCollection;
};

// Each gives a time one day ago when there is no such event.
namespace EventUtils {

DateTime GetEventStartTime(int eventType);
DateTime GetEventEndTime(int eventType);
// Joins the open event.
DateTime GetCurrentEventEndTime();

}  // namespace EventUtils

}  // namespace Com::Orvan::Vode::Event
