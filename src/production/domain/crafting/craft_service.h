// A workshop's queue as the player works it: starting a recipe, cancelling, hurrying and claiming a job.
#pragma once

#include "production/domain/crafting/messages.h"

namespace Com::Orvan::Vode::Craft {

class CraftService {
 public:
  CraftStartOutbound StartCraft(const CraftStartInbound& request);
  // Only a waiting job can be cancelled; its costs come back in full.
  CraftCancelOutbound CancelCraft(const CraftCancelInbound& request);
  // Also works while the building is being upgraded.
  CraftClaimOutbound ClaimCraft(const CraftClaimInbound& request);
  CraftSpeedUpOutbound SpeedUpCraft(const CraftSpeedUpInbound& request);
  CraftTutorialSpeedUpOutbound SpeedUpCraftForTutorial(const CraftTutorialSpeedUpInbound& request);
  // The view decides whether an advert is on offer.
  CraftingWatchAdsOutbound WatchAds(const CraftingWatchAdsInbound& request);

  // Frees a slot without asking the player, by claiming a finished job or one that is free to finish, and publishes
  // the results of what succeeded. Gives SUCCESS, the code of a claim that failed, or
  // CRAFTING_QUEUE_LENGTH_LIMIT_REACHED when there was nothing to claim.
  int TryCleanUpQueue(Shared<Building::PlayerBuildingInMap> building);
};

}  // namespace Com::Orvan::Vode::Craft
