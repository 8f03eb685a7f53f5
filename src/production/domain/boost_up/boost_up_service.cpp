#include "production/domain/boost_up/boost_up_service.h"

#include "engine/core/random.h"
#include "events/domain/schedule/event_time_service.h"
#include "gamedata/tables/building_tables.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "kernel/domain/state/player_requirements.h"

namespace Com::Orvan::Vode::BoostUp {

namespace {

// Asking about the champion kind joins the open event.
bool IsCanOpen(const PlayerBoostUp& kind) {
  return kind.IsCanOpen() &&
         (kind.Type != BoostUpType::BOOST_UP_CHAMPION || Singleton::Of<Event::EventTimeService>().GetOpenEvent(true));
}

// Brings every kind's record up to date, and returns those that can start.
std::vector<Shared<PlayerBoostUp>> RefreshKinds(PlayerDailyBoostUp& daily) {
  std::vector<Shared<PlayerBoostUp>> candidates;
  for (const auto& [type, row] : VodeLoader::GetCsv<Csv::BoostUpData>().data) {
    const auto kind = daily.PlayerBoostUps.try_emplace(type, MakeShared<PlayerBoostUp>()).first->second;
    kind->Type = type;
    if (!PlayerRequirementUtils::IsMet(row)) {
      kind->Lock();
      continue;
    }
    if (kind->IsFinished()) kind->Close();
    if (IsCanOpen(*kind)) candidates.push_back(kind);
  }
  return candidates;
}

}  // namespace

BoostUpActiveOutbound BoostUpService::ActiveBoostUp(const BoostUpActiveInbound&) {
  if (const int code = Refresh()) return Refuse<BoostUpActiveOutbound>(code);
  Singleton::Of<SnapshotService>().Save();
  return {};
}

int BoostUpService::Refresh() {
  PlayerDailyBoostUp& daily = Player::DailyReward().PlayerDailyBoostUp;
  if (const auto running = daily.GetActivatingBoostUp()) {
    // A kind that the table no longer has has ended: it is closed, or it would hold up every later start.
    if (!VodeLoader::GetCsv<Csv::BoostUpData>().data.contains(running->Type)) {
      running->Close();
      return LogicCode::INVALID_BOOST_UP_TYPE;
    }
    if (!running->IsFinished()) return LogicCode::BOOST_UP_ACTIVATING;
    running->Close();
  }
  if (!daily.IsCanActive()) return LogicCode::BOOST_UP_ALREADY_ACTIVATED;
  const auto candidates = RefreshKinds(daily);
  if (candidates.empty()) return LogicCode::BOOST_UP_NOT_ACTIVATING;
  Random::Pick(candidates)->Open();
  daily.ActiveBoostUp();
  return LogicCode::SUCCESS;
}

}  // namespace Com::Orvan::Vode::BoostUp
