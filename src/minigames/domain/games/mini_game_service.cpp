/*
 * Charges for a play, gives tickets and extra moves for adverts, and pays for the finished board.
 * PlayMiniGame takes the cost and notes the game in _paidGameType; CompleteMiniGame needs that
 * note, uses it up and judges the tally by the game's own tables. PlayMiniGame and WatchAdsTicket
 * call Refresh first, so that they read the current day's counts. Adverts for tickets are counted
 * in the player's daily record, those for a longer play in the service's own AdsBonusStack.
 */
#include "minigames/domain/games/mini_game_service.h"

#include <fmt/chrono.h>

#include "gamedata/tables/minigame_tables.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/resources/cost_service.h"
#include "kernel/domain/resources/player_resource_utils.h"
#include "kernel/domain/resources/reward_service.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "services/domain/analytics/trackers.h"

namespace Com::Orvan::Vode::MiniGame {
namespace {

using Outcome = MiniGameService::Outcome;

const Csv::MiniGameData::Entry* FindGame(int gameType) {
  return VodeLoader::GetCsv<Csv::MiniGameData>().data.Find(gameType);
}

std::optional<int> BonusNumberOf(int gameType) {
  switch (gameType) {
    case MiniGameType::GAME_2048: return VodeLoader::GetCsv<Csv::MiniGame2048Config>().config.moveBonus;
    case MiniGameType::GAME_FLIP_CARD: return VodeLoader::GetCsv<Csv::MiniGameFlipCardConfig>().data.flipBonusNumber;
    default: return std::nullopt;
  }
}

Outcome JudgeBlocks(const BoardTally& tally) {
  Outcome outcome;
  // Each row pays per block: three blocks of a value whose row gives 5 earn 15. Text keys and
  // values without a row earn nothing and cannot win.
  for (const auto& [key, count] : tally) {
    const int* value = std::get_if<int>(&key);
    const auto* row = value ? VodeLoader::GetCsv<Csv::MiniGame2048RewardData>().data.Find(*value) : nullptr;
    if (!row) continue;
    outcome.prizes.push_back(row->reward.WithNumber(count * row->reward.resourceNumber));
    outcome.isWin |= *value == VodeLoader::GetCsv<Csv::MiniGame2048Config>().config.winPoint;
  }
  return outcome;
}

Outcome JudgePairs(const BoardTally& tally) {
  const int* pairs = tally.Find(MiniGameTag::PAIR_MATCH);
  if (!pairs) return {};
  const auto& table = VodeLoader::GetCsv<Csv::MiniGameFlipCardRewardData>();
  Outcome outcome{.isWin = *pairs == VodeLoader::GetCsv<Csv::MiniGameFlipCardConfig>().data.pairNumber};
  // The milestone bonus is paid once and as it stands, on top of the reward that grows with each
  // pair.
  if (const auto* milestone = table.data.Find(table.GetMilestoneBonusPair(*pairs))) {
    outcome.prizes.push_back(milestone->rewardBonus);
  }
  const int64_t experience = table.SinglePairReward.resourceNumber * *pairs;
  // Without a pair, no prize of zero goes into the list.
  if (experience > 0) outcome.prizes.push_back(table.SinglePairReward.WithNumber(experience));
  return outcome;
}

}  // namespace

std::optional<Resource> MiniGameUtils::GetCost(int gameType) {
  const auto* game = FindGame(gameType);
  return game ? std::optional(game->cost) : std::nullopt;
}

int MiniGameUtils::GetMaxAdsBonusStack(int gameType) {
  const auto* game = FindGame(gameType);
  return game ? game->adsBonusStack : 0;
}

void MiniGameService::Refresh() {
  PlayerMiniGame& record = Player::DailyReward().MiniGame;
  // A refresh at 23:50 lies before the next midnight, so a request at 00:10 runs another.
  if (record.ResetTime >= TimeManager::GetMidnightTimeOfCurrent()) return;
  const auto& config = VodeLoader::GetCsv<Csv::MiniGameConfig>().config;
  record.AdsStackNumber = config.maxAdsStack;
  record.ResetTime = TimeManager::Time();

  // Only the gap is given: with 5 a day, a player holding 3 gets 2, and one holding 7 keeps 7.
  // ResetTime is already set, so tickets spent later that day are not topped up again.
  const int64_t missing = config.freeDaily.resourceNumber - PlayerResourceUtils::GetResourceNumber(config.freeDaily);
  if (missing < 1) return;
  // A source id is text: the refresh time goes as year-month-day hours:minutes:seconds, the same on every device.
  Singleton::Of<RewardService>().AddWithoutValidate(
      config.freeDaily.WithNumber(missing), EarnSource::MiniGameFreeTicket, fmt::format("{:%F %T}", record.ResetTime));
}

MiniGamePlayOutbound MiniGameService::PlayMiniGame(const MiniGamePlayInbound& request) {
  MiniGamePlayOutbound result{.GameType = request.GameType};
  // The day's free tickets have to be in before the cost is checked.
  Refresh();
  const auto cost = MiniGameUtils::GetCost(request.GameType);
  if (!cost) return result.WithCode(LogicCode::INVALID_MINI_GAME_TYPE);
  if (PlayerResourceUtils::GetResourceNumber(*cost) < cost->resourceNumber) {
    return result.WithCode(LogicCode::MINI_GAME_LACK_TICKET);
  }
  if (const int code = Singleton::Of<CostService>().Remove(*cost, SpendSource::PlayMiniGame, request.GameType)) {
    return result.WithCode(code);
  }
  // Set only after the cost is taken, so a refused start leaves the earlier note and advert count
  // as they were. A new start replaces both.
  _paidGameType = request.GameType;
  AdsBonusStack = MiniGameUtils::GetMaxAdsBonusStack(request.GameType);
  Singleton::Of<SnapshotService>().Save();
  Manager::FirebaseMiniGameTracker::LogMiniGameStart(request.GameType);
  return result;
}

MiniGameAdsTicketOutbound MiniGameService::WatchAdsTicket(const MiniGameAdsTicketInbound& request) {
  Refresh();
  PlayerMiniGame& record = Player::DailyReward().MiniGame;
  if (!record.CanWatchAds()) return Refuse<MiniGameAdsTicketOutbound>(LogicCode::MINI_GAME_OUT_ADS_STACK);
  const auto& rewards = VodeLoader::GetCsv<Csv::MiniGameAdsReward>().config.adsRewards;
  // Add can refuse, and the advert is counted off only after it succeeds, so a refusal uses none
  // up.
  if (const int code =
          Singleton::Of<RewardService>().Add(rewards, EarnSource::AdsMiniGameTicket, request.PlacementId)) {
    return Refuse<MiniGameAdsTicketOutbound>(code);
  }
  record.WatchAds();
  Singleton::Of<SnapshotService>().Save();
  return {.Rewards = rewards};
}

MiniGameAdsBonusOutbound MiniGameService::WatchAdsBonus(const MiniGameAdsBonusInbound& request) {
  MiniGameAdsBonusOutbound result{.GameType = request.GameType};
  if (AdsBonusStack < 1) return result.WithCode(LogicCode::MINI_GAME_OUT_ADS_STACK);
  const auto bonus = BonusNumberOf(request.GameType);
  // Checked before the count goes down, so an unknown game costs no advert.
  if (!bonus) return result.WithCode(LogicCode::INVALID_MINI_GAME_TYPE);
  --AdsBonusStack;
  result.BonusNumber = *bonus;
  return result;
}

MiniGameCompleteOutbound MiniGameService::CompleteMiniGame(const MiniGameCompleteInbound& request) {
  MiniGameCompleteOutbound result{.GameType = request.GameType, .IsCancel = request.IsCancel};
  // An empty _paidGameType equals no game type, so completing without a paid play fails here too.
  if (_paidGameType != request.GameType) return result.WithCode(LogicCode::FAILED);
  // Cleared before the prizes are paid: a repeated request finds nothing to complete.
  _paidGameType.reset();

  Outcome outcome = GetGameResult(request);
  result.IsWin = outcome.isWin;
  result.Rewards = std::move(outcome.prizes);
  // The ticket is spent, so a full storage must not cost the player the prizes.
  Singleton::Of<RewardService>().AddWithoutValidate(result.Rewards, EarnSource::MiniGamePlay, request.GameType);
  Singleton::Of<SnapshotService>().Save();
  using namespace Manager::FirebaseEventName;
  // Giving up changes the logged event, not the outcome or the prizes.
  Manager::FirebaseMiniGameTracker::LogMiniGameComplete(request.IsCancel ? MINI_GAME_CANCEL : MINI_GAME_COMPLETE,
                                                        request.GameType, result.IsWin);
  return result;
}

// A game type that neither branch knows keeps the default outcome, which is no win.
Outcome MiniGameService::GetGameResult(const MiniGameCompleteInbound& request) {
  Outcome outcome;
  if (request.GameType == MiniGameType::GAME_2048) outcome = JudgeBlocks(request.GameResult);
  if (request.GameType == MiniGameType::GAME_FLIP_CARD) outcome = JudgePairs(request.GameResult);
  outcome.prizes = ResourceUtils::Combine(outcome.prizes);
  return outcome;
}

}  // namespace Com::Orvan::Vode::MiniGame
