#include "shop/domain/adverts/ads_handler.h"

#include "shop/domain/adverts/ads_rewarded_manager.h"
#include "shop/domain/adverts/ads_services.h"

namespace Com::Orvan::Vode::Ads {

AdsHandler::AdsHandler() {
  VodeMessenger::Answer(Singleton::Of<AdsDailyService>(), &AdsDailyService::ViewAds);
  VodeMessenger::Answer(Singleton::Of<AdsInShopService>(), &AdsInShopService::ViewAdsInShop);
  VodeMessenger::Answer(Singleton::Of<AdsDynamiteService>(), &AdsDynamiteService::ViewAdsInShop);
  VodeMessenger::Answer(Singleton::Of<AdsInShopService>(), &AdsInShopService::GetAdsFreeInShop);
  // It counts each view, and so must subscribe before the offers, which test that count.
  Singleton::Of<Manager::AdsRewardedManager>();
}

}  // namespace Com::Orvan::Vode::Ads
