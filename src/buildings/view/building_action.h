// The buttons that stand on the island beside a building. The picking calls OnClick when a collider on or under one's
// node is tapped.
#pragma once

#include "world/view/map_building.h"
#include "world/view/selectable_object.h"

namespace Game::Scripts::Buildings {

class Building;

enum class BuildingActionEvent {
  Confirm = 0,
  Cancel = 1,
  Return = 2,
  ClaimCraftingReward = 3,
  SpeedupUpgrade = 4,
  SpeedUpPlant = 5,
  WatchAds = 6,
};

class BuildingAction : public Component, public ISelectAbleObject, public IMapBuildingAction {
 public:
  explicit BuildingAction(BuildingActionEvent event) : actionEvent(event) {}

  const BuildingActionEvent actionEvent;

  SelectAbleObjectType GetSelectAbleObjectType() const override { return SelectAbleObjectType::ActionBuilding; }
  float MapDepth() const override { return OverlayDepth; }
  // The building's.
  int Id() const override;
  const Ref<Building>& GetBuilding() const { return building; }
  const IMapBuilding* Owner() const override;
  bool AdvancesTutorial() const override;

  virtual void Initialize(Building& owner);
  Task<> OnClick() override { return {}; }
  virtual void Show();
  void Hide() { SetActive(false); }

 protected:
  // For a button that is to be picked at its building's depth, and not before everything else.
  float BuildingDepth() const;

  Ref<Building> building;
};

// A bubble from which something is collected.
class ClaimBuildingAction : public BuildingAction {
 public:
  ClaimBuildingAction() : BuildingAction(BuildingActionEvent::ClaimCraftingReward) {}

  Task<> OnClick() override;
};

}  // namespace Game::Scripts::Buildings
