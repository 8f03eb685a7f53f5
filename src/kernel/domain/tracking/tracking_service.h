// Keeps the player's statistics. It asks for no save: a change goes out with that of the feature that called.
#pragma once

#include "gamedata/resource.h"
#include "kernel/base/time/time_update_service.h"

namespace Com::Orvan::Vode::Tracking {

class TrackingService : public IUpdateTime {
 public:
  TrackingService();

  void IncreaseAds(double revenue);
  void IncreaseMoneyEarned(const Resource& reward);
  void IncreaseMoneySpent(const Resource& cost);
  // Fields and decorations do not count.
  void IncreaseBuilding(int buildingType);
  void IncreaseBuildingQuestEventTrackingCount();
  Task<> UpdateAtFixedInterval() override;
};

}  // namespace Com::Orvan::Vode::Tracking
