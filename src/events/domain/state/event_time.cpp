/*
 * Saves one scheduled event and tests its window against the clock, which each test reads afresh.
 */
#include "events/domain/state/event_time.h"

#include "foundation/json/fields.h"
#include "kernel/base/time/time_manager.h"

namespace Com::Orvan::Vode::Event {

void EventTime::Describe(Fields& field) {
  field(Type, "type");
  field(StartTime, "start");
  field(EndTime, "end");
  field(Season, "season");
  field(DataId, "data");
}

bool EventTime::IsOpen() const {
  const DateTime now = TimeManager::Time();
  return StartTime <= now && now <= EndTime;
}

bool EventTime::IsNextEvent() const {
  const DateTime now = TimeManager::Time();
  // 259200 seconds are three days: an event starting in exactly 72 hours counts, one starting this
  // instant is already open.
  return now < StartTime && StartTime <= now + std::chrono::seconds(EventConstant::LIMITED_TIME_TO_SHOW_NEXT_EVENT);
}

}  // namespace Com::Orvan::Vode::Event
