/*
 * Pays out what a watched advert or a free shop offer has earned. Each request is checked against
 * the player's remaining stack and the game's tables, then the reward is given, the stack is
 * reduced and a snapshot is saved. Refusals return before the reward, the deduction and the save,
 * so they use up no stack. The three shop requests share the AdsInShop allowance, in which free
 * and advert stacks are told apart by a flag.
 */
#include "shop/domain/adverts/ads_services.h"

#include "gamedata/tables/advert_tables.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/resources/reward_service.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "obstacles/domain/dynamite_service.h"

namespace Com::Orvan::Vode::Ads {

namespace {

// Refreshes the stack before reading it, so that regained views count. The stack is tested ahead
// of the table, so an id that has neither a stack nor a row is answered as out of stack, not as
// not found.
int CheckShopRow(int id, bool isFree) {
  AdsInShop& allowance = Player::DailyReward().AdsInShop;
  allowance.RefreshAdsStack();
  if (allowance.GetAdsStack(id, isFree) < 1) {
    return isFree ? LogicCode::ADS_FREE_OUT_OF_STACK : LogicCode::ADS_OUT_OF_STACK;
  }
  const bool hasRow = VodeLoader::GetCsv<Csv::AdsInShopData>().data.contains(id);
  return hasRow ? LogicCode::SUCCESS : LogicCode::ADS_REWARD_NOT_FOUND;
}

// Call only after CheckShopRow has returned SUCCESS for the id, since the lookup takes the row's
// presence for granted.
const Resource& ShopReward(int id) { return VodeLoader::GetCsv<Csv::AdsInShopData>().data.at(id).reward; }

}  // namespace

AdsDailyViewOutbound AdsDailyService::ViewAds(const AdsDailyViewInbound& request) {
  AdsDailyViewOutbound result{.FeatureType = request.FeatureType, .RewardId = request.RewardId};
  // Null when the feature type has no daily allowance, which is answered as a missing reward.
  AdsDailyWithRegenTime* allowance = Player::DailyReward().GetAdsDaily(request.FeatureType);
  if (!allowance) return result.WithCode(LogicCode::ADS_REWARD_NOT_FOUND);
  allowance->RefreshAdsStack(request.FeatureType);
  if (allowance->StackNumber < 1) return result.WithCode(LogicCode::ADS_OUT_OF_STACK);
  const Csv::AdsDailyEntry* row = AdsUtils::GetAdsDailyEntry(request.FeatureType, request.RewardId);
  if (!row) return result.WithCode(LogicCode::ADS_REWARD_NOT_FOUND);

  // Added without the validation that Add performs for the free reward, because the player has
  // already watched the advert.
  Singleton::Of<RewardService>().AddWithoutValidate(row->rewards, AdsUtils::GetAdsEarnSource(request.FeatureType),
                                                    request.RewardId);
  // With a stack of 1, this request is paid and leaves 0; the next is refused as out of stack
  // unless the refresh has raised it. The regeneration time is recorded per reward, while the
  // stack belongs to the whole feature type.
  --allowance->StackNumber;
  allowance->AddRewardRegenTime(request.RewardId, TimeManager::Time());
  Singleton::Of<SnapshotService>().Save();
  return result;
}

AdsInShopViewOutbound AdsInShopService::ViewAdsInShop(const AdsInShopViewInbound& request) {
  AdsInShopViewOutbound result{.Id = request.Id};
  // Relies on LogicCode::SUCCESS being zero: any other code makes the condition true and is
  // returned as the refusal.
  if (const int code = CheckShopRow(request.Id, false)) return result.WithCode(code);

  result.Reward = ShopReward(request.Id);
  Singleton::Of<RewardService>().AddWithoutValidate(*result.Reward, EarnSource::AdsInShop, request.Id);
  Player::DailyReward().AdsInShop.DeductAdsStack(request.Id, false);
  Singleton::Of<SnapshotService>().Save();
  return result;
}

AdsFreeInShopGetOutbound AdsInShopService::GetAdsFreeInShop(const AdsFreeInShopGetInbound& request) {
  AdsFreeInShopGetOutbound result{.Id = request.Id};
  if (const int code = CheckShopRow(request.Id, true)) return result.WithCode(code);
  const Resource& reward = ShopReward(request.Id);
  // This Add can refuse. It comes before the deduction, so a player whose reward was refused keeps
  // the free stack and can claim again.
  if (const int code = Singleton::Of<RewardService>().Add(reward, EarnSource::AdsFreeInShop, request.Id)) {
    return result.WithCode(code);
  }

  // Set only once the reward has been added, so a refusal carries no reward.
  result.Reward = reward;
  Player::DailyReward().AdsInShop.DeductAdsStack(request.Id, true);
  Singleton::Of<SnapshotService>().Save();
  return result;
}

AdsDynamiteViewOutbound AdsDynamiteService::ViewAdsInShop(const AdsDynamiteViewInbound& request) {
  AdsDynamiteViewOutbound result{.Id = request.Id};
  if (const int code = CheckShopRow(request.Id, false)) return result.WithCode(code);
  // The shop row's reward names the dynamite by its resource id. It is not added to the player's
  // resources here but set off at once at the requested position.
  const auto* dynamite = VodeLoader::GetCsv<Csv::DynamiteData>().data.Find(ShopReward(request.Id).resourceId);
  if (!dynamite) return result.WithCode(LogicCode::DYNAMITE_TYPE_INVALID);
  if (!dynamite->isInShop) return result.WithCode(LogicCode::DYNAMITE_CANNOT_BOUGHT_IN_SHOP);

  Player::DailyReward().AdsInShop.DeductAdsStack(request.Id, false);
  result.ExplodeResult = Singleton::Of<Item::DynamiteService>().ExplodeObstacle(request.PlacePosition, *dynamite);
  Singleton::Of<SnapshotService>().Save();
  return result;
}

}  // namespace Com::Orvan::Vode::Ads
