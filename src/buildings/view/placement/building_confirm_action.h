// Builds, moves or buys, by what is being dragged. It refuses a footprint that is not valid.
#pragma once

#include "buildings/view/building_action.h"

namespace Game::Scripts::Buildings {

class BuildingConfirmAction : public BuildingAction {
 public:
  BuildingConfirmAction() : BuildingAction(BuildingActionEvent::Confirm) {}

  bool IsEnable = true;

  Task<> OnClick() override;
  void EnableAction();
  void DisableAction();

 private:
  void OnEnable() override;
  void OnDisable() override { _subscriptions.Clear(); }

  Cell DragCell() const;
  void ConstructBuilding();
  void BuyDecoration();
  void OnDecorationTaken(int code, int type, bool isPaid);
  void BuyItemPack();
  void BuyDynamite();
  void WatchAdsForDynamite();

  SubscriptionBag _subscriptions;
};

}  // namespace Game::Scripts::Buildings
