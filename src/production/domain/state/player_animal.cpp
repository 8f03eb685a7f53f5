/*
 * Keeps an animal's feeding clock: hunger is worked out from FeedTime and the table's cooldown,
 * and an advert shortens the wait by moving FeedTime back.
 */
#include "production/domain/state/player_animal.h"

#include "foundation/json/fields.h"
#include "gamedata/ads_speed_up_times.h"
#include "gamedata/tables/production_tables.h"
#include "kernel/base/time/time_manager.h"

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
  // An unknown type cannot be fed. The boundary counts as ready: with a cooldown of 600 seconds,
  // 599 is too early and 600 is enough.
  return row && TimeManager::Time() - FeedTime >= Seconds(row->cooldown);
}

void PlayerAnimal::WatchAds() {
  FeedTime -= Seconds(ANIMAL_SPEED_UP_TIME);
  LastWatchAds = TimeManager::Time();
}

}  // namespace Com::Orvan::Vode::Animal
