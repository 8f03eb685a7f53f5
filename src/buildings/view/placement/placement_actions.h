// The three buttons that end a drag.
#pragma once

#include "buildings/view/building_action.h"

namespace Game::Scripts::Buildings {

// Builds, moves or buys, by what is being dragged. It refuses a footprint that is not valid.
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

class BuildingCancelAction : public BuildingAction {
 public:
  BuildingCancelAction() : BuildingAction(BuildingActionEvent::Cancel) {}

  Task<> OnClick() override;
  // Disabled while a tutorial is showing.
  void Show() override;
  void EnableAction();
  void DisableAction();

 private:
  bool _enabled = true;
};

// Puts a decoration into storage.
class BuildingReturnAction : public BuildingAction {
 public:
  BuildingReturnAction() : BuildingAction(BuildingActionEvent::Return) {}

  void Initialize(Building& owner) override;
  Task<> OnClick() override;
  // Only for a decoration that the player owns.
  void Show() override;
};

}  // namespace Game::Scripts::Buildings
