/*
 * Saves the record of a joined season and dates a new one a month back.
 */
#include "events/domain/state/player_event_join_state.h"

#include "foundation/json/fields.h"
#include "kernel/base/time/time_manager.h"

namespace Com::Orvan::Vode::Event {

namespace {

// A day that the earlier month lacks becomes its last.
DateTime MonthBefore(DateTime time) {
  using namespace std::chrono;
  // 31 March less a month is 31 February, which is not ok(), so the 28th or 29th is taken. The
  // time of day is then added back.
  const year_month_day date = CalendarDate(time) - months(1);
  return (date.ok() ? sys_days(date) : sys_days(date.year() / date.month() / last)) + (time - DateOf(time));
}

}  // namespace

PlayerEventJoinState::PlayerEventJoinState() : StartTime(MonthBefore(TimeManager::Time())) {}

void PlayerEventJoinState::Describe(Fields& field) {
  field(Type, "type", "1");
  field(Season, "season", "2");
  field(EventPackStates, "event_pack_state", "3");
  field(StartTime, "start", "4");
}

}  // namespace Com::Orvan::Vode::Event
