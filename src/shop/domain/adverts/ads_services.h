// The rewards of the flash, resource-lack and shop adverts. Other placements are paid by their own features.
#pragma once

#include "obstacles/domain/messages.h"
#include "shop/domain/adverts/messages.h"

namespace Com::Orvan::Vode::Ads {

class AdsDailyService {
 public:
  // The row's cooldown is for whoever offers the advert to test: one that has been watched is paid.
  AdsDailyViewOutbound ViewAds(const AdsDailyViewInbound& request);
};

class AdsInShopService {
 public:
  AdsInShopViewOutbound ViewAdsInShop(const AdsInShopViewInbound& request);
  // Unlike an advert's reward, a free one needs room in the storage.
  AdsFreeInShopGetOutbound GetAdsFreeInShop(const AdsFreeInShopGetInbound& request);
};

class AdsDynamiteService {
 public:
  AdsDynamiteViewOutbound ViewAdsInShop(const AdsDynamiteViewInbound& request);
};

}  // namespace Com::Orvan::Vode::Ads
