#include "obstacles/domain/map_handler.h"

#include "obstacles/domain/obstacle_exploit_service.h"
#include "player/domain/messages.h"
#include "quests/domain/messages.h"
#include "world/domain/map_service.h"

namespace Com::Orvan::Vode::Map {

MapHandler::MapHandler() {
  VodeMessenger::Answer(Singleton::Of<ObstacleExploitService>(), &ObstacleExploitService::ExploitObstacle);
  VodeMessenger::Answer(Singleton::Of<BasketExploitService>(), &BasketExploitService::ExploitBasket);

  const auto unlockCharacter = [](const IVodeOutbound& result) {
    Singleton::Of<CharacterService>().UnlockCharacter(result.ResultCode);
  };
  VodeMessenger::SubscribeOutbound<PlayerLevelUpOutbound>(unlockCharacter);
  VodeMessenger::SubscribeOutbound<Quest::QuestCompleteOutbound>(unlockCharacter);
}

}  // namespace Com::Orvan::Vode::Map
