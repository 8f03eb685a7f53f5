/*
 * Wires the purchase features to the messenger when the handler is constructed. Two requests are
 * routed to their services; notices of costs, rewards, level-ups and adverts are passed on to the
 * piggy bank and the limited offers.
 */
#include "shop/domain/purchases/purchase_handler.h"

#include "kernel/domain/messages.h"
#include "offers/domain/limited_offer_service.h"
#include "offers/domain/piggy_bank_service.h"
#include "shop/domain/adverts/messages.h"
#include "shop/domain/purchases/pack_lookups.h"
#include "shop/domain/purchases/purchase_services.h"

namespace Com::Orvan::Vode::Purchase {

namespace {

// Makes one subscription for each notice type in the list, so the call below makes four. A type
// added there needs an UpdateOffer that accepts it.
template <class... Notices>
void UpdateOffersOn() {
  (VodeMessenger::SubscribeOutbound<Notices>(
       [](const Notices& notice) { Singleton::Of<LimitedOffer::LimitedOfferService>().UpdateOffer(notice); }),
   ...);
}

}  // namespace

PurchaseHandler::PurchaseHandler() {
  VodeMessenger::Answer(Singleton::Of<PurchaseService>(), &PurchaseService::Purchase);
  VodeMessenger::Answer(Singleton::Of<PurchaseEventService>(), &PurchaseEventService::GetOpenPack);

  auto& piggy = Singleton::Of<PiggyBank::PiggyBankService>();
  // Wraps the single cost in a list, the form in which the other notice already brings its costs.
  VodeMessenger::SubscribeOutbound<CostSingleRemoveOutbound>(
      [&piggy](const CostSingleRemoveOutbound& paid) { piggy.UpdatePiggy(paid.ResultCode, {paid.Cost}); });
  VodeMessenger::SubscribeOutbound<CostRemoveOutbound>(
      [&piggy](const CostRemoveOutbound& paid) { piggy.UpdatePiggy(paid.ResultCode, paid.Costs); });
  // A level-up costs nothing, so the piggy bank is updated with an empty list.
  VodeMessenger::SubscribeOutbound<PlayerLevelUpOutbound>(
      [&piggy](const PlayerLevelUpOutbound& levelUp) { piggy.UpdatePiggy(levelUp.ResultCode, {}); });

  // Set before the subscriptions below, so that offers closed by one of their updates are also
  // dropped from the announced packs.
  Singleton::Of<LimitedOffer::LimitedOfferService>().OnOffersClosed = PurchaseLimitedPackUtils::RemoveClosePacksInCache;
  UpdateOffersOn<CostSingleRemoveOutbound, CostRemoveOutbound, RewardSingleAddOutbound, RewardAddOutbound>();
  VodeMessenger::SubscribeOutbound<Ads::AdsRewardReceiveOutbound>([](const Ads::AdsRewardReceiveOutbound& advert) {
    Singleton::Of<LimitedOffer::LimitedOfferService>().UpdateOffer(
        Tracking::TriggerNotice::AdvertWatched(advert.Source));
  });
}

}  // namespace Com::Orvan::Vode::Purchase
