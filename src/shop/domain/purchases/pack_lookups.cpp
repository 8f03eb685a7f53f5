/*
 * Searches the pack tables and the player's records for packs to announce or to suggest. The
 * lookups by resource each cover one kind of pack, and GetRandomPackContainItem gathers them and
 * picks one kind. Two pieces of state last for the run: the limited packs already announced and
 * the time of the last suggestion. InitializeOpenedLimitedPacks must run before GetNewLimitedPacks
 * can return anything.
 */
#include "shop/domain/purchases/pack_lookups.h"

#include "engine/core/random.h"
#include "events/domain/schedule/event_time_service.h"
#include "gamedata/tables/player_tables.h"
#include "kernel/base/time/device_pacing.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "kernel/domain/state/player_requirements.h"
#include "offers/domain/limited_offer_service.h"
#include "shop/domain/purchases/purchase_services.h"
#include "shop/domain/purchases/purchase_utils.h"

namespace Com::Orvan::Vode::Purchase {

namespace {

// What the player has been shown in this run.
struct ShownPacks {
  // No value means that announcing has not been initialized; an empty list means that it has, and
  // that no open pack counts as announced.
  std::optional<ProductIds> AnnouncedLimitedPacks;
  // On the device's clock, which the correction to the server's time does not move.
  DateTime SuggestionTime = ZeroDateTime;
};

ShownPacks& Shown() { return Singleton::Of<ShownPacks>(); }

// False when the table has no such product, so callers may pass ids that come from another table.
template <class Row>
bool Holds(const OrderedMap<std::string, Row>& packs, const std::string& productId, const Resource& resource) {
  const Row* pack = packs.Find(productId);
  return pack && Csv::Contains(pack->rewards, resource);
}

ProductIds OpenLimitedPacks() {
  ProductIds open;
  for (const IAPLimitedOffer& offer : Player::DailyReward().GetOpenedLimitedOffers()) {
    // Several open offers can name the same product; it is listed once, at the place of its first
    // offer.
    if (!Csv::Contains(open, offer.ProductId)) open.push_back(offer.ProductId);
  }
  return open;
}

// The two one-time packs for gems and energy share the product type with the starter packs and are
// left out by id.
bool IsStarterPack(const Csv::IAPProduct::Entry& product) {
  return product.productType == IAPProductType::ONE_TIME_PACK &&
         product.vodeProductId != IAPConstant::PACK_GEM_ONCE_TIME &&
         product.vodeProductId != IAPConstant::PACK_ENERGY_ONCE_TIME;
}

// A product without a record has never been triggered, so it does not count as declined.
bool WasDeclined(const std::string& productId) {
  const IAPOncePackTriggerTime* last = Player::DailyReward().IAPOncePackTriggerTimes.Find(productId);
  return last && last->State == IAPOncePackTriggerTime::NotBought;
}

}  // namespace

ProductIds PurchaseStarterPackUtils::GetStarterPacks() {
  ProductIds packs{IAPConstant::PACK_STARTER_5, IAPConstant::PACK_STARTER_4, IAPConstant::PACK_STARTER_3};
  // Erasing keeps the order of the list, so the result still runs from pack 5 down to pack 3.
  std::erase_if(packs, [](const std::string& id) {
    return !PurchaseUtils::FindProduct(id) || !Player::DailyReward().IsCanTriggerIAPOneTimePack(id);
  });
  return packs;
}

ProductIds PurchaseStarterPackUtils::GetStarterPackContainResource(const Resource& resource) {
  ProductIds packs;
  for (const auto& [id, product] : VodeLoader::GetCsv<Csv::IAPProduct>().data) {
    if (!IsStarterPack(product) || !Holds(VodeLoader::GetCsv<Csv::IAPOneTimePack>().data, id, resource)) continue;
    // A declined pack may no longer be triggerable, yet it is still worth suggesting when it holds
    // what the player lacks.
    if (Player::DailyReward().IsCanTriggerIAPOneTimePack(id) || WasDeclined(id)) packs.push_back(id);
  }
  return packs;
}

ProductIds PurchaseStarterPackUtils::GetNewSelectionPacks() {
  ProductIds keys;
  for (const auto& [key, pack] : VodeLoader::GetCsv<Csv::IAPSelectionPack>().data) {
    // A record in whatever state counts as offered, so only a missing one makes the pack new.
    if (PlayerRequirementUtils::IsMet(pack) && !Player::DailyReward().IAPOncePackTriggerTimes.contains(key)) {
      keys.push_back(key);
    }
  }
  return keys;
}

ProductIds PurchaseStarterPackUtils::GetSelectionPacksContainResource(const Resource& resource) {
  const auto holdsIt = [&resource](const std::string& id) {
    return Holds(VodeLoader::GetCsv<Csv::IAPSelectionPackReward>().data, id, resource);
  };
  ProductIds keys;
  for (const auto& [key, pack] : VodeLoader::GetCsv<Csv::IAPSelectionPack>().data) {
    // One matching product is enough, and the pack's key is added once however many of its
    // products hold the resource.
    if (std::ranges::any_of(pack.vodeProductIds, holdsIt) && Player::DailyReward().IsCanTriggerIAPSelectionPack(key)) {
      keys.push_back(key);
    }
  }
  return keys;
}

void PurchaseLimitedPackUtils::InitializeOpenedLimitedPacks() {
  // Refreshed first, so that the baseline is taken from the current offers. Packs in it are not
  // returned as new while they stay open.
  Singleton::Of<LimitedOffer::LimitedOfferService>().RefreshOffer();
  Shown().AnnouncedLimitedPacks = OpenLimitedPacks();
}

// Returns the open packs not yet announced and marks them in the same call. With A announced and A
// and B open, it returns B and remembers both; a second call returns nothing. The caller must
// therefore show what it receives, as it will not be given again during that opening.
ProductIds PurchaseLimitedPackUtils::GetNewLimitedPacks() {
  std::optional<ProductIds>& announced = Shown().AnnouncedLimitedPacks;
  if (!announced) return {};
  Singleton::Of<LimitedOffer::LimitedOfferService>().RefreshOffer();
  ProductIds packs = OpenLimitedPacks();
  std::erase_if(packs, [&announced](const std::string& id) { return Csv::Contains(*announced, id); });
  announced->insert(announced->end(), packs.begin(), packs.end());
  return packs;
}

// Forgets announced packs that are no longer open, so a later opening counts as new. If A and B
// were announced and B has closed, only A stays, and B is returned again when it reopens.
void PurchaseLimitedPackUtils::RemoveClosePacksInCache() {
  std::optional<ProductIds>& announced = Shown().AnnouncedLimitedPacks;
  if (!announced) return;
  const ProductIds open = OpenLimitedPacks();
  std::erase_if(*announced, [&open](const std::string& id) { return !Csv::Contains(open, id); });
}

ProductIds PurchaseLimitedPackUtils::GetLimitedPacksContainResource(const Resource& resource) {
  ProductIds packs = OpenLimitedPacks();
  std::erase_if(packs, [&resource](const std::string& id) {
    // Offers are dropped if their product is missing from the product table, even when their
    // rewards match.
    return !PurchaseUtils::FindProduct(id) ||
           !Holds(VodeLoader::GetCsv<Csv::IAPLimitedOfferData>().offerMappings, id, resource);
  });
  return packs;
}

ProductIds PurchaseEventUtils::GetEventPackContainResource(const Resource& resource) {
  if (!PlayerRequirementUtils::IsFeatureUnlocked(FeatureType::EVENT_PLAY)) return {};
  const auto onSale = Singleton::Of<PurchaseEventService>().GetPacksOnSale(resource);
  // No packs on sale gives an empty list, which the suggestion below discards like any other empty
  // kind.
  if (!onSale) return {};
  ProductIds packs;
  for (const auto& pack : *onSale) packs.push_back(pack.vodeProductId);
  return packs;
}

ProductIds PurchaseSuggestUtils::GetRandomPackContainItem(const Resource& resource, bool isHasInterval) {
  // After a suggestion at second 0, a call at second 100 that asks for the interval gets nothing
  // and leaves the time alone. A call without the interval skips this test, but its suggestion
  // still restarts the wait for the others.
  if (isHasInterval && !HasDeviceIntervalPassed(Shown().SuggestionTime, Seconds(INTERVAL))) return {};
  std::vector<ProductIds> kinds{PurchaseStarterPackUtils::GetStarterPackContainResource(resource),
                                PurchaseStarterPackUtils::GetSelectionPacksContainResource(resource),
                                PurchaseLimitedPackUtils::GetLimitedPacksContainResource(resource)};
  // Looking for the open event joins the player to it, whether or not the event's packs are unlocked yet.
  if (Singleton::Of<Event::EventTimeService>().GetOpenEvent(true)) {
    kinds.push_back(PurchaseEventUtils::GetEventPackContainResource(resource));
  }
  // Empty kinds must go before the draw, or it could pick one and suggest nothing. With starter
  // packs A and B, no selection packs and limited pack C, the draw is between two kinds: A with B,
  // or C alone.
  std::erase(kinds, ProductIds());
  if (kinds.empty()) return {};
  // Reached only when there is something to suggest, so a fruitless search does not use up the
  // interval.
  Shown().SuggestionTime = WallClock::Now();
  return Random::Pick(kinds);
}

}  // namespace Com::Orvan::Vode::Purchase
