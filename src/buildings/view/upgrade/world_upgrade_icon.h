// The countdown over a building under construction. It is what completes the building when the time is up.
#pragma once

#include "buildings/view/building_action.h"
#include "buildings/view/ticking.h"
#include "buildings/view/upgrade/speedup_upgrade_building_action.h"
#include "ui/view_fwd.h"

namespace Game::Scripts::Buildings {

// Its building keeps it active exactly while the record is constructing.
class WorldUpgradeIcon : public Component, public Ticking {
 public:
  void Init(Building& building) { _building = building; }
  Node& GetSpeedUpButton() const { return _speedUpAction->GetNode(); }
  Task<> UpdateAtFixedInterval() override;

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override;
  void SetData();
  void ShowUI();
  void OnCompleteBuilding();

  Ref<Label> _countdownText, _priceText, _buildingName;
  Ref<SpeedupUpgradeBuildingAction> _speedUpAction;
  Ref<BoostUpIcon> _boostUpIcon;
  Ref<Building> _building;
  // Seconds that the running step takes.
  int _intervalTime = 0;
  SubscriptionBag _subscriptions;
};

// "Free", or the number.
std::string GetSpeedUpPriceText(int64_t price);
// Asks first unless it is free. The building may be gone by the time `speedUp` runs.
Task<> SpendGemsToSpeedUp(int64_t price, int64_t originPrice, std::function<void()> speedUp);

}  // namespace Game::Scripts::Buildings
