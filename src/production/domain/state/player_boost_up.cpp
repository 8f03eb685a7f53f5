/*
 * Decides from stored start times when a boost-up may start and when it has run out. Open stamps
 * one kind, while ActiveBoostUp stamps the day for all kinds; neither tests whether it is allowed,
 * so IsCanOpen and IsCanActive have to be asked beforehand. Running out does not change the state:
 * a record stays OPENED until Close is called.
 */
#include "production/domain/state/player_boost_up.h"

#include "foundation/json/fields.h"
#include "gamedata/tables/building_tables.h"
#include "kernel/base/time/time_manager.h"

namespace Com::Orvan::Vode::BoostUp {

namespace {

// Longer than any cooldown, so that a new record can start at once.
constexpr std::chrono::days AgeOfNewRecord{30};

// Strict: a span of 60 seconds has not passed at exactly 60, only after it.
bool HasPassed(DateTime start, int seconds) { return start + std::chrono::seconds(seconds) < TimeManager::Time(); }

}  // namespace

PlayerBoostUp::PlayerBoostUp() : CreatedTime(TimeManager::Time() - AgeOfNewRecord) {}

void PlayerBoostUp::Describe(Fields& field) {
  field(Type, "type", "0");
  field(State, "state", "1");
  field(CreatedTime, "created_time", "2");
}

bool PlayerBoostUp::IsCanOpen() const {
  const auto* row = VodeLoader::GetCsv<Csv::BoostUpData>().data.Find(Type);
  return row && HasPassed(CreatedTime, row->cooldownInSecond);
}

bool PlayerBoostUp::IsFinished() const {
  const auto* row = VodeLoader::GetCsv<Csv::BoostUpData>().data.Find(Type);
  // A kind without a table row counts as finished, though IsCanOpen refuses to start it.
  return !row || HasPassed(CreatedTime, row->durationInSecond);
}

void PlayerBoostUp::Open() {
  State = BoostUpState::OPENED;
  CreatedTime = TimeManager::Time();
}

void PlayerBoostUp::Close() {
  // A LOCKED record stays locked instead of turning into a CLOSED one.
  if (State == BoostUpState::OPENED) State = BoostUpState::CLOSED;
}

PlayerDailyBoostUp::PlayerDailyBoostUp() : ActivatedTime(TimeManager::Time() - std::chrono::days(1)) {}

void PlayerDailyBoostUp::Describe(Fields& field) {
  field.Keyed(PlayerBoostUps, "boost_ups", Fields::None, [](const Shared<PlayerBoostUp>& kind) { return kind->Type; });
  field(PlayerBoostUps, Fields::None, "0");
  field.AsStored(ActivatedTime, "activated_time", "1");
}

// The limit is the calendar day, not 24 hours: a start at 23:50 no longer counts ten minutes
// later.
bool PlayerDailyBoostUp::IsCanActive() const { return ActivatedTime < TimeManager::GetMidnightTimeOfCurrent(); }

void PlayerDailyBoostUp::ActiveBoostUp() { ActivatedTime = TimeManager::Time(); }

Shared<PlayerBoostUp> PlayerDailyBoostUp::GetActivatingBoostUp() const {
  for (const auto& [type, boostUp] : PlayerBoostUps) {
    if (boostUp->State == BoostUpState::OPENED) return boostUp;
  }
  return nullptr;
}

}  // namespace Com::Orvan::Vode::BoostUp
