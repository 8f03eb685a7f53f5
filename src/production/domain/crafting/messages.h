// The crafting requests and their results. `Position` is the building's cell on the island that is shown.
#pragma once

#include <string>

#include "foundation/prelude.h"

namespace Com::Orvan::Vode::Building {
class PlayerBuildingInMap;
}

namespace Com::Orvan::Vode::Craft {

struct PlayerBuildingCraft;

template <class Self>
struct CraftOutbound : Outbound<Self> {
  Shared<PlayerBuildingCraft> Craft;
  // Empty when no building was found, or when the request needs an idle one and it was not.
  Shared<Building::PlayerBuildingInMap> BuildingInMap;
};

struct CraftStartInbound : IVodeInbound {
  int CraftingId = 0;
  Cell Position;
};
struct CraftStartOutbound : CraftOutbound<CraftStartOutbound> {};

struct CraftCancelInbound : IVodeInbound {
  Shared<PlayerBuildingCraft> Craft;
  Cell Position;
};
struct CraftCancelOutbound : CraftOutbound<CraftCancelOutbound> {};

struct CraftClaimInbound : IVodeInbound {
  Shared<PlayerBuildingCraft> Craft;
  Cell Position;
};
struct CraftClaimOutbound : CraftOutbound<CraftClaimOutbound> {};

struct CraftSpeedUpInbound : IVodeInbound {
  Shared<PlayerBuildingCraft> Craft;
  Cell Position;
};
struct CraftSpeedUpOutbound : CraftOutbound<CraftSpeedUpOutbound> {};

struct CraftTutorialSpeedUpInbound : IVodeInbound {
  Shared<PlayerBuildingCraft> Craft;
  Cell Position;
};
struct CraftTutorialSpeedUpOutbound : CraftOutbound<CraftTutorialSpeedUpOutbound> {};

struct CraftingWatchAdsInbound : IVodeInbound {
  std::string PlacementId;
  int ItemType = 0;
  Shared<PlayerBuildingCraft> Craft;
  Cell Position;
};
struct CraftingWatchAdsOutbound : CraftOutbound<CraftingWatchAdsOutbound> {};

}  // namespace Com::Orvan::Vode::Craft
