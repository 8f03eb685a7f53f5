/*
 * Constructing the handler registers the shared CraftService with the messenger as the answerer of
 * the six crafting requests; the handler keeps no state, so its work is done once the constructor
 * returns.
 */
#include "production/domain/crafting/craft_handler.h"

#include "production/domain/crafting/craft_service.h"

namespace Com::Orvan::Vode::Craft {

CraftHandler::CraftHandler() {
  auto& service = Singleton::Of<CraftService>();
  VodeMessenger::Answer(service, &CraftService::StartCraft);
  VodeMessenger::Answer(service, &CraftService::CancelCraft);
  VodeMessenger::Answer(service, &CraftService::ClaimCraft);
  VodeMessenger::Answer(service, &CraftService::SpeedUpCraft);
  VodeMessenger::Answer(service, &CraftService::SpeedUpCraftForTutorial);
  VodeMessenger::Answer(service, &CraftService::WatchAds);
}

}  // namespace Com::Orvan::Vode::Craft
