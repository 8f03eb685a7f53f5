/*
 * Connects the building requests to the services that carry them out. Constructing the handler is
 * all it takes: the constructor fetches each service from Singleton and registers its methods with
 * VodeMessenger, and the class keeps no state of its own. The rules and the changes themselves lie
 * in the services.
 */
#include "buildings/domain/building_handler.h"

#include "buildings/domain/building_action_on_quest_service.h"
#include "buildings/domain/building_construct_service.h"
#include "buildings/domain/building_move_service.h"
#include "buildings/domain/building_resource_service.h"
#include "buildings/domain/building_storage_service.h"
#include "buildings/domain/building_upgrade_service.h"
#include "buildings/domain/crafting_slot_buy_service.h"
#include "buildings/domain/decoration_shop_service.h"

namespace Com::Orvan::Vode::Building {

// Answer is given only a service and a method, so the request type in the method's signature is
// what tells one registration from another. A new request method on a service has to be added here
// as well to be registered with the others.
BuildingHandler::BuildingHandler() {
  // Only Construct is registered. Validate takes the same request type but is a plain call for
  // code that holds the service.
  VodeMessenger::Answer(Singleton::Of<BuildingConstructService>(), &BuildingConstructService::Construct);

  auto& upgrades = Singleton::Of<BuildingUpgradeService>();
  VodeMessenger::Answer(upgrades, &BuildingUpgradeService::AddResource);
  VodeMessenger::Answer(upgrades, &BuildingUpgradeService::Upgrade);
  VodeMessenger::Answer(upgrades, &BuildingUpgradeService::SpeedUp);
  VodeMessenger::Answer(upgrades, &BuildingUpgradeService::Complete);

  VodeMessenger::Answer(Singleton::Of<BuildingStorageService>(), &BuildingStorageService::MoveToStorage);

  // These three belong together: the start of a move takes the building out of the walk graph, and
  // only a cancel or a completed move puts it back. With either ending left unanswered, a drag
  // that ended that way would leave its cell open to walkers.
  auto& moves = Singleton::Of<BuildingMoveService>();
  VodeMessenger::Answer(moves, &BuildingMoveService::StartMoveAroundMap);
  VodeMessenger::Answer(moves, &BuildingMoveService::CancelMoveAroundMap);
  VodeMessenger::Answer(moves, &BuildingMoveService::CompleteMoveAroundMap);

  auto& resources = Singleton::Of<BuildingResourceService>();
  VodeMessenger::Answer(resources, &BuildingResourceService::ClaimResource);
  VodeMessenger::Answer(resources, &BuildingResourceService::SpeedUpResource);
  VodeMessenger::Answer(resources, &BuildingResourceService::WatchAds);

  auto& decorations = Singleton::Of<DecorationShopService>();
  VodeMessenger::Answer(decorations, &DecorationShopService::BuyDecoration);
  VodeMessenger::Answer(decorations, &DecorationShopService::FreeDecoration);

  // Move here takes its own request type, apart from the player's drag above, and checks a quest
  // where the drag checks that the building is the player's own.
  auto& questActions = Singleton::Of<BuildingActionOnQuestService>();
  VodeMessenger::Answer(questActions, &BuildingActionOnQuestService::Destroy);
  VodeMessenger::Answer(questActions, &BuildingActionOnQuestService::Move);
  VodeMessenger::Answer(questActions, &BuildingActionOnQuestService::CompleteCraftingItem);

  VodeMessenger::Answer(Singleton::Of<CraftingSlotBuyService>(), &CraftingSlotBuyService::Buy);
}

}  // namespace Com::Orvan::Vode::Building
