// A tap buys the next stack. It also ticks while hidden, since that is what brings the building's stacks up to date.
#pragma once

#include "buildings/view/kinds/building_watch_ads_action.h"

namespace Game::Scripts::Buildings {

class BuildingResource;

class WorldBuildingResourceRegenTimeIcon : public ClaimBuildingAction, public Ticking {
 public:
  // `owner` is a BuildingResource.
  void Initialize(Building& owner) override;
  Task<> OnClick() override;
  Task<> UpdateAtFixedInterval() override;

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override { ShowUI(); }
  // Seconds until the next stack or, once the day's limit is reached, until midnight.
  int64_t GetCountDownTime() const;
  void ShowUI();

  Ref<Label> _textTimer, _textPrice, _textSpeedUpTime;
  Ref<Node> _buttonSpeedUp;
  Ref<BuildingWatchAdsAction> _showAdsAction;
  Ref<BuildingResource> _building;
  // In gems, as shown.
  int64_t _price = 0;
};

}  // namespace Game::Scripts::Buildings
