// The schedule of timed events, which the operators keep in one shared document.
#pragma once

#include <optional>

#include "events/domain/state/event_time_collection.h"
#include "foundation/prelude.h"

namespace Com::Orvan::Vode::Event {

namespace EventConstant {
inline constexpr auto DOCUMENT_EVENT_PRODUCTION = "event";
}  // namespace EventConstant

class EventTimeService {
 public:
  // Tells the resource events which event is open.
  EventTimeService();

  // A missing document, like a failure, leaves the schedule as it was.
  Task<> LoadEvent();
  // With `isJoinEvent` the player joins its season. The first join resets the event data (see EventService).
  std::optional<EventTime> GetOpenEvent(bool isJoinEvent) const;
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
