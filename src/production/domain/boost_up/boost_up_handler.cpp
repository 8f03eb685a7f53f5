/*
 * Plugs the boost-up into its users at construction: the ranking factor, the start request and the
 * price of bought items.
 */
#include "production/domain/boost_up/boost_up_handler.h"

#include "events/domain/ranking/ranking_points.h"
#include "kernel/domain/items/item_services.h"
#include "production/domain/boost_up/boost_up_service.h"
#include "production/domain/boost_up/boost_up_utils.h"

namespace Com::Orvan::Vode::BoostUp {

BoostUpHandler::BoostUpHandler() {
  Singleton::Of<Ranking::RankingPointFactor>().Get = BoostUpUtils::GetBoostUpRankingFactor;
  VodeMessenger::Answer(Singleton::Of<BoostUpService>(), &BoostUpService::ActiveBoostUp);
  // The hook passes only a price, so the spend source that GetCost also needs is fixed here.
  Singleton::Of<Item::ItemBuyService>().UseDiscount(
      [](const Resource& price) { return BoostUpUtils::GetCost(price, SpendSource::ItemBuy); });
}

}  // namespace Com::Orvan::Vode::BoostUp
