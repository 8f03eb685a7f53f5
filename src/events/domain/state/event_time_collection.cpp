/*
 * Finds the open event and the next one by scanning the schedule, and hands out copies, never
 * references into it.
 */
#include "events/domain/state/event_time_collection.h"

#include <algorithm>
#include <functional>

#include "foundation/json/fields.h"

namespace Com::Orvan::Vode::Event {

void EventTimeCollection::Describe(Fields& field) {
  field.Keyed(EventTimes, "event_list", Fields::None, std::mem_fn(&EventTime::Type));
}

std::optional<EventTime> EventTimeCollection::GetOpenEvent() const {
  // If two windows overlap, the first in map order wins.
  for (const auto& [type, event] : EventTimes) {
    if (event.IsOpen()) return event;
  }
  return std::nullopt;
}

std::optional<EventTime> EventTimeCollection::GetNextEvent() const {
  // Sorted by start, so the first match is the soonest; an open event fails the test and is passed
  // over.
  for (const EventTime& event : GetSortedEvent()) {
    if (event.IsNextEvent()) return event;
  }
  return std::nullopt;
}

std::vector<EventTime> EventTimeCollection::GetSortedEvent() const {
  std::vector<EventTime> events = EventTimes.Values();
  std::ranges::stable_sort(events, {}, &EventTime::StartTime);
  return events;
}

}  // namespace Com::Orvan::Vode::Event
