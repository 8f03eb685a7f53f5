/*
 * Carries out feeding, paid speed-ups and watched adverts for one animal. Each request finds the
 * animal by id and validates it, and a failed check or payment returns its code before the animal
 * is changed. The snapshot is saved last, so that it holds the whole result.
 */
#include "production/domain/animals/animal_feed_service.h"

#include "gamedata/tables/production_tables.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/resources/cost_service.h"
#include "kernel/domain/resources/reward_service.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "production/domain/animals/animal_service.h"
#include "production/domain/speed_up_cost.h"

namespace Com::Orvan::Vode::Animal {

namespace {

// Success is zero, so callers can test the code as a condition. It also promises that the animal's
// type has a table row, which is why they use the result of Find without a null check.
int Validate(const Shared<PlayerAnimal>& animal) {
  if (!animal) return LogicCode::ANIMAL_NOT_FOUND;
  return VodeLoader::GetCsv<Csv::AnimalData>().data.Find(animal->Type) ? LogicCode::SUCCESS
                                                                       : LogicCode::ANIMAL_DATA_NOT_FOUND;
}

}  // namespace

AnimalFeedOutbound AnimalFeedService::FeedAnimal(const AnimalFeedInbound& request) {
  AnimalFeedOutbound result{.AnimalId = request.AnimalId};
  const auto animal = AnimalUtils::FindAnimal(request.AnimalId);
  if (const int code = Validate(animal)) return result.WithCode(code);
  if (!animal->IsCanFeed()) return result.WithCode(LogicCode::ANIMAL_FEED_IN_COOLDOWN);
  const auto* row = VodeLoader::GetCsv<Csv::AnimalData>().data.Find(animal->Type);
  // The food is taken before the feed time is set, so if the payment fails the animal can still be
  // fed.
  if (const int code = Singleton::Of<CostService>().Remove(Resource::Item(row->animalFoodType, 1),
                                                           SpendSource::AnimalFeed, animal->Type)) {
    return result.WithCode(code);
  }

  animal->FeedTime = TimeManager::Time();
  Singleton::Of<RewardService>().AddWithoutValidate(row->rewards, EarnSource::AnimalFeed, animal->Type);
  result.Rewards = row->rewards;
  Singleton::Of<SnapshotService>().Save();
  return result;
}

AnimalSpeedUpOutbound AnimalFeedService::SpeedUpAnimal(const AnimalSpeedUpInbound& request) {
  AnimalSpeedUpOutbound result{.AnimalId = request.AnimalId};
  const auto animal = AnimalUtils::FindAnimal(request.AnimalId);
  if (const int code = Validate(animal)) return result.WithCode(code);
  // Refused once the animal can be fed, so that nobody pays to shorten a wait that is already
  // over.
  if (animal->IsCanFeed()) return result.WithCode(LogicCode::ANIMAL_FEED_COOLDOWN_EXPIRE);
  if (const int code = Singleton::Of<CostService>().Remove(SpeedUpCost::GetSpeedUpCost(*animal),
                                                           SpendSource::AnimalSpeedUp, animal->Type)) {
    return result.WithCode(code);
  }

  // The feed time moves back by a whole cooldown. With a cooldown of 600 s, an animal fed 200 s
  // ago now counts as fed 800 s ago.
  animal->FeedTime -= Seconds(VodeLoader::GetCsv<Csv::AnimalData>().data.Find(animal->Type)->cooldown);
  Singleton::Of<SnapshotService>().Save();
  return result;
}

AnimalWatchAdsOutbound AnimalFeedService::WatchAds(const AnimalWatchAdsInbound& request) {
  AnimalWatchAdsOutbound result{.IdOnMap = request.IdOnMap};
  const auto animal = AnimalUtils::FindAnimal(request.IdOnMap);
  if (const int code = Validate(animal)) return result.WithCode(code);

  animal->WatchAds();
  Singleton::Of<SnapshotService>().Save();
  return result;
}

}  // namespace Com::Orvan::Vode::Animal
