// The bubbles over a resource building: what waits to be claimed, and the time until the next stack.
#pragma once

#include "buildings/view/building_action.h"
#include "buildings/view/ticking.h"
#include "gamedata/tables/building_tables.h"
#include "ui/view_fwd.h"

namespace Game::Scripts::Buildings {

class BuildingResource;

// Reads "held/most".
class WorldBuildingResourceIcon : public ClaimBuildingAction {
 public:
  void SetupUI(const Csv::BuildingResourceData::Entry& row);
  void UpdateUI(int held);
  Task<> OnClick() override;

 private:
  void Bind(Binder& bind) override;

  Ref<Image> _iconResource;
  Ref<Label> _stackText;
  int _maxStack = 0;
};

class BuildingWatchAdsAction : public BuildingAction {
 public:
  BuildingWatchAdsAction() : BuildingAction(BuildingActionEvent::WatchAds) {}

  float MapDepth() const override { return BuildingDepth(); }
  Task<> OnClick() override;
};

// A tap buys the next stack. It also ticks while hidden, since that is what brings the building's stacks up to date.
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
