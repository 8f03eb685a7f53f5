// The schedule of timed events, as the operators' shared document holds it.
#pragma once

#include <optional>
#include <vector>

#include "events/domain/state/event_time.h"
#include "foundation/prelude.h"

namespace Com::Orvan::Vode::Event {

struct EventTimeCollection {
  // Reading fails on two events of one type.
  void Describe(Fields& field);

  // EventTimeService::GetOpenEvent also joins the player to its season.
  std::optional<EventTime> GetOpenEvent() const;
  std::optional<EventTime> GetNextEvent() const;
  // By start time.
  std::vector<EventTime> GetSortedEvent() const;

  // By type.
  OrderedMap<int, EventTime> EventTimes;
};

}  // namespace Com::Orvan::Vode::Event
