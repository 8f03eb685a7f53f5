/*
 * Turns a paid product into resources on the player, and chooses which event packs to offer. A
 * grant looks up the rewards by base product, adds them, updates the purchase counters and then
 * starts the save in the background; the store's transaction is finished at the end of that task.
 * The order matters, because the reward of a raw pack depends on a counter that the same grant
 * raises. The event packs are filtered by quest, purchases and time left, and then cut down to one
 * for each group.
 */
#include "shop/domain/purchases/purchase_services.h"

#include "events/domain/schedule/event_time_service.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/resources/reward_service.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "kernel/domain/state/player_requirements.h"
#include "offers/domain/piggy_bank_service.h"
#include "services/domain/state/player_tracking.h"
#include "shop/domain/purchases/purchase_log_service.h"
#include "shop/domain/purchases/purchase_utils.h"

namespace Com::Orvan::Vode::Purchase {

namespace {

using OptionalRewards = std::optional<std::vector<Resource>>;

// Multiplies the rewards of a raw pack while the player has bought nothing yet: 100 becomes 200.
constexpr int FirstPurchaseFactor = 2;

// A missing row gives no value, which callers treat as "cannot be sold or granted"; a row with an
// empty list still counts as found. The rewards are copied, so a caller may change them without
// touching the table.
template <class Row>
OptionalRewards RewardsOf(const OrderedMap<std::string, Row>& rows, const std::string& productId) {
  const Row* row = rows.Find(productId);
  return row ? OptionalRewards(row->rewards) : std::nullopt;
}

// A positive timeInSecondToEnd holds the pack back until the event is that close to its end: with
// 3600 it is hidden at 4000 seconds left and shown from 3600 on. Zero or less sets no such limit.
bool IsOnSale(const Csv::IAPEventPack::Entry& pack, const Event::EventTime& event) {
  const auto timeLeft = std::chrono::duration_cast<std::chrono::seconds>(event.EndTime - TimeManager::Time());
  // The limit counts purchases of the whole group since the event began, so buying one pack of a
  // group uses up the limit of its siblings too.
  const auto group = VodeLoader::GetCsv<Csv::IAPEventPack>().GetProductByGroup(pack.group);
  return PlayerRequirementUtils::IsQuestDone(pack.questRequirement.questId) &&
         Player::Tracking().GetNumberPurchased(group, event.StartTime) < pack.buyLimit &&
         (pack.timeInSecondToEnd <= 0 || timeLeft.count() <= pack.timeInSecondToEnd);
}

}  // namespace

// Expects a base id. It is asked before the payment, to see whether there is anything to sell, and
// again at the grant, and the answer follows the player's state at that moment. An id without a
// product row has the type UNDEFINED and gets nothing.
OptionalRewards PurchaseRewardService::GetReward(const std::string& productId) const {
  switch (PurchaseUtils::GetProductType(productId)) {
    case IAPProductType::RAW_PACK: return GetRewardForRawPack(productId);
    case IAPProductType::ONE_TIME_PACK: return RewardsOf(VodeLoader::GetCsv<Csv::IAPOneTimePack>().data, productId);
    case IAPProductType::PIGGY_BANK: return GetRewardForPiggyBank(productId);
    case IAPProductType::EVENT_PACK: return RewardsOf(VodeLoader::GetCsv<Csv::IAPEventPack>().data, productId);
    case IAPProductType::SELECTION_PACK:
      return RewardsOf(VodeLoader::GetCsv<Csv::IAPSelectionPackReward>().data, productId);
    // This table holds a single entry instead of rows by id, so the entry's own id is checked.
    case IAPProductType::REMOVE_ADS_PACK: {
      const auto& pack = VodeLoader::GetCsv<Csv::IAPRemoveAdsData>().entry;
      return pack.vodeProductId == IAPConstant::REMOVE_ADS ? OptionalRewards(pack.rewards) : std::nullopt;
    }
    case IAPProductType::LIMITED_PACK:
      return RewardsOf(VodeLoader::GetCsv<Csv::IAPLimitedOfferData>().offerMappings, productId);
    default: return std::nullopt;
  }
}

// IAPCount rises with a purchase of whatever type, so a player who first buys another kind of pack
// no longer gets the double amount here. The factor is applied to a copy.
OptionalRewards PurchaseRewardService::GetRewardForRawPack(const std::string& productId) {
  OptionalRewards rewards = RewardsOf(VodeLoader::GetCsv<Csv::IAPRawPack>().data, productId);
  if (rewards && Player::Tracking().IAPCount == 0) {
    for (Resource& reward : *rewards) reward.resourceNumber *= FirstPurchaseFactor;
  }
  return rewards;
}

// The full price always buys a full bank, whatever has become of the player's since the store was asked.
OptionalRewards PurchaseRewardService::GetRewardForPiggyBank(const std::string& productId) {
  const auto* bank = VodeLoader::GetCsv<Csv::IAPPiggyBank>().data.Find(productId);
  if (!bank) return std::nullopt;
  return std::vector{Resource::Money(bank->moneyType, bank->moneyAmount)};
}

IAPPurchaseOutbound PurchaseService::Purchase(const IAPPurchaseInbound& request) {
  // The base id finds the rewards and the row, while Product keeps the variant that was really
  // bought, which the store needs to finish the transaction.
  IAPPurchaseOutbound result{.ProductId = PurchaseUtils::GetBaseProductId(request.Product.Id),
                             .Product = request.Product};
  const OptionalRewards rewards = Singleton::Of<PurchaseRewardService>().GetReward(result.ProductId);
  // Leaves before anything is added, counted or finished, so the payment stays open in the store.
  if (!rewards) {
    Log::Error("The paid product {} has no reward", result.ProductId);
    return result.WithCode(LogicCode::PURCHASE_FAILED);
  }

  // Never null here: GetReward finds rewards only for an id whose type it could read from this
  // same row.
  result.ProductEntry = PurchaseUtils::FindProduct(result.ProductId);
  result.Rewards = *rewards;
  Singleton::Of<RewardService>().AddWithoutValidate(*rewards, EarnSource::IAPProductBuy, request.Product.Id);
  // Must come after GetReward: with the counter raised first, a first raw pack would lose its
  // double amount.
  OnAfterPurchase(*result.ProductEntry);
  // Started last, so that the save takes in both the rewards and the counters. The result is
  // returned without waiting for the cloud.
  SaveThenFinish(request.Product).Forget();
  return result;
}

// Works on the base product's row, so the revenue grows by the table's price and the log holds the
// base id, whichever variant was bought. Raw packs, event packs and the removal of adverts need no
// more than these counters.
void PurchaseService::OnAfterPurchase(const Csv::IAPProduct::Entry& entry) {
  const std::string& productId = entry.vodeProductId;
  Tracking::PlayerTracking& tracking = Player::Tracking();
  ++tracking.IAPCount;
  tracking.IAPRevenue += entry.price;
  tracking.IAPLogs.push_back({productId, TimeManager::Time()});

  switch (entry.productType) {
    case IAPProductType::ONE_TIME_PACK: Player::DailyReward().BoughtIAPOncePack(productId); break;
    case IAPProductType::PIGGY_BANK:
      // A player may have no piggy bank at this point; the reward was still paid, since it comes
      // from the table.
      if (tracking.PiggyBank) tracking.PiggyBank->OnBuyPiggyBank(productId);
      break;
    case IAPProductType::SELECTION_PACK:
      // Marked under the type of the selection pack and not under the product, so all products of
      // that type share one mark.
      if (const std::string key = PurchaseUtils::GetSelectionPackType(productId); !key.empty()) {
        Player::DailyReward().BoughtIAPOncePack(key);
      }
      break;
    case IAPProductType::LIMITED_PACK: Player::DailyReward().BoughtIAPLimitedOffer(productId); break;
    default: break;
  }
}

// A payment is delivered once the cloud holds its grant. Saved offline, the grant waits on the device, and a device.db
// lost meanwhile takes it along: finished then, the payment would never be delivered again. So the store finishes it
// only once the cloud says that it holds the grant; until then it stays pending, and is delivered again at the next
// start, to be granted where the cloud still lacks it.
Task<> PurchaseService::SaveThenFinish(Platform::StoreProduct product) {
  auto& log = Singleton::Of<PurchaseLogService>();
  co_await log.LogGrant(product);
  // A cloud that cannot answer keeps the task waiting here, so false means that it did answer and
  // lacks the grant.
  if (!co_await log.AskUntilKnownIfGranted(product.TransactionId)) {
    Log::Warning("The grant of the purchase {} was saved, but the cloud does not hold it: it stays unfinished",
                 product.TransactionId);
    co_return;
  }
  Singleton::Of<Platform::Store>().FinishTransaction(product);
}

// Without an open event the request is refused, but an open event with nothing on sale gives a
// valid, empty result. Packs are listed under their button group, which is -1 for one without a
// product row.
IAPEventPackGetOutbound PurchaseEventService::GetOpenPack(const IAPEventPackGetInbound&) {
  const auto packs = GetPacksOnSale();
  if (!packs) return Refuse<IAPEventPackGetOutbound>(LogicCode::RANKING_EVENT_NOT_FOUND);
  IAPEventPackGetOutbound result;
  for (const auto& pack : *packs) result.Packs[PurchaseUtils::GetButtonGroupId(pack.vodeProductId)].push_back(pack);
  return result;
}

// Within a group the pack with the smallest timeInSecondToEnd wins, and of equals the later row.
// Take two packs with 7200 and 3600: at 5400 seconds left only the first is on sale, while at 1800
// both are and the second replaces it.
std::optional<std::vector<Csv::IAPEventPack::Entry>> PurchaseEventService::GetPacksOnSale(
    std::optional<Resource> holding) const {
  const auto event = Singleton::Of<Event::EventTimeService>().GetOpenEvent(true);
  if (!event) return std::nullopt;
  OrderedMap<int, Csv::IAPEventPack::Entry> byGroup;
  for (const auto& [id, pack] : VodeLoader::GetCsv<Csv::IAPEventPack>().data) {
    // The filter on `holding` runs before the choice within the group, so a pack without that
    // resource cannot push out one that has it.
    if ((holding && !Csv::Contains(pack.rewards, *holding)) || !IsOnSale(pack, *event)) continue;
    const auto* kept = byGroup.Find(pack.group);
    if (!kept || pack.timeInSecondToEnd <= kept->timeInSecondToEnd) byGroup.Replace(pack.group, pack);
  }
  return byGroup.Values();
}

}  // namespace Com::Orvan::Vode::Purchase
