/*
 * Updates the current player's statistics from the new-day and pause signals, a fixed-interval
 * tick and direct calls by features. The signal and tick paths may run with no player loaded, so
 * they check first; the Increase methods make no such check and need a loaded player.
 */
#include "kernel/domain/tracking/tracking_service.h"

#include "foundation/signals.h"
#include "gamedata/building_ids.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/state/player.h"
#include "services/domain/state/player_tracking.h"

namespace Com::Orvan::Vode::Tracking {

TrackingService::TrackingService() {
  TimeUpdateService::Register(*this);
  VodeMessenger::Subscribe(Signals::NewDay, [] {
    if (Player::IsLoaded()) Player::Tracking().CalculateAgeInGame();
  });
  VodeMessenger::Subscribe(Signals::ApplicationPause, [](bool isPause) {
    // Only the start of a pause stops the online time; a signal carrying false changes nothing
    // here.
    if (isPause && Player::IsLoaded()) Player::Tracking().StopOnlineTime();
  });
}

void TrackingService::IncreaseAds(double revenue) {
  PlayerTracking& tracking = Player::Tracking();
  // The daily figures are cleared on the first advert after midnight: a stamp of 23:50 yesterday
  // clears them, one of 00:10 today keeps them. Without the new stamp, each later advert would
  // clear them again.
  if (tracking.AdInfoDailyResetTime < TimeManager::GetMidnightTimeOfCurrent()) {
    tracking.AdCountDaily = 0;
    tracking.AdRevenueDaily = 0;
    tracking.AdInfoDailyResetTime = TimeManager::Time();
  }
  ++tracking.AdCount;
  ++tracking.AdCountDaily;
  tracking.AdRevenue += revenue;
  tracking.AdRevenueDaily += revenue;
}

void TrackingService::IncreaseMoneyEarned(const Resource& reward) {
  Player::Tracking().IncreaseEarnedMoney(reward.resourceId, reward.resourceNumber);
}

void TrackingService::IncreaseMoneySpent(const Resource& cost) {
  Player::Tracking().IncreaseSpentMoney(cost.resourceId, cost.resourceNumber);
}

void TrackingService::IncreaseBuilding(int buildingType) {
  if (BuildingUtils::IsField(buildingType) || BuildingUtils::IsDecoratorBuilding(buildingType)) return;
  ++Player::Tracking().NumberBuilding;
}

void TrackingService::IncreaseBuildingQuestEventTrackingCount() {
  ++Player::Tracking().NumberBuildingQuestTrackingEvent;
}

Task<> TrackingService::UpdateAtFixedInterval() {
  if (Player::IsLoaded()) Player::Tracking().CalculateOnlineTime();
  return {};
}

}  // namespace Com::Orvan::Vode::Tracking
