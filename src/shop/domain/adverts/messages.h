// The requests for the rewards that adverts pay by themselves, and the notice of an advert watched to its end. The
// dynamite that an advert pays for is asked for with the obstacles' messages.
#pragma once

#include <optional>

#include "foundation/prelude.h"
#include "gamedata/resource.h"
#include "gamedata/sources.h"

namespace Com::Orvan::Vode::Ads {

struct AdsDailyViewInbound : IVodeInbound {
  int RewardId = 0;
  // ADS_FLASH or ADS_RESOURCE_LACK.
  int FeatureType = 0;
  std::string PlacementId;
};
struct AdsDailyViewOutbound : Outbound<AdsDailyViewOutbound> {
  int FeatureType = 0;
  int RewardId = 0;
};

// `Id` is a row of AdsInShopData, and is also set on a refusal.
struct AdsInShopViewInbound : IVodeInbound {
  int Id = 0;
  std::string PlacementId;
};
struct AdsInShopViewOutbound : Outbound<AdsInShopViewOutbound> {
  int Id = 0;
  std::optional<Resource> Reward;
};

struct AdsFreeInShopGetInbound : IVodeInbound {
  int Id = 0;
};
struct AdsFreeInShopGetOutbound : Outbound<AdsFreeInShopGetOutbound> {
  int Id = 0;
  std::optional<Resource> Reward;
};

struct AdsRewardReceiveOutbound : IVodeOutbound {
  std::string Placement;
  EarnSource Source{};
  Vode::SourceId SourceId;
  double Revenue = 0;
};

}  // namespace Com::Orvan::Vode::Ads
