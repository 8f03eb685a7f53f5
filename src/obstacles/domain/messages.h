// The requests that clear an island, by hand or with dynamite, and their results.
#pragma once

#include <string>
#include <vector>

#include "obstacles/domain/dynamite_explode_result.h"
#include "world/domain/item_split_service.h"

namespace Com::Orvan::Vode::Map {

struct ObstacleExploitInbound : IVodeInbound {
  Cell Position;
};
struct ObstacleExploitOutbound : Outbound<ObstacleExploitOutbound> {
  std::string ToData() const { return fmt::format(" ObstacleType={}, Position={}", ObstacleType, Position); }

  // 0 when the request is refused before the level check has passed.
  int ObstacleType = 0;
  Cell Position;
  // Where the rewards that did not fit the storage went.
  std::vector<Shared<ResourceBasket>> NewBaskets;
  std::vector<BasketTopUp> OldBaskets;
  // What was paid, after the day's discount.
  Resource Cost;
  // The rewards that went straight to the player.
  std::vector<Resource> Rewards;
  // What stands on the cell now; nothing when below 1.
  int TypeAfterExploit = 0;
};

struct BasketExploitInbound : IVodeInbound {
  Cell Position;
};
struct BasketExploitOutbound : Outbound<BasketExploitOutbound> {
  Cell Position;
  std::vector<Resource> Rewards;
};

}  // namespace Com::Orvan::Vode::Map

namespace Com::Orvan::Vode::Item {

struct DynamiteShopBuyInbound : IVodeInbound {
  int Type = 0;
  Cell PlacePosition;
};
struct DynamiteShopBuyOutbound : Outbound<DynamiteShopBuyOutbound> {
  // Only on success.
  Shared<DynamiteExplodeResult> ExplodeResult;
  // It was neither the day's free one nor one from storage, so its price was asked.
  bool IsBuy = false;
};

struct DynamiteMapBuyInbound : IVodeInbound {
  Cell ObstaclePosition;
};
struct DynamiteMapBuyOutbound : Outbound<DynamiteMapBuyOutbound> {
  // Only on success.
  Shared<DynamiteExplodeResult> ExplodeResult;
};

}  // namespace Com::Orvan::Vode::Item

// The third way to a dynamite: an advert pays for it, and the shop's advert service answers.
namespace Com::Orvan::Vode::Ads {

struct AdsDynamiteViewInbound : IVodeInbound {
  int Id = 0;
  std::string PlacementId;
  Cell PlacePosition;
};
struct AdsDynamiteViewOutbound : Outbound<AdsDynamiteViewOutbound> {
  int Id = 0;
  Shared<Item::DynamiteExplodeResult> ExplodeResult;
};

}  // namespace Com::Orvan::Vode::Ads
