/*
 * Constructing the handler connects the animal requests to the one shared AnimalFeedService, and
 * the setup of the animals to the home map.
 */
#include "production/domain/animals/animal_handler.h"

#include "kernel/domain/money/money_services.h"
#include "production/domain/animals/animal_feed_service.h"
#include "production/domain/animals/animal_service.h"
#include "world/domain/map_service.h"

namespace Com::Orvan::Vode::Animal {

AnimalHandler::AnimalHandler() {
  auto& service = Singleton::Of<AnimalFeedService>();
  VodeMessenger::Answer(service, &AnimalFeedService::FeedAnimal);
  VodeMessenger::Answer(service, &AnimalFeedService::SpeedUpAnimal);
  VodeMessenger::Answer(service, &AnimalFeedService::WatchAds);
  // Left to a callback because InitAnimal works on the player's map and level, which the
  // constructor does not touch.
  Singleton::Of<Map::MapService>().OnHomeMapInit([] { Singleton::Of<AnimalService>().InitAnimal(); });
  Singleton::Of<Money::PlayerLevelService>().OnLevelUp([] { Singleton::Of<AnimalService>().InitAnimal(); });
}

}  // namespace Com::Orvan::Vode::Animal
