/*
 * Answers the request for a season's board and the one for the last season's reward. Both end in
 * the same read of the board, but only the first keeps the result: the cached board serves until
 * it is stale, and the player's own row is patched in place between reads. The reward is worked
 * out from a fresh board, and the player's RankingRewards, keyed by group, record what has been
 * paid.
 */
#include "events/domain/ranking/ranking_services.h"

#include "events/domain/ranking/ranking_id_service.h"
#include "events/domain/ranking/ranking_points.h"
#include "events/domain/schedule/event_time_service.h"
#include "gamedata/tables/event_tables.h"
#include "kernel/base/time/device_pacing.h"
#include "kernel/domain/cloud/nimbrel_firestore.h"
#include "kernel/domain/resources/reward_service.h"
#include "kernel/domain/state/player_auth.h"
#include "kernel/domain/state/player_money_inventory.h"

namespace Com::Orvan::Vode::Ranking {
namespace {

bool IsPaid(const std::string& rankingId) { return Player::Money().RankingRewards.contains(rankingId); }

// Each lookup comes before the first change to the player, so a refusal records nothing and the
// reward can be asked for again. There is no co_await inside, so an overlapping request cannot
// resume between the record and the grant.
RankingRewardGetOutbound PayFinalPosition(const std::string& rankingId, const ServerRanking& board) {
  RankingRewardGetOutbound result;
  result.Position = board.GetPosition(Player::Id());
  const ServerRankingEntry* own = board.Rankings.Find(Player::Id());
  if (!own) return result.WithCode(LogicCode::RANKING_PLAYER_NOT_FOUND);
  const auto* row = VodeLoader::GetCsv<Csv::EventRewardData>().data.Find(board.EventType);
  if (!row) return result.WithCode(LogicCode::RANKING_REWARD_NOT_FOUND_FOR_EVENT_TYPE);
  // Two steps choose the reward: how long before the event's end the player was placed, then the
  // final position. A miss in either gives the same code.
  const auto* byTime = row->GetReward(own->DeltaTimeToEndOfEvent);
  const auto* byRank = byTime ? byTime->GetReward(result.Position) : nullptr;
  if (!byRank) return result.WithCode(LogicCode::RANKING_REWARD_NOT_FOUND_FOR_EVENT_DAY);

  Player::Money().RankingRewards.Replace(rankingId, result.Position);
  Singleton::Of<RewardService>().AddWithoutValidate(byRank->rewards, EarnSource::EventReward, board.EventType);
  result.Rewards = byRank->rewards;
  return result;
}

// The name, avatar and frame that the player has now, which the board has only from their next upload.
void ShowOwnProfile(ServerRanking& board) {
  ServerRankingEntry* own = board.Rankings.Find(Player::Id());
  if (!own) return;
  own->PlayerName = Player::Auth().PlayerName;
  own->AvatarId = Player::Auth().AvatarId;
  own->FrameId = Player::Auth().FrameId;
}

}  // namespace

Task<RankingGetOutbound> RankingGetService::GetRanking(RankingGetInbound request) {
  RankingGetOutbound result;
  // Judged by the open event, whichever season the request names. With none open the request is
  // refused, even if its board is cached.
  if (!Singleton::Of<RankingUpdateService>().IsEnoughPoint()) {
    co_return result.WithCode(LogicCode::RANKING_POINT_NOT_ENOUGH);
  }
  const auto state = _cache.Current();
  const std::string key = RankingUtils::GetRankingKey(request.EventType, request.EventSeason);
  const bool isStale =
      HasDeviceIntervalPassed(state->LastGetRanking, std::chrono::seconds(RankingConstant::GET_INTERVAL));
  // One read for a board not yet held, even when stale: a second at once would only fetch the same board again.
  if (isStale || !state->CachedRankings.contains(key)) {
    auto fetched = co_await FetchRanking(request);
    // A failed fetch leaves the held board and the time of the last read as they were, so the next
    // request tries again.
    if (!fetched) co_return result.WithCode(LogicCode::RANKING_NOT_FOUND);
    state->CachedRankings.Replace(key, std::move(*fetched));
    state->LastGetRanking = WallClock::Now();
  }
  // Taken after the last co_await, since another request could replace the entry during one. The
  // key is present: it was either held already or has just been stored.
  ServerRanking& board = state->CachedRankings.at(key);
  ShowOwnProfile(board);
  result.RankingEntries = board.GetSortedRanking();
  co_return result;
}

Task<std::optional<ServerRanking>> RankingGetService::FetchRanking(RankingGetInbound request) {
  // The lookup may have the backend place the player, so asking for a board can be what creates
  // the placement.
  const auto id = co_await Singleton::Of<RankingIdService>().FetchRankingId(request.EventType, request.EventSeason);
  if (id.empty()) co_return std::nullopt;
  co_return co_await FetchRankingFromFirestore(id);
}

Task<std::optional<ServerRanking>> RankingGetService::FetchRankingFromFirestore(std::string rankingId) {
  // A placement without an id names no board.
  if (rankingId.empty()) co_return std::nullopt;
  // Outside the try below, so a failed read reaches the caller as an exception and is not answered
  // as a missing board.
  const auto snapshot =
      co_await Singleton::Of<NimbrelFirestore>().GetDocumentSnapshot(CollectionName::SERVER_RANKING, rankingId);
  if (!snapshot.Exists) co_return std::nullopt;
  // The backend writes the board; one that cannot be read is answered as none, so that the view is not left waiting.
  try {
    co_return ConvertTo<ServerRanking>(snapshot);
  } catch (const Platform::ValueError& failure) {
    Log::Error("The ranking board {} is unreadable: {}", rankingId, failure.what());
    co_return std::nullopt;
  }
}

void RankingGetService::UpdateRankingInCache(const Event::EventTime& eventTime, int moneyType) {
  auto* board = _cache.Current()->CachedRankings.Find(RankingUtils::GetRankingKey(eventTime.Type, eventTime.Season));
  ServerRankingEntry* own = board ? board->Rankings.Find(Player::Id()) : nullptr;
  if (!own) return;
  // The balance is copied, not added to: a row at 40 shows 45 once the balance is 45. The order is
  // settled when GetRanking next sorts.
  own->Point = Player::Money().GetMoney(moneyType);
  ShowOwnProfile(*board);
}

Task<RankingRewardGetOutbound> RankingRewardService::GetReward(RankingRewardGetInbound) {
  const auto refuse = [](int code) { return Refuse<RankingRewardGetOutbound>(code); };
  const auto placement = co_await Singleton::Of<RankingIdService>().GetMostRecentRankingEntry();
  if (!placement) co_return refuse(LogicCode::RANKING_PLAYER_NOT_JOIN);
  // This early check only spares a board read; the one after the read guards the payment.
  if (IsPaid(placement->RankingId)) co_return refuse(LogicCode::RANKING_REWARD_ALREADY_RECEIVED);
  const auto board = co_await RankingGetService::FetchRankingFromFirestore(placement->RankingId);
  if (!board) co_return refuse(LogicCode::RANKING_NOT_FOUND);
  // Another request may have been paid during the read.
  if (IsPaid(placement->RankingId)) co_return refuse(LogicCode::RANKING_REWARD_ALREADY_RECEIVED);
  co_return PayFinalPosition(placement->RankingId, *board);
}

}  // namespace Com::Orvan::Vode::Ranking
