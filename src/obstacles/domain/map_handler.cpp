/*
 * Construction does all the wiring: each clearing request is bound to the singleton service that
 * answers it, and every level-up result heard afterwards hands its ResultCode to the character
 * service, with no check here.
 */
#include "obstacles/domain/map_handler.h"

#include "kernel/domain/messages.h"
#include "obstacles/domain/obstacle_exploit_service.h"
#include "world/domain/map_service.h"

namespace Com::Orvan::Vode::Map {

MapHandler::MapHandler() {
  VodeMessenger::Answer(Singleton::Of<ObstacleExploitService>(), &ObstacleExploitService::ExploitObstacle);
  VodeMessenger::Answer(Singleton::Of<BasketExploitService>(), &BasketExploitService::ExploitBasket);

  // A completed quest unlocks characters too; the quests' handler says so.
  VodeMessenger::SubscribeOutbound<PlayerLevelUpOutbound>([](const PlayerLevelUpOutbound& result) {
    Singleton::Of<CharacterService>().UnlockCharacter(result.ResultCode);
  });
}

}  // namespace Com::Orvan::Vode::Map
