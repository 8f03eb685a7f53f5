/*
 * Turns money spent during an event into points and carries the score to the season's board. The
 * points are themselves a money, so the player's balance is the score: a spend raises it and
 * refreshes the cached board at once, while the upload runs apart on the fixed tick and reads the
 * balance afresh. Nothing is uploaded before StartUpdate, without a loaded player or an open
 * event, or below the board's minimum.
 */
#include "events/domain/ranking/ranking_points.h"

#include "engine/core/math.h"
#include "events/domain/ranking/ranking_id_service.h"
#include "events/domain/ranking/ranking_services.h"
#include "foundation/signals.h"
#include "gamedata/tables/event_tables.h"
#include "gamedata/tables/player_tables.h"
#include "kernel/base/time/device_pacing.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/cloud/nimbrel_firestore.h"
#include "kernel/domain/resources/reward_service.h"
#include "kernel/domain/state/player_auth.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "kernel/domain/state/player_requirements.h"

namespace Com::Orvan::Vode::Ranking {
namespace {

// Asking with true also joins the season, and a first join may set the point balance to zero.
// Callers ask before they read the score, so as not to carry over an earlier season's points.
std::optional<Event::EventTime> JoinOpenEvent() { return Singleton::Of<Event::EventTimeService>().GetOpenEvent(true); }

// Nothing while the score is too low for the board.
std::optional<int64_t> RankedScore(const Event::EventTime& event) {
  const auto* config = VodeLoader::GetCsv<Csv::EventConfig>().configs.Find(event.Type);
  if (!config) return std::nullopt;
  const int64_t score = Player::Money().GetMoney(config->moneyTypeForPoint);
  return score >= config->rankingMinPoint ? std::optional(score) : std::nullopt;
}

// The player as the board shows them. A new score is placed at the time of its upload; a new name, avatar or frame
// alone keeps the place that the last score took among equal points.
ServerRankingEntry OwnEntry(int64_t score, const ServerRankingEntry* uploaded) {
  const PlayerAuth& auth = Player::Auth();
  // Say 500 points went up at 10:00. A new name at 11:00 with the same 500 keeps 10:00, while 510
  // points take 11:00.
  const bool keepsPlace = uploaded && uploaded->Point == score;
  return {.PlayerId = auth.PlayerId,
          .PlayerName = auth.PlayerName,
          .Point = score,
          .AvatarId = auth.AvatarId,
          .FrameId = auth.FrameId,
          .CreatedTime = keepsPlace ? uploaded->CreatedTime : TimeManager::Time()};
}

bool IsNewToTheBoard(const ServerRankingEntry& entry, const ServerRankingEntry* uploaded) {
  if (!uploaded) return true;
  return entry.Point > uploaded->Point || entry.PlayerName != uploaded->PlayerName ||
         entry.AvatarId != uploaded->AvatarId || entry.FrameId != uploaded->FrameId;
}

}  // namespace

std::optional<Resource> RankingUtils::GetPoint(const Resource& cost, int eventType) {
  const auto* row = VodeLoader::GetCsv<Csv::EventPointConvertData>().data.Find(eventType);
  const auto* rate = row ? row->rates.Find(cost.resourceId) : nullptr;
  if (!rate) return std::nullopt;
  const auto points = static_cast<float>(cost.resourceNumber * rate->convertRate);
  // Rounded up once, after the boost-up: a cost of 3 at a rate of 1 with a factor of 1.5 is 4.5,
  // which earns 5.
  return Resource::Money(rate->moneyTypeDestination, CeilToInt(points * Singleton::Of<RankingPointFactor>().Get()));
}

void RankingPointService::UpdatePoint(const Resource& cost, SpendSource source) {
  if (cost.resourceType != ResourceType::MONEY) return;
  if (!PlayerRequirementUtils::IsFeatureUnlocked(FeatureType::EVENT_PLAY)) return;
  const auto event = JoinOpenEvent();
  const bool wasTriggered = std::exchange(_isHasTriggeredEvent, event.has_value());
  if (!event) return;
  if (!wasTriggered) VodeMessenger::Publish(Signals::UpdateUIGamePlay, true);

  const bool counts =
      cost.IsMoney(MoneyType::GEM) || (cost.IsMoney(MoneyType::ENERGY) && source == SpendSource::ObstacleExploit);
  const auto points = counts ? RankingUtils::GetPoint(cost, event->Type) : std::nullopt;
  if (!points) return;
  // The grant comes first because the cached row is then set from the balance, which must already
  // hold these points.
  Singleton::Of<RewardService>().AddWithoutValidate(*points, EarnSource::EventPlay, event->Type);
  Singleton::Of<RankingGetService>().UpdateRankingInCache(*event, points->resourceId);
}

RankingUpdateService::RankingUpdateService() { TimeUpdateService::Register(*this); }

bool RankingUpdateService::IsEnoughPoint() const {
  const auto event = JoinOpenEvent();
  return event && RankedScore(*event);
}

Task<> RankingUpdateService::UpdateAtFixedInterval() {
  if (!_isStart || !Player::IsLoaded()) co_return;
  const auto state = _cache.Current();
  // Asked for ahead of the IsUpdating test, so a season that opens during a slow upload is still
  // joined on the tick.
  const auto event = JoinOpenEvent();
  if (!event || state->IsUpdating) co_return;

  state->IsUpdating = true;
  try {
    co_await UpdateRankingInFirestore(state, *event);
    state->HasWarned = false;
  } catch (const std::runtime_error& failure) {
    // Every tick tries again, so one line stands for the whole outage.
    if (!std::exchange(state->HasWarned, true)) Log::Warning("The score was not uploaded: {}", failure.what());
  }
  state->IsUpdating = false;
}

Task<> RankingUpdateService::UpdateRankingInFirestore(Shared<State> state, Event::EventTime event) {
  const std::string key = RankingUtils::GetRankingKey(event.Type, event.Season);
  const auto score = RankedScore(event);
  if (!score) co_return;
  const ServerRankingEntry* uploaded = state->Uploaded.Find(key);
  // With 500 on the board and a balance of 480 nothing is sent, not even a new name.
  if (uploaded && *score < uploaded->Point) co_return;
  ServerRankingEntry entry = OwnEntry(*score, uploaded);
  if (!IsNewToTheBoard(entry, uploaded)) co_return;
  if (!HasDeviceIntervalPassed(state->LastUpdate, std::chrono::seconds(RankingConstant::UPDATE_INTERVAL))) co_return;

  const std::string playerId = Player::Id();
  auto& placements = Singleton::Of<RankingIdService>();
  const std::string rankingId = co_await placements.FetchRankingId(event.Type, event.Season);
  if (rankingId.empty()) co_return;
  entry.DeltaTimeToEndOfEvent = co_await placements.GetDeltaTimeToEndOfEvent(event);
  // The account may have changed during the waits above, and the entry was built from the former
  // player's score and profile.
  if (playerId != Player::Id()) co_return;

  // Set before the write, so that a failed write waits out the interval too; a failure in the
  // calls above leaves it unchanged.
  state->LastUpdate = WallClock::Now();
  const Value::Map update{
      {fmt::format("{}.{}", RankingTag::EVENT_RANKING, playerId), Fields::Write(entry, Form::Cloud)}};
  co_await Singleton::Of<NimbrelFirestore>().UpdateDocument(CollectionName::SERVER_RANKING, rankingId, update);
  // Reached only when the write did not throw. After a failure the old entry stays, and a later
  // tick still finds the change to send.
  state->Uploaded.Replace(key, std::move(entry));
}

}  // namespace Com::Orvan::Vode::Ranking
