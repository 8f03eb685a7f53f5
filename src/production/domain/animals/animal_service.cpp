/*
 * Looks up the player's animals and creates those that the level table grants. They are kept in
 * the player's map under the id from ToAnimalId, so a table row leads to the same ids in every
 * run. Creation relies on this to recognise the animals that are already there.
 */
#include "production/domain/animals/animal_service.h"

#include "gamedata/tables/production_tables.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "production/domain/ads_speed_up_config.h"
#include "production/domain/speed_up_cost.h"
#include "world/domain/state/player_map.h"

namespace Com::Orvan::Vode::Animal {

namespace AnimalUtils {

Shared<PlayerAnimal> FindAnimal(int idOnMap) { return Player::Map().Animal.GetOrDefault(idOnMap); }

bool IsCanFeed(int idOnMap) {
  const auto animal = FindAnimal(idOnMap);
  return animal && animal->IsCanFeed();
}

bool IsCanShowAds(int idOnMap) {
  const auto animal = FindAnimal(idOnMap);
  // The offer is tied to the paid speed-up: where that would cost nothing, no advert is shown.
  return animal && Building::AdsSpeedUpConfig::IsCanShowAds() &&
         VodeLoader::GetCsv<Csv::AnimalData>().data.Find(animal->Type) &&
         SpeedUpCost::GetSpeedUpCost(*animal).resourceNumber > 0 &&
         animal->LastWatchAds + Seconds(Building::AdsSpeedUpConfig::ANIMAL_INTERVAL_BETWEEN_ADS) < TimeManager::Time();
}

DateTime GetFeedTime(int idOnMap) {
  const auto animal = FindAnimal(idOnMap);
  if (!animal) throw std::out_of_range(fmt::format("This animal ({}) is not on map", idOnMap));
  return animal->FeedTime;
}

}  // namespace AnimalUtils

void AnimalService::InitAnimal() {
  auto& map = Player::Map();
  if (std::exchange(map.IsAnimalInitialized, true)) return;
  for (const auto& animal : map.Animal.Values()) {
    if (!VodeLoader::GetCsv<Csv::AnimalData>().data.Find(animal->Type)) map.Animal.erase(animal->Id);
  }
  CreateAnimalOnLevelUp(Player::Money().Level);
}

void AnimalService::CreateAnimalOnLevelUp(int level) {
  for (const auto& [rowLevel, row] : VodeLoader::GetCsv<Csv::AnimalLevelData>().data) {
    // Rows below the given level count too, so level 5 also brings the animals of levels 1 to 4.
    if (rowLevel > level) continue;
    for (int offset = 0; offset < row.numberAnimal; ++offset) {
      const auto animal = MakeShared<PlayerAnimal>();
      // Type 2 at level 3 with offset 1 gives 2 * 1000 + 3 * 100 + 1 = 2301.
      animal->Id = AnimalUtils::ToAnimalId(row.animalType, rowLevel, offset);
      animal->Type = row.animalType;
      // An id that is already present keeps its animal, and with it the feed time; overwriting
      // would reset the wait.
      Player::Map().Animal.try_emplace(animal->Id, animal);
    }
  }
}

}  // namespace Com::Orvan::Vode::Animal
