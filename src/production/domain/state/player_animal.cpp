#include "production/domain/state/player_animal.h"

#include "foundation/json/fields.h"
#include "gamedata/tables/production_tables.h"
#include "kernel/base/time/time_manager.h"
#include "production/domain/ads_speed_up_config.h"
#include "production/domain/speed_up_cost.h"

namespace Com::Orvan::Vode::Animal {

using namespace Building::AdsSpeedUpConfig;

PlayerAnimal::PlayerAnimal() : FeedTime(TimeManager::Time() - std::chrono::days(1)), LastWatchAds(FeedTime) {}

void PlayerAnimal::Describe(Fields& field) {
  field(Id, "id", "0");
  field(Type, "type", "1");
  field(FeedTime, "feed_time", "2");
  field(LastWatchAds, "last_watch_ads", "3");
}

bool PlayerAnimal::IsCanFeed() const {
  const auto* row = VodeLoader::GetCsv<Csv::AnimalData>().data.Find(Type);
  return row && TimeManager::Time() - FeedTime >= Seconds(row->cooldown);
}

Resource PlayerAnimal::GetSpeedUpCost() const {
  const auto* row = VodeLoader::GetCsv<Csv::AnimalData>().data.Find(Type);
  return SpeedUpCost::GetBoostUpCost(FeedTime, row ? row->cooldown : 0, SpendSource::AnimalSpeedUp);
}

bool PlayerAnimal::IsCanShowAds() const {
  return Building::AdsSpeedUpConfig::IsCanShowAds() && VodeLoader::GetCsv<Csv::AnimalData>().data.Find(Type) &&
         GetSpeedUpCost().resourceNumber > 0 &&
         LastWatchAds + Seconds(ANIMAL_INTERVAL_BETWEEN_ADS) < TimeManager::Time();
}

void PlayerAnimal::WatchAds() {
  FeedTime -= Seconds(ANIMAL_SPEED_UP_TIME);
  LastWatchAds = TimeManager::Time();
}

}  // namespace Com::Orvan::Vode::Animal
