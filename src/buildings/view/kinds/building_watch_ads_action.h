// The bubble over a resource building that fills its stack at once for an advert.
#pragma once

#include "buildings/view/building_action.h"
#include "buildings/view/ticking.h"
#include "gamedata/tables/building_tables.h"
#include "ui/view_fwd.h"

namespace Game::Scripts::Buildings {

class BuildingWatchAdsAction : public BuildingAction {
 public:
  BuildingWatchAdsAction() : BuildingAction(BuildingActionEvent::WatchAds) {}

  float MapDepth() const override { return BuildingDepth(); }
  Task<> OnClick() override;
};

}  // namespace Game::Scripts::Buildings
